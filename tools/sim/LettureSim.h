#pragma once
// A count from a query, as the simulator's reports read it.
#include "core/Contesto.h"
#include "platform/db/Database.h"

#include <QString>

namespace corvana::sim {

// The number the query `sql` reads.
inline int conta(const QString& sql, const Parametri& p = {}) { return DbSav().scalar(sql, p).toInt(); }

}  // namespace corvana::sim
