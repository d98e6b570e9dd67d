#pragma once
// The loaded career's tables the national teams' sources read and write, and
// Italy's national team.
#include "core/Contesto.h"

#include <QString>

namespace corvana::tabellenazionali {

// The loaded career's players table.
inline QString giocatori() { return Tab(QStringLiteral("Giocatori_")); }
// The loaded career's calendar table.
inline QString cal() { return Tab(QStringLiteral("Calendario_")); }
// The national team of Italy.
constexpr int kItalia = 901;

}  // namespace corvana::tabellenazionali
