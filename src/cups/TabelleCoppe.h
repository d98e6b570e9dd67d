#pragma once
// The loaded career's calendar table, as the domestic cups' sources read and
// write it.
#include "core/Contesto.h"

#include <QString>

namespace corvana::tabellecoppe {

// The loaded career's calendar table.
inline QString cal() { return Tab(QStringLiteral("Calendario_")); }

}  // namespace corvana::tabellecoppe
