/*
 * Sets up the technical sponsor screen on SceltaOfferta with a background, two column titles, a
 * note about how wins are counted, a button picture and FirmaTecnico as the signing action. The
 * constructor then shows the season's offers.
 */
#include "club/screens/Tecnico.h"

#include "club/ContrattiStagione.h"
#include "club/screens/SchermiContratti.h"

namespace corvana {

Tecnico::Tecnico(QWidget* parent)
    : SceltaOfferta(parent, QStringLiteral("Graphics\\Form\\Tecnico.gif"),
                    {QStringLiteral("Contratto stagionale"), QStringLiteral("Premio vittoria")},
                    QStringLiteral("Nel conteggio delle gare vinte sono escluse le partite amichevoli"),
                    QStringLiteral("GRAPHICS\\BUTTON\\Tecnico_Giu.gif"), [](int offerta) { FirmaTecnico(offerta); }) {
    std::vector<std::vector<double>> importi;
    int scelta = 0;
    bool firmato = false;
    // The offer flagged scelto marks the screen as signed and becomes the choice shown. With none
    // flagged, offer 0 is shown unsigned; if more than one is flagged, the last one wins.
    for (const OffertaTecnico& o : OfferteTecnico()) {
        if (o.scelto) {
            scelta = static_cast<int>(importi.size());
            firmato = true;
        }
        importi.push_back({o.contratto, o.vittoria});
    }
    Mostra(importi, scelta, firmato);
}

}  // namespace corvana
