#include "app/Applicazione.h"

#include "core/Messaggi.h"
#include "platform/base/Diagnostica.h"
#include "platform/base/Interruzione.h"
#include "platform/ui/Finestre.h"
#include "platform/ui/Modale.h"

namespace corvana {

Applicazione::Applicazione(int& argc, char** argv) : QApplication(argc, argv) { ImpostaCondottaFinestre(*this); }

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
    } catch (const std::exception& e) {
        if (UscitaRichiesta()) {
            qCWarning(logDatabase).noquote() << QString::fromUtf8(e.what());
            return false;
        }
        // The action waiting in a modal window fails with it: the window
        // closes and the action's runner rolls it back and tells it.
        if (RiportaAllAzione(std::current_exception())) return false;
        try {
            erroreNonCatturato(e);
        } catch (...) {}
    }
    return false;
}

void Applicazione::erroreNonCatturato(const std::exception& e) {
    // The action's transaction has rolled back; the game goes on (the
    // message logs the error's whole text).
    MostraErrore(QStringLiteral("%1"), e, QStringLiteral("Corvana"));
}

}  // namespace corvana
