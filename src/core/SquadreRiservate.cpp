#include "core/SquadreRiservate.h"

namespace corvana {

// Made once from the two constants: nothing to reset.
const QString& ElencoSvincolati() {
    static const QString elenco = QStringLiteral("%1, %2").arg(QString::number(kSvincolatiNascosti), QString::number(kSvincolatiOfferti));
    return elenco;
}

}  // namespace corvana
