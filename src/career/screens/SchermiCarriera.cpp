/*
 * Registers the start-up, menu and career screens with the RegistroSchermi singleton. Each screen
 * gets a name, a window title and a factory that builds the widget as a child of `desk`. Every
 * factory here ignores its ParametriSchermo. This must run before ApriSchermo is asked for any of
 * these names, for example "Menu" from the new-game screen's back button. "NuovaCarriera" and
 * "Nuovo" share one title, and only Amichevoli is registered as a single instance.
 */
#include "career/screens/SchermiCarriera.h"
#include "career/CreazioneCarriera.h"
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
    r.registra(QStringLiteral("Menu"), QStringLiteral("Corvana 2008"),
               [](QWidget* desk, const ParametriSchermo&) { return new Menu(desk); });
    r.registra(QStringLiteral("Modalita"), QStringLiteral("Modalità di gioco"),
               [](QWidget* desk, const ParametriSchermo&) { return new Modalita(desk); });
    r.registra(QStringLiteral("Crediti"), QStringLiteral("Crediti"),
               [](QWidget* desk, const ParametriSchermo&) { return new Crediti(desk); });
    r.registra(QStringLiteral("NuovaCarriera"), TitoloNuovaCarriera(),
               [](QWidget* desk, const ParametriSchermo&) { return new NuovaCarriera(desk); });
    r.registra(QStringLiteral("Nuovo"), TitoloNuovaCarriera(), [](QWidget* desk, const ParametriSchermo&) { return new Nuovo(desk); });
    r.registra(QStringLiteral("Continua"), QStringLiteral("Partite Salvate"),
               [](QWidget* desk, const ParametriSchermo&) { return new Continua(desk); });
    // asked for again while it is open (a day's advance), the open one comes to the front
    r.registraUnica(QStringLiteral("Amichevoli"), QStringLiteral("Amichevoli"),
                    [](QWidget* desk, const ParametriSchermo&) { return new Amichevoli(desk); });
}

}  // namespace corvana
