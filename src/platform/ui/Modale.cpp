#include "platform/ui/Modale.h"
#include "platform/base/Interruzione.h"
#include "platform/base/Stato.h"

#include <QCoreApplication>
#include <QDialog>

namespace corvana {

namespace {
bool uscita = false;
const AzzeraStato azzeraUscita(
    "uscitaRichiesta", [] { uscita = false; }, [] { uscita = true; },
    [] { return ConfrontaParti({"uscita"}, std::tie(uscita), std::tuple(false)); });
}  // namespace

void RichiediUscita(int codice) {
    uscita = true;
    QCoreApplication::exit(codice);
}

bool UscitaRichiesta() { return uscita; }

int EseguiModale(QDialog& finestra) {
    if (uscita) throw Interruzione{};
    const int esito = finestra.exec();
    // A window closed through its buttons is hidden; one still showing was
    // left by an event loop told to end.
    if (uscita || finestra.isVisible()) {
        finestra.hide();
        throw Interruzione{};
    }
    return esito;
}

}  // namespace corvana
