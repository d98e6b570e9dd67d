#pragma once
// A date as the European cups' calendar stores it.
#include "platform/base/Data.h"
#include "platform/db/Valore.h"

#include <QString>

namespace corvana::letturecoppeeuropee {

// The date of an ISO text ("2007-12-07"); not a date (valida() false) for anything else.
inline Data daIso(const Valore& v) {
    const auto d = Data::daIso(v.toString());
    return d ? *d : Data();
}

}  // namespace corvana::letturecoppeeuropee
