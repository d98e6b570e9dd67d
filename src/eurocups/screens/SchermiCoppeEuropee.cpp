/*
 * Registers the two cup screens and the two draw screens in the shared screen registry. The draw
 * entries use one factory each that runs a Sorteggio dialog for "EUR1" or "ULEB" and returns no
 * widget.
 */
#include "eurocups/screens/SchermiCoppeEuropee.h"

#include "eurocups/screens/CoppeEuro.h"
#include "eurocups/screens/CoppeUleb.h"
#include "eurocups/screens/Sorteggio.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Modale.h"

namespace corvana {

void RegistraSchermiCoppeEuropee() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("CoppeEuro"), QStringLiteral("Coppa dei Club Europei"), RegistroSchermi::Di<CoppeEuro>());
    r.registra(QStringLiteral("CoppeUleb"), QStringLiteral("Trofeo Continentale"), RegistroSchermi::Di<CoppeUleb>());
    for (const char* nome : {"Sorteggio", "SorteggioUleb"}) {
        const bool eu = QLatin1String(nome) == QLatin1String("Sorteggio");
        const QString coppa = eu ? QStringLiteral("EUR1") : QStringLiteral("ULEB");
        const QString titolo = eu ? QStringLiteral("Sorteggio Coppa dei Club Europei") : QStringLiteral("Sorteggio Trofeo Continentale");
        // coppa is captured by value, so each entry keeps its own cup code after the loop ends.
        r.registra(QLatin1String(nome), titolo, [coppa](QWidget* desk, const ParametriSchermo&) -> QWidget* {
            // the day goes on once the player has closed it; the game ending
            // meanwhile abandons the day that opened it
            Sorteggio s(coppa, desk);
            EseguiModale(s);
            // The dialog lives only for this call, so the factory has no widget to return.
            return nullptr;
        });
    }
}

}  // namespace corvana
