#pragma once
// What the simulator's reports read: the loaded career's calendar table, and
// a count from a query.
#include "core/Contesto.h"
#include "platform/db/Database.h"

#include <QString>

namespace corvana::sim {

// The loaded career's calendar table.
inline QString cal() { return Tab(QStringLiteral("Calendario_")); }

// The number the query `sql` reads.
inline int conta(const QString& sql, const Parametri& p = {}) { return DbSav().scalar(sql, p).toInt(); }

}  // namespace corvana::sim
