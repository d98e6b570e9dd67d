#pragma once
// What the simulator prints and checks about the domestic cups and the
// All-Star game of the career played.
#include <QStringList>

namespace corvana::sim {

// The Serie A cup, the final four and the two European cups: their winners,
// their rounds' games in the latest season, their finals' dates; the
// All-Star games played.
QStringList RapportoCoppe();
// A round of the latest season written twice or short, a best-of-three round
// not played out, a club in two groups of a phase, a phase the game could
// not make, a final after Serie A's last round or not played once the regular
// season is over, a title recorded twice in a year or without its pop-up, an
// All-Star game that left players away from home.
QStringList AnomalieCoppe(bool stagioneRegolareFinita);
// From now on the pop-ups recorded by the autopilot are compared with the
// titles won from now on: at the start of the run (a resumed career has
// titles of earlier runs) and whenever the autopilot's records are cleared.
void OsservaTitoli();

}  // namespace corvana::sim
