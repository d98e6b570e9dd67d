#pragma once
// The phases after the first round of a national tournament, each made by
// the day driver once the day that ends the phase before is played: the
// European championship's second round, every tournament's first knockout
// round from its group tables, and each later knockout round from the
// winners of the one before. Every knockout pairing is one game; the winner
// is the home team when its points are more than the away team's, else the
// away team. Each phase is written once: run again it writes nothing.
#include "league/TabellaGirone.h"

#include <QString>
#include <optional>
#include <vector>

namespace corvana {

struct Torneo;

// The European second round: the first three of first-round groups A and B
// make group E (slots 1-3 from A, 4-6 from B), those of C and D group F; in
// rounds 4, 5 and 6 (4 to 6 September) each nation meets the three from the
// other first-round group, the nation from A (C) at home.
void CreaSecondaFaseEuropei();
// The table of second-round group E (`gruppo` 0) or F (1) of the tournament
// year: its games and its teams' first-round games against each other
// (a team carries the results against those that came through with it).
// Empty before the second round is drawn.
std::vector<RigaGirone> TabellaSecondaFaseEuropei(int gruppo);

// The first knockout round from the group tables (the first four of each
// group): the European quarter-finals (7 September; a second-round group's
// table also counts its teams' first-round games against each other), the
// World eighth-finals (5 September) and the Olympic quarter-finals (6
// September), paired as the bracket is drawn.
void CreaPrimoTurnoEliminatorio(const Torneo& t);

// The knockout round after the one of code `precedente` ("NEQU", "NESE",
// "NMOT", "NMQU", "NMSE", "NOQU", "NOSE"): the winners of games 1 and 2
// meet, of games 3 and 4, and so on, the first-named at home; semi-finals
// are numbered 1 and 3, a final 1.
void CreaTurnoEliminatorio(const QString& precedente);

// What the day driver does after a national day whose last played game has
// code `serie` and round `gio`: the calendar screen to show, whether it was
// the final, and the phase it writes next (the new code's start: "NE2",
// "NEQU", …; empty for none). Nothing for a code of no tournament.
struct PassoNazionale {
    QString schermo;
    bool finale = false;
    QString prossimaFase;
};
std::optional<PassoNazionale> PassoGiornataNazionale(const QString& serie, int gio);

// The driver's branch for national days: the result flags, the daily club
// update, the calendar screen once the day is committed, and the next phase.
// False for a day of any other competition.
bool AvanzaGiornataNazionale(const QString& serie, int gio);

}  // namespace corvana
