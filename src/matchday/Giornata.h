#pragma once
// The day of the game: the advance action with its checks, the match-day
// driver that plays every game of the current date (the user's first) and
// moves the competitions on, and the continue-until-the-next-match loop.
// The same functions run with windows (the screens call them) and without
// (tests and the simulator, through the autopilot). What hangs on a day
// reaches it through its hooks (matchday/AgganciGiornata.h); what it shows
// once committed (core/FineGiornata.h) and what it shares of the user's
// match with the windows below it (core/GaraUtente.h) are kept apart, where
// those below read them.
#include "core/Porte.h"
#include "core/Preferenze.h"
#include "engine/Partita.h"
#include "platform/base/Data.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace corvana {

// The driver's shared state for the day under way (the user's match's radio
// and takings, which the windows below the day read, are core/GaraUtente.h).
struct StatoGiornata {
    Data DataGiornata;           // the date taken when the day started
    bool ModoRadio = false;      // the user chose to follow the other games
    int IndiceRadio = 0;         // games played without a window so far
    int NumeroPartiteRadio = 0;  // games of the run under way
    int PartiteRestanti = 0;     // unplayed games of the date when the loop started
    Data DataPartita;            // the game being played
    QString GiornataPartita;     // its round, "99" when it has none
    bool ClassificaAggiornata = false;
    bool PartitaUtenteGiocata = false;
    QString SerieIncontro;       // competition of the user's match (pre-match screen)
    OpzioniGara OpzioniUtente;   // the match options the pre-match screen stored
    int partiteGiocate = 0;      // games played since the counter was last cleared
    int SquadraInAttacco = 0;    // side of the last possession of the latest match (0 home, 12 away)
    QStringList blocchiMensili;  // "mm/yyyy" of each monthly block the daily update ran
    // Who each club fielded and started in its match of the day, for the
    // daily update (GiornoGiocato::inCampo).
    std::vector<SquadraInCampo> InCampo;
};
StatoGiornata& statoGiornata();

// The wiring's own steps for the hooks that the screens replace: the user's
// match played through without a window, no desk to rebuild, no figures of
// a finished match, no summary window to wait for.
void GiocaSenzaFinestra(Partita& p);
void NessunDeskDaRicostruire();
void NessunaPartitaDaOsservare(const Partita& p);
void NessunRiepilogoDaAttendere();

enum class EsitoProsegui {
    Fermato,     // a check failed: its message has been shown, nothing played
    PrePartita,  // the pre-match screen is open; its Continue plays the day
    Giocato,     // the day has been played
};

// The advance action: the checks before the user's match, the backup before
// game 1 of the Serie A final (a disk without room for it stops the day),
// then the pre-match screen (the user plays today) or the day at once.
EsitoProsegui ProseguiGiornata();

// The match-day driver: every unplayed game of the current date, the
// dispatch by the last played game's competition and round, and the end of
// the day with its daily club update and standings. One transaction: the
// whole day commits before any of its screens shows; an error, or the game
// closing while a question or the live match is open, rolls the whole day
// back and is thrown (the day then replays from the same state). The
// screen the day ends on (results, a cup's screen) or the desk's rebuild
// comes after the commit and only shows what was committed.
void GiocaGiornata();

// The match step: one game, the user's when `utente` (live on screen when a
// match screen is wired, otherwise played through).
void GiocaPartita(int idCasa, int idOspiti, bool utente);

// Whether the day just played is only simulated, without its results
// screen: the competition `S` and round `gio` of the last played game, the
// user's competition and the display preferences.
bool GiornataNascosta(const QString& S, int gio, const QString& serieUtente, const FlagPreferenze& p);

// Continue-until-the-next-match: plays day after day until the user's next
// match day or another stop (end of the regular season, market session,
// skipping switched off, a failed check). Returns the days played.
int ContinuaFinoAllaProssimaPartita();

// The nationality limits of a match count the twelve the club fields
// (engine/CaricaPartita.h, LeggiGiocatoriInCampo), whatever their places in
// the line-up: Italians (at least 6 wanted), European-Union players and
// other foreigners (at most 4 each), by the nationality classes of the
// settings' 'STATI' rows.
struct LimitiStranieri {
    int italiani = 0;
    int comunitari = 0;
    int extracomunitari = 0;
};
LimitiStranieri ContaLimitiStranieri(int squadra);

// The fine for fielding a twelve over the nationality limits, 250.000 €,
// booked for today's match with the mark that it is paid, both in the
// career (the 'MULTA' row of Tab_, beside the referees' crew): until the day
// plays the match (GiocaGiornata forgets the mark with the crew) or the
// player leaves the pre-match screen by Back, the advance neither checks the
// twelve nor asks again. A day that could not be written, or a career closed
// before its day and loaded again, is fined once. With windows the pre-match
// screen's opening books it in its own transaction; without, the screen's
// Continue books it before the day.
void PagaMultaStranieri();
bool MultaStranieriPagata();
// The match is left for now: the next advance checks the twelve and asks
// for the fine again.
void DimenticaMultaStranieri();

// The backup copy of the save database (DATA/corvana.bak), taken before game
// 1 of the Serie A final. Returns false (and reports it) on failure, leaving
// the old copy as it was and nothing of the new one; `senzaSpazio`, when
// given, tells whether it failed because the disk had no room for it.
bool CopiaDiSicurezza(bool* senzaSpazio = nullptr);

// Wires the autopilot's handlers of the day's screens (pre-match, results,
// standings, cup screens): headless, each runs what its Continue would.
void CollegaAutopilotaGiornata();

}  // namespace corvana
