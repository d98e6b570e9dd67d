#include "prematch/screens/SchermiPartita.h"

#include "engine/screens/Gara.h"
#include "frame/screens/Schermi.h"
#include "league/screens/ClassificaOld.h"
#include "league/screens/Risultati.h"
#include "prematch/screens/PrePartita.h"

namespace corvana {

void RegistraSchermiPartita() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("PrePartita"), QStringLiteral("Prepartita"), {"casa", "ospiti", "serie", "multa"},
               [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
                   return new PrePartita(Parametro<int>(p, "casa"), Parametro<int>(p, "ospiti"), Parametro<QString>(p, "serie"), desk,
                                         Parametro<bool>(p, "multa"));
               });
    // titled by its heading: the competition and the day
    r.registraIntestazione(QStringLiteral("PrePartita"), &PrePartita::TitoloVerde);
    r.registra(QStringLiteral("Risultati"), QStringLiteral("Risultati"), {"serie"},
               [](QWidget* desk, const ParametriSchermo& p) -> QWidget* { return new Risultati(Parametro<QString>(p, "serie"), desk); });
    // titled by its heading: the competition and the round
    r.registraIntestazione(QStringLiteral("Risultati"), &Risultati::TitoloVerde);
    r.registra(QStringLiteral("ClassificaOld"), QStringLiteral("Classifica"), RegistroSchermi::Di<ClassificaOld>());
    // titled by its heading: the competition and its group
    r.registraIntestazione(QStringLiteral("ClassificaOld"), &ClassificaOld::TitoloVerde);
    CollegaGaraLive();
}

}  // namespace corvana
