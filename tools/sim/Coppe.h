#pragma once
// What the simulator prints and checks about the domestic cups and the
// All-Star game of the career played.
#include <QStringList>

namespace corvana::sim {

// The Serie A cup and the final four: their winners and rounds; the All-Star
// games played.
QStringList RapportoCoppe();
// A round written twice or short, a title recorded twice in a year or
// without its pop-up, an All-Star game that left players away from home.
QStringList AnomalieCoppe();

}  // namespace corvana::sim
