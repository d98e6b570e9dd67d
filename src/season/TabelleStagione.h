#pragma once
// The loaded career's tables the season's sources read and write.
#include "core/Contesto.h"

#include <QString>

namespace corvana::tabellestagione {

// The loaded career's players table.
inline QString giocatori() { return Tab(QStringLiteral("Giocatori_")); }
// The loaded career's clubs table.
inline QString squadre() { return Tab(QStringLiteral("Squadre_")); }
// The loaded career's table named `stem` ("Squadre_", "Albo_", ...).
inline QString tab(const char* stem) { return Tab(QLatin1String(stem)); }
// The loaded career's table "Tab_".
inline QString tabella() { return Tab(QStringLiteral("Tab_")); }

}  // namespace corvana::tabellestagione
