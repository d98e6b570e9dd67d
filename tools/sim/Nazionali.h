#pragma once
// What the simulator prints and checks about the national tournaments of
// the career played.
#include <QStringList>

namespace corvana::sim {

// The tournament just ended: its kind, year and champion.
QString RigaTorneoNazionale();
// The tournament just ended left something behind: a title recorded other
// than once or not for the final's winner, a player still at a national
// team, the 'SQUADRA' row, national mode still on. Each names its fault
// only; the caller names the tournament.
QStringList AnomalieTorneoNazionale();

}  // namespace corvana::sim
