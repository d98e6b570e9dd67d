#pragma once
#include "frame/screens/SottoMenu.h"

#include <vector>

namespace corvana {
// Every button the national-mode menus may show: the three tournaments'
// calendar cups (the calendar menu shows the running one's), the leaders,
// the user's team and the next opponent.
const std::vector<SottoMenu::Voce>& VociMenuNazionali();
// Registers the national tournaments' screens by name: the call-ups, the
// three draws, the three calendar screens and the two national-mode menus.
void RegistraSchermiNazionali();
}  // namespace corvana
