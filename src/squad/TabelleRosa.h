#pragma once
// The loaded career's tables the squad's sources read and write.
#include "core/Contesto.h"

#include <QString>

namespace corvana::tabellerosa {

// The loaded career's players table.
inline QString giocatori() { return Tab(QStringLiteral("Giocatori_")); }
// The loaded career's table "Tab_" (the schemes, their programme, the shirt numbers).
inline QString tab() { return Tab(QStringLiteral("Tab_")); }

}  // namespace corvana::tabellerosa
