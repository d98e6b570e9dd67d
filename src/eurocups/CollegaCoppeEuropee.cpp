/*
 * Plugs the European cups into the day's hooks (draws and cup days) and gives the autopilot an
 * answer for each of the four cup screen names. The draw screens get an empty handler. A cup
 * screen reopens the desk's panels.
 */
#include "eurocups/CollegaCoppeEuropee.h"

#include "core/Autopilota.h"
#include "eurocups/GiornateEuropee.h"
#include "matchday/AgganciGiornata.h"

namespace corvana {

void CollegaCoppeEuropee() {
    AgganciGiornata& g = agganciGiornata();
    g.sorteggiEuropei = SorteggiEuropei;
    g.coppeEuropee = GiornataCoppaEuropea;
    Autopilota& a = autopilota();
    for (const char* sorteggio : {"Sorteggio", "SorteggioUleb"})
        a.registraSchermo(QLatin1String(sorteggio), [](const ParametriSchermo&) {});
    // A cup screen's Continue gives the desk back.
    for (const char* coppa : {"CoppeEuro", "CoppeUleb"})
        a.registraSchermo(QLatin1String(coppa), [](const ParametriSchermo&) { PortaSch().apri(QStringLiteral("AggiornaPannelli"), {}); });
}

}  // namespace corvana
