#pragma once
// The day of the game: the advance action with its checks, the match-day
// driver that plays every game of the current date (the user's first) and
// moves the competitions on, and the continue-until-the-next-match loop.
// The same functions run with windows (the screens call them) and without
// (tests and the simulator, through the autopilot).
#include "aftermath/Incassi.h"
#include "core/Porte.h"
#include "core/Preferenze.h"
#include "engine/Partita.h"
#include "platform/base/Data.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace corvana {

// One game of the radio table: the clubs and the score at the end of each
// quarter (fields 3-6 of the game's own bookkeeping).
struct RigaRadio {
    int casa = 0, ospiti = 0;
    std::array<QString, 4> parziali;
    bool operator==(const RigaRadio&) const = default;
};

// The driver's shared state for the day under way.
struct StatoGiornata {
    Data DataGiornata;       // the date taken when the day started
    bool ModoRadio = false;  // the user chose to follow the other games
    QString SerieRadio;      // competition of the user's game (radio mode)
    std::array<RigaRadio, 20> RisultatiRadio;
    int IndiceRadio = 0;         // games played without a window so far
    int NumeroPartiteRadio = 0;  // games of the run under way
    int PartiteRestanti = 0;     // unplayed games of the date when the loop started
    Data DataPartita;            // the game being played
    QString GiornataPartita;     // its round, "99" when it has none
    bool ClassificaAggiornata = false;
    bool PartitaUtenteGiocata = false;
    QString SerieIncontro;         // competition of the user's match (pre-match screen)
    OpzioniGara OpzioniUtente;     // the match options the pre-match screen stored
    IncassiPartita IncassiUtente;  // the crowd and takings of the user's match, for its screen
    int partiteGiocate = 0;        // games played since the counter was last cleared
    int SquadraInAttacco = 0;      // side of the last possession of the latest match (0 home, 12 away)
    QStringList blocchiMensili;    // "mm/yyyy" of each monthly block the daily update ran
    // Who each club fielded and started in its match of the day, for the
    // daily update (GiornoGiocato::inCampo).
    std::vector<SquadraInCampo> InCampo;
};
StatoGiornata& statoGiornata();

// The steps of competitions built elsewhere that the day reaches. Every one
// is set by CollegaLogicaGioco() (matchday/CollegaGioco.h); one reached unset
// is reported as a fault of the wiring (core/Agganci.h), never skipped in
// silence. The branches return true when they ended the day (the driver stops).
struct AgganciGiornata {
    // The user's match: played through without a window (GiocaSenzaFinestra,
    // the wiring's own), or live on the match screen, which the screens'
    // wiring puts in its place.
    std::function<void(Partita&)> partitaLive;
    // Every finished match of the day, before the next one is set up (the
    // simulator's league figures; nothing by the wiring's own).
    std::function<void(const Partita&)> partitaFinita;
    // Regular-season triggers of later competitions.
    std::function<void()> sorteggiEuropei;    // both European cups' groups (round 3)
    std::function<void()> convocaAllStar;     // European round 7
    std::function<void()> turniCoppeMeta;     // Serie A cup quarter-finals, final-four semi-finals
    std::function<void()> playoutPrimoTurno;  // the six B play-out first rounds
    std::function<void()> quartiPlayoff;      // play-off quarter-finals below Serie A
    std::function<void()> avanzaPlayoffA;     // the Serie A play-off driver
    std::function<void(int fase)> rassegnaStampa;
    // Phase branches of the dispatch, tried in this order. The play-off
    // branch moves the post-season on and returns true after the day the
    // last final was decided with no game left: the season is over.
    std::function<bool(const QString& serie, int gio)> playoff;
    std::function<bool(const QString& serie, int gio)> nazionali;
    std::function<bool(const QString& serie, int gio)> coppeEuropee;
    std::function<void()> avanzaFinalFour;
    std::function<void()> avanzaFinalEight;
    // The frame rebuild at the end of a day (the desk on screen; nothing
    // without windows). The continue-until loop rebuilds the frame itself.
    std::function<void()> aggiornaPannelli;
    // The day is committed, before any of its screens shows: the desk's top
    // bar reads the date and the user's next match again, so that it never
    // names the match just played (nothing without windows).
    std::function<void()> giornataConfermata;
    // The season end, called once after the commit of the day the season is
    // over (StagioneFinita set).
    std::function<void()> fineStagione;
    // A season end due or under way, taken up again in place of the day's
    // advance (true: the advance stops there).
    std::function<bool()> fineStagionePrimaDelGiorno;
};
AgganciGiornata& agganciGiornata();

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

// Names the screen the day under way ends on: the driver opens it once the
// day is committed. The day's branches use it in place of opening a screen
// themselves, so that nothing the player sees is still uncommitted.
void MostraAFineGiornata(const QString& nome, const ParametriSchermo& parametri = {});
// A modal screen of the day that shows what its games left (the All-Star
// game's result): the driver opens it once the day is committed, after the
// summary of the user's match and before the screen the day ends on (or the
// desk). Several come in the order they were asked for.
void MostraDopoLaConferma(const QString& nome, const ParametriSchermo& parametri = {});
// For the day's branches built elsewhere: the day's own closing work (the
// daily club update, and the standings when league games were played), the
// report of the user's match, and the desk's rebuild once the day is
// committed. Each runs once a day however often it is asked for.
void ChiudiGiornataInCorso();
void PubblicaCronacaInCorso();
void AggiornaPannelliAFineGiornata();

// The match step: one game, the user's when `utente` (live on screen when a
// match screen is wired, otherwise played through).
void GiocaPartita(int idCasa, int idOspiti, bool utente);

// The results screen's Continue: the next screen by the competition shown
// (standings, the final eight, the final four, the play-out or play-off
// bracket). The day is already whole; nothing is written.
void ContinuaRisultati(const QString& serieVisualizzata);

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
