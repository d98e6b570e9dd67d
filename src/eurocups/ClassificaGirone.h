#pragma once
// The table of a group played as a small league: the European cups' groups
// (both phases of the first cup, the second cup's nine), read by the phases
// that build the next round, by the desk's standings panel, by the radio page
// and by the cup screens; the national tournaments' groups are read the same
// way. Only the calendar is read.
#include "league/TabellaGirone.h"
#include "platform/base/Data.h"

#include <QString>
#include <vector>

namespace corvana {

// The table of group `serie` from its games dated after `dal` (with a round
// up to `finoGiornata` when it is above 0): wins, then points difference,
// then club id. An unplayed game counts nothing but lists its clubs, so every
// club of the group has its line from the day of the draw.
std::vector<RigaGirone> ClassificaGirone(const QString& serie, const Data& dal, int finoGiornata = 0);
// The same from the current season's start.
std::vector<RigaGirone> ClassificaGirone(const QString& serie);
// The tables of several groups from the current season's start, read
// together: one for each of `gironi`, in their order.
std::vector<std::vector<RigaGirone>> ClassificheGironi(const std::vector<QString>& gironi);

// The first day of the current season: 1 September of the newest Serie A
// title's year, or the template season's first day before any title.
Data DataInizioStagione();

}  // namespace corvana
