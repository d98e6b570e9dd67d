#include "frame/screens/SchermiFrame.h"

#include "core/Finanze.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/News.h"
#include "frame/screens/Schermi.h"

namespace corvana {

void RegistraSchermiFrame() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("News"), [](QWidget* desk, const ParametriSchermo&) { return new News(desk); });
    // Logic that asks for the desk back (a career created or loaded, the
    // friendlies planned) asks for it by the name "AggiornaPannelli".
    r.impostaAggiornaPannelli([] {
        if (MDIMain* f = MDIMain::corrente()) f->AggiornaPannelli();
    });
    // the top bar's money follows every booking, whatever screen is open
    ImpostaAvvisoCassa([] {
        if (MDIMain* f = MDIMain::corrente()) f->AggiornaCassa();
    });
}

}  // namespace corvana
