#include "league/screens/SchermiLega.h"

#include "frame/screens/Schermi.h"
#include "league/screens/Calendario.h"
#include "league/screens/Forza.h"
#include "league/screens/Programma.h"
#include "league/screens/Schedule.h"

namespace corvana {

void RegistraSchermiLega() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("Programma"), QStringLiteral("Risultati parziali"), {"chiamante", "serie", "titolo", "periodo"},
               [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
                   return new Programma(Parametro<QString>(p, "chiamante"), Parametro<QString>(p, "serie"), Parametro<QString>(p, "titolo"),
                                        Parametro<int>(p, "periodo"), desk);
               });
    // titled by its heading: the opener's title, the view asked for; without
    // one, the competition's name, read from the base once made
    r.registraIntestazione(QStringLiteral("Programma"), &Programma::titolino,
                           [](const ParametriSchermo& p) { return Parametro<QString>(p, "titolo"); });
    r.registra(QStringLiteral("Calendario"), QStringLiteral("Calendario"), RegistroSchermi::Di<Calendario>());
    // titled by its heading: the competition and the round
    r.registraIntestazione(QStringLiteral("Calendario"), &Calendario::TitoloVerde);
    r.registra(QStringLiteral("Schedule"), QStringLiteral("Calendario della stagione"), RegistroSchermi::Di<Schedule>());
    r.registra(QStringLiteral("Forza"), QStringLiteral("Forza delle squadre"), RegistroSchermi::Di<Forza>());
}

}  // namespace corvana
