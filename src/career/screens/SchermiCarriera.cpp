#include "career/screens/SchermiCarriera.h"
#include "career/screens/Crediti.h"
#include "career/screens/Menu.h"
#include "career/screens/Modalita.h"
#include "frame/screens/Schermi.h"

namespace corvana {

void RegistraSchermiCarriera() {
    auto& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("Menu"), [](QWidget* desk, const ParametriSchermo&) { return new Menu(desk); });
    r.registra(QStringLiteral("Modalita"), [](QWidget* desk, const ParametriSchermo&) { return new Modalita(desk); });
    r.registra(QStringLiteral("Crediti"), [](QWidget* desk, const ParametriSchermo&) { return new Crediti(desk); });
}

}  // namespace corvana
