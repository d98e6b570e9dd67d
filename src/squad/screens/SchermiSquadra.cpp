#include "squad/screens/SchermiSquadra.h"

#include "frame/screens/Schermi.h"
#include "squad/screens/Infortuni.h"
#include "squad/screens/Numeri.h"
#include "squad/screens/Rosa.h"
#include "squad/screens/Schemi.h"

namespace corvana {

void RegistraSchermiSquadra() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registra(QStringLiteral("Rosa"), Rosa::Intestazione(false), {"ModoRosa"}, [](QWidget* desk, const ParametriSchermo& p) -> QWidget* {
        // Back from the screens it stood behind: the same view, the roster reloaded.
        if (desk)
            if (auto* aperta = desk->findChild<Rosa*>(QStringLiteral("Rosa"), Qt::FindDirectChildrenOnly)) {
                Q_EMIT aperta->txtRosa();
                return aperta;
            }
        return new Rosa(Parametro<int>(p, "ModoRosa"), desk);
    });
    // titled by its heading, the user's squad or the opponent's; until it
    // reads, by the view asked for (the opponent's view shows the user's
    // squad on a day with no match, as its heading then says)
    r.registraIntestazione(QStringLiteral("Rosa"), &Rosa::Titolo,
                           [](const ParametriSchermo& p) { return Rosa::Intestazione(Parametro<int>(p, "ModoRosa") != 0); });
    r.registra(QStringLiteral("Numeri"), QStringLiteral("Numeri di maglia"), RegistroSchermi::Di<Numeri>());
    r.registra(QStringLiteral("Infortuni"), QStringLiteral("Infermeria"), RegistroSchermi::Di<Infortuni>());
    r.registra(QStringLiteral("Schemi"), QStringLiteral("Schemi ed allenamenti"), RegistroSchermi::Di<Schemi>());
}

}  // namespace corvana
