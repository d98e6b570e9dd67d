/*
 * Registers the five club screens by name in the shared screen registry. Staff first passes
 * through VerificaDispStaff on opening, and StaffChange is built from its "tipo" parameter.
 */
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
    r.registra(QStringLiteral("Finanze"), QStringLiteral("Finanze"), RegistroSchermi::Di<Finanze>());
    r.registra(QStringLiteral("Palazzetto"), QStringLiteral("Palazzetto"), RegistroSchermi::Di<Palazzetto>());
    r.registra(QStringLiteral("Merchandising"), QStringLiteral("Merchandising"), RegistroSchermi::Di<Merchandising>());
    r.registraConApertura(QStringLiteral("Staff"), kTitoloStaff, VerificaDispStaff, RegistroSchermi::Di<Staff>());
    // "tipo" is read as an int and becomes the role of StaffChange; the Staff screen passes 1–4.
    r.registra(QStringLiteral("StaffChange"), kTitoloCandidatiStaff, {"tipo"},
               [](QWidget* desk, const ParametriSchermo& p) -> QWidget* { return new StaffChange(Parametro<int>(p, "tipo"), desk); });
}

}  // namespace corvana
