#pragma once
// The morale trend of the user's players (MORALE rows of Tab_): a player's
// current strength against the reference stored at the season's start.
#include <QString>

namespace corvana {

// With a player id: adds a MORALE row with his current Forza (an existing
// row stays). With 0: rebuilds the rows of the whole squad of the user's club.
void CreaMorale(int idGiocatore);

// "+" when the strength rose above 1.007 × the reference, "-" when the
// reference is above 1.005 × the strength, "=" otherwise. A player without
// a reference gets one now (and so "=").
QString CalcolaMoraleGiocatore(int id);

}  // namespace corvana
