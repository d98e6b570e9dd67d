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
    r.registra(QStringLiteral("Migliori"), [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new Migliori(desk); });
    r.registra(QStringLiteral("DatiTeam"), [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
        return ApriDatiTeam(p.value(QStringLiteral("id")).toInt(), desk);
    });
    r.registra(QStringLiteral("DatiGioc"), [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
        return ApriDatiGioc(p.value(QStringLiteral("id")).toInt(), p.value(QStringLiteral("DaRinnovi")).toBool(), desk);
    });
    r.registra(QStringLiteral("Palmares"), [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new Palmares(desk); });
    r.registra(QStringLiteral("Albo"), [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new Albo(desk); });
    r.registra(QStringLiteral("AlboTop"), [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new AlboTop(desk); });
    r.registra(QStringLiteral("Carriera"), [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
        return ApriCarriera(p.value(QStringLiteral("IdGiocatoreCarriera")).toInt(), p.value(QStringLiteral("ChiamanteCarriera")).toString(), desk);
    });
}

}  // namespace corvana
