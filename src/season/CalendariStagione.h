#pragma once
// The new season's league calendars, written at the season's end: the B
// groups brought back to 14 clubs each, every league dealt on its template as
// a new career deals it, the lower-series cup's first round, then every new
// game moved from the templates' years into the new season's.
#include "platform/base/Data.h"

#include <QString>

namespace corvana {

// Each pair of B groups (B1A with B1B, B2A with B2B, B2C with B2D) back to
// 14 clubs a group: the overfull group gives clubs to the other one, by id;
// in B1 first the clubs relegated into it this summer (Posizione 99), then
// the others. Throws ErroreDb, moving nothing, when a pair does not hold 28
// clubs.
void RiequilibraGironiB();

// A template date in the season that starts in `anno`: the templates' first
// year `annoBase` becomes `anno`, any other year `anno` + 1, day and month
// kept; 29 February falls on the 28th in a year that is not a leap year.
Data DataNuovaStagione(const Data& modello, int annoBase, int anno);

}  // namespace corvana
