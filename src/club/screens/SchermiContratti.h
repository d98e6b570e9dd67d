#pragma once
// The season's contract screens of the club (technical sponsor, sponsors,
// TV rights), registered by name.
class QLabel;
class QRect;
class QString;
class QWidget;

namespace corvana {

void RegistraSchermiContratti();

// Where a signed contract leads: the finance ledger when it is in the game,
// otherwise the rebuilt desk.
QString DopoIlContratto();

// A light caption of the contract screens.
QLabel* EtichettaContratti(QWidget* padre, const QString& testo, const QRect& r, const char* nome = nullptr);
// An amount (thousands of euro) as the contract screens show it: in euro,
// "#,##0", with `suffisso` after the figure.
QString ImportoContratto(double migliaia, const QString& suffisso);

}  // namespace corvana
