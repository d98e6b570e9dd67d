#pragma once
// The return to the desk after every action: the game's present is read back
// from the calendar (there is no day counter: the date moves because played
// games get a score), the user's next match is found, the career is stamped,
// and everything the desk shows is gathered into plain values. No widgets.
#include "platform/base/Data.h"

#include <QString>
#include <array>
#include <functional>

namespace corvana {

// The user's next match, as the continue action needs it.
struct ProssimaPartita {
    bool giocaOggi = false;    // the user's club plays on `data` ("SI"/"NO")
    Data data;                 // the current date (first date with an unplayed game)
    QString serie;             // competition of the match, or of the first unplayed game
    int giornata = 0;          // round (Gio) of that row
    int idCasa = 0;            // home club; the user's club when there is no match
    int idOspiti = 0;          // away club; 0 without a match
    QString descrizioneSerie;  // T_serie DESCRIZIONE
    QString luogo;             // arena of the home club, or "Campo neutro"
    QString captionGiornata;   // round caption ("Giornata 3", "Gara 1"), empty when none
    bool operator==(const ProssimaPartita&) const = default;
};

// One side of the top bar.
struct LatoPartita {
    int id = 0;
    bool trovata = false;  // the club has a row
    QString nome;          // "Squadra Citta"
    QString logo;          // "GRAPHICS\\Loghi\\..." or empty
    QString maglia;        // jersey icon path, or empty
    bool haForza = false;  // at least one fit listed player
    double forzaMedia = 0;
    int larghezzaForza = 0;  // strength bar width in twips (0 … 2130)
};

struct RigaClassificaLato {
    QString nome;  // "Squadra Citta"; empty on a line without a club
    int punti = 0;
    bool utente = false;  // shown in red
};

struct Pannelli {
    ProssimaPartita partita;
    bool dataTrovata = false;
    QString data;             // "7 dicembre 2007" (the last day played when no game is left or none may start)
    QString giornoSettimana;  // "Venerdì"
    QString coach;
    QString cassa;  // "1.234.000 €" style, or "n.d." in national mode
    LatoPartita casa, ospiti;
    QString logoSerie;  // "GRAPHICS\\Competizioni\\..."
    QString giornataG;  // round caption, or the place when there is none
    QString luogo;      // place, emptied when moved up into giornataG
    std::array<RigaClassificaLato, 18> classifica;
    bool nazionale = false;
    bool mostraContinuaFino = false;   // the continue-until button of the bottom bar
    bool continua = false;             // continue-until still running: start the next day
    bool soloAlto = false;             // the top bar alone: no day may start now (the season end waits, the summer's tournament
                                       // is not drawn yet, the friendlies planner is open)
    bool fineStagioneFermata = false;  // the season end stopped on an error: a click on the top bar takes it up
};

// The frame's own shared state.
struct StatoFrame {
    bool ContinuaFinoAllaFine = false;
    bool InizioGiornataBatch = false;
    bool InizioGiornataRadio = false;
    bool SorteggioEurolegaFatto = false;
    // The friendlies planner is open: no day runs until its Continue, and
    // the desk shows its top bar alone.
    bool AmichevoliAperte = false;
    // The summer's national tournament is written and waits on this screen
    // (its call-ups, then its draw) before its first day: no day runs until
    // the draw's Continue, and the desk shows its top bar alone. Empty
    // otherwise.
    QString TorneoInAttesa;
    QString SerieUtente;
    int IdCasa = 0;
    int IdOspiti = 0;
    ProssimaPartita partita;  // the last rebuild's next match
};
StatoFrame& statoFrame();

// Hooks to the parts of the game built elsewhere: the creation of the
// second-level play-off semi-finals (called when four quarter-final series
// are decided and no semi-final series is), the day advance itself, and the
// wait for the concluded summary of the user's match, which whatever the
// frame shows next (a message, a screen, the desk's bars) comes after: the
// day's windows are the match day's, and without windows there is nothing
// to wait for. All are set by the wiring (core/Agganci.h): one reached
// unset is reported.
struct AgganciFrame {
    std::function<void()> creaSemifinaliA2;
    std::function<void()> proseguiGiornata;
    std::function<void()> attendiRiepilogoGara;
    // whether the season is over and its end still to be completed
    std::function<bool()> fineStagioneInCorso;
    // a season end an error stopped taken up where it stopped (a click on
    // the top bar); it throws what stops it again
    std::function<void()> riprendiFineStagioneFermata;
};
AgganciFrame& agganciFrame();

// Width of the strength bar for an average strength (0 at 500 or less; the
// picture is cut, never stretched, so the width stops at 2130).
int LarghezzaForzaPannello(double media);

// Average strength of a club's fit, uninjured players of the twelve listed
// places; false when there is none.
bool ForzaMediaSquadra(int idSquadra, double& media);

// The standings lines of a league or European group code ("A", "B2C",
// "EU1A"); all empty for any other code.
std::array<RigaClassificaLato, 18> ClassificaLato(const QString& serie);

// The user's match on `data`, read from the calendar (nothing else is
// read or written); without one, the user's club at home against 0 and the
// competition of the first unplayed game.
ProssimaPartita PartitaUtenteDel(const Data& data);
// The round caption of a competition: its TIPOGIO with "%" the round;
// empty when the competition has none.
QString CaptionGiornata(const QString& serie, int giornata);
// The place of a match: the home club's arena, "Campo neutro" in a
// competition played on neutral ground.
QString LuogoPartita(const QString& serie, int idCasa);

// The user's club's money as the top bar shows it: "n.d." in national mode.
QString CassaUtente();

// The rebuild: records the user's current run of wins or defeats when it is
// his longest (AggiornaSerieRisultati), reads the date and the next match,
// stamps the career's save time, gathers the desk's contents, and decides
// whether continue-until goes on. Updates ctx().DataCorrente and
// ctx().SerieCorrente and statoFrame().
Pannelli RicostruisciPannelli();

// What the top bar shows of the game's present, read and nothing written
// (no date, stamp or flag moves): the coach, the money, the date (the first
// day with a game to play; the last day played when none is left, or while
// no day may start: the season's end under way, the summer's tournament not
// drawn yet, the friendlies planner open)
// and both sides of the user's match of that day ("Nessuna Partita!"
// without one).
// The desk reads it again once a day is committed, while the day's screens
// are still on show.
Pannelli LeggiPannelloAlto();

// Starts continue-until: sets the flag (the day advance is the caller's).
void AvviaContinuaFino();

}  // namespace corvana
