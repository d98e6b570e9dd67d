#pragma once
// What the simulator prints and checks at each season end: who won what,
// who moved between the levels, next season's European entrants, the
// retirements and the summer transfers; then the new season as the rollover
// left it (league and squad sizes, calendars, loans, money and strength).
#include <QHash>
#include <QString>
#include <QStringList>

namespace corvana::sim {

// The career as a season ends, before its end changes anything.
struct IstantaneaStagione {
    QHash<int, QString> serie;  // every league club's Serie
    int ritirati = 0;           // players retired so far
};
IstantaneaStagione Istantanea();

// The season end of year `anno` once it is over.
QStringList RapportoFineStagione(const IstantaneaStagione& prima, int anno);
// The checks of the new season the rollover of `anno` left; each line one anomaly.
QStringList AnomalieNuovaStagione(int anno);

}  // namespace corvana::sim
