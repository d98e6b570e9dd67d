#pragma once
// The loaded career's tables the market's sources read and write.
#include "core/Contesto.h"

#include <QString>

namespace corvana::tabellemercato {

// The loaded career's players table.
inline QString giocatori() { return Tab(QStringLiteral("Giocatori_")); }

}  // namespace corvana::tabellemercato
