/*
 * Registers the three contract screens, each with the function that prepares its offers on
 * opening. It also holds the helpers these screens share: the destination after signing, a white
 * caption label and the euro format of amounts.
 */
#include "club/screens/SchermiContratti.h"

#include "club/ContrattiStagione.h"
#include "club/screens/DirittiTV.h"
#include "club/screens/Sponsor.h"
#include "club/screens/Tecnico.h"
#include "frame/screens/Schermi.h"
#include "platform/base/Formato.h"

#include <QLabel>

namespace corvana {

void RegistraSchermiContratti() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    r.registraConApertura(QStringLiteral("Tecnico"), kTitoloTecnico, PreparaOfferteTecnico, RegistroSchermi::Di<Tecnico>());
    r.registraConApertura(QStringLiteral("Sponsor"), kTitoloSponsor, PreparaOfferteSponsor, RegistroSchermi::Di<Sponsor>());
    r.registraConApertura(QStringLiteral("DirittiTV"), kTitoloTV, PreparaOfferteTV, RegistroSchermi::Di<DirittiTV>());
}

QString DopoIlContratto() {
    return SchermoDisponibile(QStringLiteral("Finanze")) ? QStringLiteral("Finanze") : QStringLiteral("AggiornaPannelli");
}

QLabel* EtichettaContratti(QWidget* padre, const QString& testo, const QRect& r, const char* nome) {
    auto* l = new QLabel(testo, padre);
    // Only a given name is set; SceltaOfferta passes "Label1" for its note.
    if (nome) l->setObjectName(QLatin1String(nome));
    l->setGeometry(r);
    l->setStyleSheet(QStringLiteral("color: white;"));
    return l;
}

// Amounts are held in thousands, so 12.5 is formatted as 12500 before the suffix is added.
QString ImportoContratto(double migliaia, const QString& suffisso) { return FormatoNumero(migliaia * 1000) + suffisso; }

}  // namespace corvana
