#include "club/screens/SchermiClub.h"

#include "club/screens/Finanze.h"
#include "club/screens/Merchandising.h"
#include "club/screens/Palazzetto.h"
#include "club/screens/Staff.h"
#include "club/screens/StaffChange.h"
#include "frame/screens/Schermi.h"

namespace corvana {

void RegistraSchermiClub() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("Finanze"), QStringLiteral("Finanze"),
               [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new Finanze(desk); });
    r.registra(QStringLiteral("Palazzetto"), QStringLiteral("Palazzetto"),
               [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new Palazzetto(desk); });
    r.registra(QStringLiteral("Merchandising"), QStringLiteral("Merchandising"),
               [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new Merchandising(desk); });
    r.registraConApertura(QStringLiteral("Staff"), kTitoloStaff, VerificaDispStaff,
                          [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new Staff(desk); });
    r.registra(QStringLiteral("StaffChange"), kTitoloStaff, {"tipo"},
               [](QWidget* desk, const ParametriSchermo& p) -> QWidget* { return new StaffChange(Parametro<int>(p, "tipo"), desk); });
}

}  // namespace corvana
