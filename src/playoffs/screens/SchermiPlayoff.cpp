/*
 * Registers the two bracket screens with the shared screen registry, each under a name and a
 * title. It then names each screen's white title label as its heading.
 */
#include "playoffs/screens/SchermiPlayoff.h"

#include "frame/screens/Schermi.h"
#include "playoffs/screens/Playout.h"
#include "playoffs/screens/TabPlayoff.h"

namespace corvana {

void RegistraSchermiPlayoff() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    // TabPlayoff is built from its parameters TabPlayoffDaMenu and serie, while Playout uses the
    // registry's plain Di factory.
    r.registra(QStringLiteral("TabPlayoff"), QStringLiteral("Playoff"), {"TabPlayoffDaMenu", "serie"},
               [](QWidget* desk, const ParametriSchermo& p) -> QWidget* { return new TabPlayoff(p, desk); });
    r.registra(QStringLiteral("Playout"), QStringLiteral("Playout"), RegistroSchermi::Di<Playout>());
    // each titled by its heading: the competition, and the group
    r.registraIntestazione(QStringLiteral("TabPlayoff"), &TabPlayoff::TitoloVerde);
    r.registraIntestazione(QStringLiteral("Playout"), &Playout::TitoloVerde);
}

}  // namespace corvana
