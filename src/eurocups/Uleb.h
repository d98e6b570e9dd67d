#pragma once
// The second European cup, the "Trofeo Continentale" (entrants "ULE" in
// Coppe_): nine groups of six (UL1A-UL1I, 10 rounds), a round of 32 on a
// fixed bracket from the group tables (ULP16, two legs on 24 and 31 January),
// two-legged eighth-finals (ULP8, 21 February and 7 March), then single
// games: quarter-finals (ULP4, 16 April), semi-finals (ULP2, 17 April) and
// the final (ULP1, 18 April). Ties are numbered in the order their games
// were written, and each round pairs the winners by those numbers.
#include <QString>

namespace corvana {

// Writes the phase named "Gir" (the draw), "Sedicesimi", "Ottavi", "Quarti",
// "Semi" or "Finale". Each once a season: nothing is written (false) when
// the season already has its games, or for any other name. A phase that
// cannot be made throws FaseNonPossibile and writes nothing.
bool GestisciFaseUleb(const QString& fase);

}  // namespace corvana
