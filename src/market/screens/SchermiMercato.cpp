#include "market/screens/SchermiMercato.h"

#include "frame/screens/Schermi.h"
#include "market/screens/Contratti.h"

namespace corvana {

void RegistraSchermiMercato() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("Contratti"), [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
        return new Contratti(p.value(QStringLiteral("ChiamanteContratti"), QStringLiteral("P")).toString(), desk);
    });
}

}  // namespace corvana
