#pragma once
// Market levels of the clubs (MERCATO rows of Tab_): the computer clubs buy
// and place players by them. Valore = club id, Formula = the reference
// strength at career creation, Descr = the current market level.
#include <QString>

namespace corvana {

// The competitions whose clubs have a market level.
const QString& SerieMercato();  // "'A','A2',…,'FEC'", for an IN list

// At career creation: one row per club of those competitions with players in
// slots below 13 in the base data, Formula = their average strength. A club
// that already has its row keeps it (run twice, it creates once).
void CalcolaMercatoBase();

// Recomputes every club's level from the current squads:
// Descr = Formula + 2.5 × (Formula − current average). A club without its
// row gets one (reference = current average); extra rows of a club go.
void CalcolaMercato();

}  // namespace corvana
