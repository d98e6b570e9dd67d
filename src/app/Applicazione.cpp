#include "app/Applicazione.h"

#include "core/Messaggi.h"
#include "platform/base/Diagnostica.h"
#include "platform/base/Interruzione.h"
#include "platform/ui/Finestre.h"
#include "platform/ui/Modale.h"

namespace corvana {

Applicazione::Applicazione(int& argc, char** argv) : QApplication(argc, argv) {
    ImpostaCondottaFinestre(*this);
    // what a handler's edge catches with no action waiting is told here
    ImpostaAvvisoErrori(
        [this](const std::exception& e, const QString& titolo, bool scrittaInParte) { erroreNonCatturato(e, titolo, scrittaInParte); });
}

Applicazione::~Applicazione() { ImpostaAvvisoErrori(nullptr); }

bool Applicazione::event(QEvent* evento) {
    if (evento->type() == QEvent::Quit) {
        RichiediUscita();
        return true;
    }
    return QApplication::event(evento);
}

bool Applicazione::notify(QObject* destinatario, QEvent* evento) {
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const Interruzione&) {
        // The game is ending: the action was abandoned and rolled back.
    } catch (...) {
        // The last catch: a handler let its error out past its edge, through
        // Qt's frames. It goes where the edge would have sent it.
        const std::exception_ptr errore = std::current_exception();
        erroreOltreIlBordo(errore);
        ErroreDiUnGestore(errore, destinatario);
    }
    return false;
}

void Applicazione::erroreOltreIlBordo(const std::exception_ptr& errore) {
    try {
        std::rethrow_exception(errore);
    } catch (const std::exception& e) {
        qCWarning(logSchermi).noquote() << "Errore uscito da un gestore senza bordo:" << QString::fromUtf8(e.what());
    } catch (...) {
        qCWarning(logSchermi) << "Errore uscito da un gestore senza bordo";
    }
}

void Applicazione::erroreNonCatturato(const std::exception& e, const QString& titolo, bool scrittaInParte) {
    // What the handler began has rolled back; the game goes on (the message
    // logs the error's whole text). Told as a runner tells its failure.
    MostraFallimento(e, titolo.isEmpty() ? QStringLiteral("Corvana") : titolo, scrittaInParte);
}

}  // namespace corvana
