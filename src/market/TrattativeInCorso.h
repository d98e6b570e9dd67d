#pragma once
// The user's pending negotiations: offers for other clubs' players that the
// market stored (MERCATO_ rows, at most four, each with its MERXATO ratio
// row) and that the daily update answers when their wait runs out. A player
// named in one, wanted or given in exchange, is tied to it: he can be neither
// released nor extended, nor named in another offer.
#include <QSet>

namespace corvana {

// The ids of every player named in a pending negotiation.
QSet<int> GiocatoriInTrattativa();
bool InTrattativa(int idGiocatore);

}  // namespace corvana
