/*
 * Registers the cup screens by name with the shared screen registry: three directly, then the
 * All-Star and awards screens through their own registration functions.
 */
#include "cups/screens/SchermiCoppe.h"

#include "cups/screens/AllStar.h"
#include "cups/screens/CoppaItaliaB.h"
#include "cups/screens/FinalEight.h"
#include "cups/screens/PremiAnnuali.h"
#include "frame/screens/Schermi.h"

namespace corvana {

void RegistraSchermiCoppe() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    // Each entry gives a key, a second descriptive text and the screen's class through
    // RegistroSchermi::Di.
    r.registra(QStringLiteral("FinalEight"), QStringLiteral("Final Eight Coppa di Lega"), RegistroSchermi::Di<FinalEight>());
    r.registra(QStringLiteral("FinalFour"), QStringLiteral("Final Four Serie A2"), RegistroSchermi::Di<FinalFour>());
    r.registra(QStringLiteral("CoppaItaliaB"), QStringLiteral("Coppa Serie B"), RegistroSchermi::Di<CoppaItaliaB>());
    RegistraSchermiAllStar();
    RegistraPremiAnnuali();
}

}  // namespace corvana
