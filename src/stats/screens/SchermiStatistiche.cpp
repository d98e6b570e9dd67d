/*
 * Registers the statistics and history screens with the shared RegistroSchermi, each under a name
 * and a window title. Screens that take no parameters are built through Di<T>. The others declare
 * their parameter names and a factory that reads them with Parametro and opens the screen on the
 * desk.
 */
#include "stats/screens/SchermiStatistiche.h"

#include "frame/screens/Schermi.h"
#include "stats/screens/Albo.h"
#include "stats/screens/AlboTop.h"
#include "stats/screens/Carriera.h"
#include "stats/screens/DatiGioc.h"
#include "stats/screens/DatiTeam.h"
#include "stats/screens/Migliori.h"
#include "stats/screens/Palmares.h"

namespace corvana {

void RegistraSchermiStatistiche() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("Migliori"), QStringLiteral("I migliori"), RegistroSchermi::Di<Migliori>());
    // titled by its heading: the competition and the figure ranked
    r.registraIntestazione(QStringLiteral("Migliori"), &Migliori::TitoloVerde);
    // The names declared here must match those the factory reads; the club card needs only the id.
    r.registra(QStringLiteral("DatiTeam"), QStringLiteral("Scheda Squadra"), {"id"},
               [](QWidget* desk, const ParametriSchermo& p) -> QWidget* { return ApriDatiTeam(Parametro<int>(p, "id"), desk); });
    r.registra(QStringLiteral("DatiGioc"), QStringLiteral("Scheda Giocatore"), {"id", "DaRinnovi"},
               [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
                   return ApriDatiGioc(Parametro<int>(p, "id"), Parametro<bool>(p, "DaRinnovi"), desk);
               });
    r.registra(QStringLiteral("Palmares"), QStringLiteral("Palmares"), RegistroSchermi::Di<Palmares>());
    r.registra(QStringLiteral("Albo"), QStringLiteral("Albo d'Oro"), RegistroSchermi::Di<Albo>());
    r.registra(QStringLiteral("AlboTop"), QStringLiteral("Squadre più titolate"), RegistroSchermi::Di<AlboTop>());
    // The player career takes the player id and the caller's name as text.
    r.registra(QStringLiteral("Carriera"), QStringLiteral("Carriera Giocatore"), {"IdGiocatoreCarriera", "ChiamanteCarriera"},
               [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
                   return ApriCarriera(Parametro<int>(p, "IdGiocatoreCarriera"), Parametro<QString>(p, "ChiamanteCarriera"), desk);
               });
}

}  // namespace corvana
