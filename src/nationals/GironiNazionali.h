#pragma once
// The first round of a national tournament: the nations that take part,
// their pots, the draw of the groups and every group game in the calendar.
#include <vector>

namespace corvana {

struct Torneo;

// The nations that take part, in pot order: the national team the user
// coaches first (whatever its strength, also before it has players), then
// the others of the tournament's families by the average strength of their
// called-up players, strongest first (equal averages by id). A nation with
// no called-up player never enters. Fewer than the tournament's number when
// not enough nations have players.
std::vector<int> PartecipantiTorneo(const Torneo& t);

// Writes the first round: the participants dealt in order into the pots
// (pot k holds the places of positions 4k-3 to 4k, Olympic 2k-1 to 2k),
// each group drawn one nation from each pot (the nation of pot k takes slot
// k of its group), and each group's games copied from the group template
// (rounds 1 to 3 of four, 1 to 5 of six), dated from 1 September (Europe)
// or 30 August in the year of the earliest unplayed game, the user's games
// marked. In the caller's transaction. False, writing nothing, when too few
// nations can take part or the first round is already there.
bool CreaGironi(const Torneo& t);

}  // namespace corvana
