#pragma once
// What the European cups' sources read: the loaded career's calendar table,
// and a date as the calendar stores it.
#include "core/Contesto.h"
#include "platform/base/Data.h"
#include "platform/db/Valore.h"

#include <QString>

namespace corvana::letturecoppeeuropee {

// The loaded career's calendar table.
inline QString cal() { return Tab(QStringLiteral("Calendario_")); }

// The date of an ISO text ("2007-12-07"); not a date (valida() false) for anything else.
inline Data daIso(const Valore& v) {
    const auto d = Data::daIso(v.toString());
    return d ? *d : Data();
}

}  // namespace corvana::letturecoppeeuropee
