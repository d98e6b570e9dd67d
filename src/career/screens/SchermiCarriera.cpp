#include "career/screens/SchermiCarriera.h"
#include "career/screens/Continua.h"
#include "career/screens/Crediti.h"
#include "career/screens/Menu.h"
#include "career/screens/Modalita.h"
#include "career/screens/NuovaCarriera.h"
#include "career/screens/Nuovo.h"
#include "frame/screens/Schermi.h"
#include "prematch/screens/Amichevoli.h"

namespace corvana {

void RegistraSchermiCarriera() {
    auto& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("Menu"), [](QWidget* desk, const ParametriSchermo&) { return new Menu(desk); });
    r.registra(QStringLiteral("Modalita"), [](QWidget* desk, const ParametriSchermo&) { return new Modalita(desk); });
    r.registra(QStringLiteral("Crediti"), [](QWidget* desk, const ParametriSchermo&) { return new Crediti(desk); });
    r.registra(QStringLiteral("NuovaCarriera"), [](QWidget* desk, const ParametriSchermo&) { return new NuovaCarriera(desk); });
    r.registra(QStringLiteral("Nuovo"), [](QWidget* desk, const ParametriSchermo&) { return new Nuovo(desk); });
    r.registra(QStringLiteral("Continua"), [](QWidget* desk, const ParametriSchermo&) { return new Continua(desk); });
    // asked for again while it is open (a day's advance), the open one comes to the front
    r.registraUnica(QStringLiteral("Amichevoli"), [](QWidget* desk, const ParametriSchermo&) { return new Amichevoli(desk); });
}

}  // namespace corvana
