#pragma once
// The season's contract screens of the club (technical sponsor, sponsors,
// TV rights), registered by name. The first opening of a season draws a
// screen's offers, written before the screen is made: an opening that cannot
// be written is told under the screen's title and no screen opens.
#include <QString>

class QLabel;
class QRect;
class QWidget;

namespace corvana {

void RegistraSchermiContratti();

// The screens' titles, over what they tell: their headings.
inline const QString kTitoloTecnico = QStringLiteral("Sponsor tecnico");
inline const QString kTitoloSponsor = QStringLiteral("Sponsor");
inline const QString kTitoloTV = QStringLiteral("Diritti televisivi");

// Where a signed contract leads: the finance ledger when it is in the game,
// otherwise the rebuilt desk.
QString DopoIlContratto();

// A light caption of the contract screens.
QLabel* EtichettaContratti(QWidget* padre, const QString& testo, const QRect& r, const char* nome = nullptr);
// An amount (thousands of euro) as the contract screens show it: in euro,
// "#,##0", with `suffisso` after the figure.
QString ImportoContratto(double migliaia, const QString& suffisso);

}  // namespace corvana
