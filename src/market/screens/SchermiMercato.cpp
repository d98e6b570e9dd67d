/*
 * Registers the market and contract screens with the screen registry under the names other screens
 * open them by, each with its title and a factory that builds it on the desk.
 */
#include "market/screens/SchermiMercato.h"

#include "frame/screens/Schermi.h"
#include "market/screens/Cerca.h"
#include "market/screens/Contratti.h"
#include "market/screens/Mercato.h"
#include "market/screens/Offerte.h"
#include "market/screens/RinnContratti.h"
#include "market/screens/Trasferimenti.h"
#include "platform/ui/Immagine.h"

namespace corvana {

void RegistraSchermiMercato() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("Contratti"), QStringLiteral("Contratti della rosa"), {"ChiamanteContratti"},
               [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
                   // A Contratti opened without ChiamanteContratti is built as if called with P.
                   return new Contratti(Parametro<QString>(p, "ChiamanteContratti", QStringLiteral("P")), desk);
               });
    // titled by its heading's picture: the squad's contracts, or the loans'
    r.registraIntestazione(QStringLiteral("Contratti"), &Contratti::ImgAlto);
    // Mercato, Offerte, Cerca and Trasferimenti are built through RegistroSchermi::Di from the
    // desk alone.
    r.registra(QStringLiteral("Mercato"), QStringLiteral("Mercato"), RegistroSchermi::Di<Mercato>());
    r.registra(QStringLiteral("Offerte"), QStringLiteral("Trattative in corso"), RegistroSchermi::Di<Offerte>());
    r.registra(QStringLiteral("Cerca"), QStringLiteral("Ricerca"), RegistroSchermi::Di<Cerca>());
    // The season end takes its renewals up again while one may be open.
    r.registraUnica(QStringLiteral("RinnContratti"), QStringLiteral("Rinnovo contratto"), ChiaviRinnovo(),
                    [](QWidget* desk, const ParametriSchermo& p) -> QWidget* { return new RinnContratti(p, desk); });
    r.registra(QStringLiteral("Trasferimenti"), QStringLiteral("Trasferimenti"), RegistroSchermi::Di<Trasferimenti>());
}

}  // namespace corvana
