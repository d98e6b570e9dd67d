#include "frame/screens/SchermiFrame.h"

#include "core/Porte.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/News.h"
#include "frame/screens/Schermi.h"

namespace corvana {

void RegistraSchermiFrame() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("News"), QStringLiteral("News"), [](QWidget* desk, const ParametriSchermo&) { return new News(desk); });
    // Logic that asks for the desk back (a career created or loaded, the
    // friendlies planned) asks for it by the name "AggiornaPannelli".
    r.impostaAggiornaPannelli([] {
        if (MDIMain* f = MDIMain::corrente()) f->AggiornaPannelli();
    });
    // the top bar follows the game's present (every booking, a change of
    // club, a step of the season's end), whatever screen is open
    porte().presente = [] {
        if (MDIMain* f = MDIMain::corrente()) f->PresenteCambiato();
    };
}

}  // namespace corvana
