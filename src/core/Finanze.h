#pragma once
// The club's money: every movement of the user's club is booked in the
// career's ledger Finanze_ and added to the club's Soldi, together.
#include <QString>

namespace corvana {

// Books `importo` (thousands of euro; income positive, expense negative)
// under the label `tipo` ("Biglietti", "Multe", …) and adds it to Soldi of
// the club ctx().IdSquadraUtente. The ledger row and the money change are
// written in one transaction: when either fails, neither stays (ErroreDb).
// An amount that is not a finite number is refused (reported on stderr):
// nothing is booked and the money is left as it was. Whoever shows the
// money is told after every booking (AvvisaPresente), so that the figure
// follows at once, whatever screen is open.
void RegistraMovimento(const QString& tipo, double importo);

}  // namespace corvana
