#pragma once
// The five role groups of the automatic line-up (PM, G, AP, AG, C), each with
// the dual roles that also fit it, and a sixth with every role; as SQL lists.
#include <QString>
#include <array>

namespace corvana {

// Group g (1 to 6) as an SQL list of quoted roles: "('PM','PM/G')".
inline QString FiltroRuolo(int g) {
    static const std::array<const char*, 6> filtri{
        "('PM','PM/G')",         "('G','PM/G','G/AP')", "('AP','G/AP','AP/AG')",
        "('AG','AP/AG','AG/C')", "('C','AG/C')",        "('PM','G','AP','AG','C','PM/G','G/AP','AP/AG','AG/C')",
    };
    return QLatin1String(filtri[static_cast<size_t>(g - 1)]);
}

}  // namespace corvana
