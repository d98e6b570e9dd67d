/*
 * Registers every screen group's screens by name, then plugs the GUI into the ports object: a
 * message port and the screen registry. RegistraTuttiGliSchermi fills the registry, and
 * CollegaPorteGui hands that same registry out as the screen port. main calls them in that order,
 * before the frame window is built, so every screen is registered before anything asks the port
 * for one.
 */
#include "app/Registrazione.h"
#include "career/screens/SchermiCarriera.h"
#include "club/screens/SchermiClub.h"
#include "club/screens/SchermiContratti.h"
#include "core/Porte.h"
#include "cups/screens/SchermiCoppe.h"
#include "eurocups/screens/SchermiCoppeEuropee.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Schermi.h"
#include "frame/screens/SchermiFrame.h"
#include "league/screens/SchermiLega.h"
#include "market/screens/SchermiMercato.h"
#include "matchday/screens/SchermiGiornata.h"
#include "nationals/screens/SchermiNazionali.h"
#include "playoffs/screens/SchermiPlayoff.h"
#include "prematch/screens/SchermiPartita.h"
#include "season/screens/SchermiStagione.h"
#include "squad/screens/SchermiSquadra.h"
#include "stats/screens/AlboVincitore.h"
#include "stats/screens/SchermiStatistiche.h"

namespace corvana {

void RegistraTuttiGliSchermi() {
    RegistraSchermiCarriera();
    RegistraSchermiFrame();
    RegistraSchermiGiornata();
    RegistraSchermiPartita();
    RegistraSchermiPlayoff();
    RegistraSchermiClub();
    RegistraSchermiSquadra();
    RegistraSchermiStatistiche();
    RegistraSchermiContratti();
    RegistraSchermiMercato();
    // The winner pop-up that MostraVincitore opens through the screen port by the name
    // AlboVincitore.
    RegistraAlboVincitore();
    RegistraSchermiLega();
    RegistraSchermiCoppe();
    RegistraSchermiCoppeEuropee();
    RegistraSchermiStagione();
    RegistraSchermiNazionali();
}

void CollegaPorteGui() {
    static PortaMessaggiGui messaggi;  // holds nothing: no reset
    // The port keeps only a pointer, so the object is static and outlives every use; a second call
    // sets the same instance again.
    porte().messaggi = &messaggi;
    porte().schermi = &RegistroSchermi::istanza();
}

}  // namespace corvana
