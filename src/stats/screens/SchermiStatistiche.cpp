#include "stats/screens/SchermiStatistiche.h"

#include "frame/screens/Schermi.h"
#include "stats/screens/DatiGioc.h"
#include "stats/screens/DatiTeam.h"
#include "stats/screens/Migliori.h"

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
}

}  // namespace corvana
