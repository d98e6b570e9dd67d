#include "platform/ui/Modale.h"
#include "platform/base/Interruzione.h"
#include "platform/base/Stato.h"

#include <QCoreApplication>
#include <QDialog>
#include <utility>

namespace corvana {

namespace {
bool uscita = false;
const AzzeraStato azzeraUscita(
    "uscitaRichiesta", [] { uscita = false; }, [] { uscita = true; },
    [] { return ConfrontaParti({"uscita"}, std::tie(uscita), std::tuple(false)); });

// A modal window of an action while it waits, and the error that ended it.
struct Attesa;
// The innermost one: it follows the calls of EseguiModale, set and put back
// by each, so it needs no reset.
Attesa* attesa = nullptr;

struct Attesa {
    explicit Attesa(QDialog& f) : finestra(f), esterna(std::exchange(attesa, this)) {}
    ~Attesa() { attesa = esterna; }
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;
    QDialog& finestra;
    Attesa* const esterna;  // the window waiting under it
    std::exception_ptr errore;
};
}  // namespace

void RichiediUscita(int codice) {
    uscita = true;
    QCoreApplication::exit(codice);
}

bool UscitaRichiesta() { return uscita; }

int EseguiModale(QDialog& finestra) {
    if (uscita) throw Interruzione{};
    std::exception_ptr errore;
    int esito = 0;
    {
        Attesa questa(finestra);
        esito = finestra.exec();
        errore = questa.errore;
    }
    if (errore) {
        finestra.hide();
        std::rethrow_exception(errore);
    }
    // A window closed through its buttons is hidden; one still showing was
    // left by an event loop told to end.
    if (uscita || finestra.isVisible()) {
        finestra.hide();
        throw Interruzione{};
    }
    return esito;
}

bool RiportaAllAzione(std::exception_ptr errore) {
    if (!attesa) return false;
    // The first error ends the wait; what follows it before the window is
    // gone comes from the same failure.
    if (!attesa->errore) attesa->errore = std::move(errore);
    // hidden, the window leaves its event loop
    attesa->finestra.hide();
    return true;
}

}  // namespace corvana
