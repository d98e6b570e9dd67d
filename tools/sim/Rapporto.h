#pragma once
// What the simulator prints about a career: champions, cup winners, the
// user's standings, league-wide averages and the anomalies found.
#include <QString>
#include <QStringList>

namespace corvana::sim {

// Checks of a played career; each line describes one anomaly.
QStringList Anomalie();
// The report lines (champions, winners, standings, averages).
QStringList Rapporto();
int PartiteGiocate();

}  // namespace corvana::sim
