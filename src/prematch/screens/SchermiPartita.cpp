#include "prematch/screens/SchermiPartita.h"

#include "engine/screens/Gara.h"
#include "frame/screens/Schermi.h"
#include "league/screens/ClassificaOld.h"
#include "league/screens/Risultati.h"
#include "prematch/screens/PrePartita.h"

namespace corvana {

void RegistraSchermiPartita() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("PrePartita"), [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
        return new PrePartita(p.value(QStringLiteral("casa")).toInt(), p.value(QStringLiteral("ospiti")).toInt(),
                              p.value(QStringLiteral("serie")).toString(), desk);
    });
    r.registra(QStringLiteral("Risultati"), [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
        return new Risultati(p.value(QStringLiteral("serie")).toString(), desk);
    });
    r.registra(QStringLiteral("ClassificaOld"), [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new ClassificaOld(desk); });
    CollegaGaraLive();
}

}  // namespace corvana
