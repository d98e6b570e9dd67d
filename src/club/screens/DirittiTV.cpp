#include "club/screens/DirittiTV.h"

#include "club/ContrattiStagione.h"
#include "club/screens/SchermiContratti.h"

namespace corvana {

DirittiTV::DirittiTV(QWidget* parent)
    : SceltaOfferta(
          parent, QStringLiteral("Graphics\\Form\\DirittiTV.gif"),
          {QStringLiteral("Campionato"), QStringLiteral("Coppa Italia"), QStringLiteral("Play Off"), QStringLiteral("Coppe Europee")},
          QStringLiteral("Importo liquidato per ogni partita giocata e trasmessa"), QStringLiteral("GRAPHICS\\BUTTON\\Tv_Giu.gif"),
          [](int offerta) { FirmaTV(offerta); }) {
    std::vector<std::vector<double>> importi;
    // Continue signs the second offer, unless one is signed or clicked; only
    // a signed offer, or the one the player clicks, is drawn as chosen.
    int scelta = 1;
    bool firmata = false;
    for (const OffertaTV& o : OfferteTV()) {
        if (o.scelto) {
            scelta = static_cast<int>(importi.size());
            firmata = true;
        }
        importi.push_back({o.campionato, o.italia, o.playoff, o.coppe});
    }
    Mostra(importi, scelta, false, firmata);
}

}  // namespace corvana
