#pragma once
// How a day reaches what hangs on it: the play-offs, the cups, Europe, the
// national teams, the press, the season's end and the user's live match are
// steps the day driver calls through its hooks, and a branch the day runs
// through them does the day's own closing at its point of the day. What
// hangs on a day includes this header of the day's, and nothing else of it
// (the day driver itself is matchday/Giornata.h).
#include <QString>
#include <functional>

namespace corvana {

class Partita;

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

// For the day's branches built elsewhere: the day's own closing work (the
// daily club update, and the standings when league games were played) and
// the report of the user's match. Each runs once a day however often it is
// asked for. What the day shows once it is committed, a branch names in
// core/FineGiornata.h.
void ChiudiGiornataInCorso();
void PubblicaCronacaInCorso();

}  // namespace corvana
