#include "cups/screens/SchermiCoppe.h"

#include "cups/screens/AllStar.h"
#include "cups/screens/CoppaItaliaB.h"
#include "cups/screens/FinalEight.h"
#include "cups/screens/PremiAnnuali.h"
#include "frame/screens/Schermi.h"

namespace corvana {

void RegistraSchermiCoppe() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("FinalEight"), QStringLiteral("Final Eight"),
               [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new FinalEight(desk); });
    r.registra(QStringLiteral("FinalFour"), QStringLiteral("Final Four"),
               [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new FinalFour(desk); });
    r.registra(QStringLiteral("CoppaItaliaB"), QStringLiteral("Coppa Italia di Serie B"),
               [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new CoppaItaliaB(desk); });
    RegistraSchermiAllStar();
    RegistraPremiAnnuali();
}

}  // namespace corvana
