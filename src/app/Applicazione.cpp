#include "app/Applicazione.h"

#include "core/Messaggi.h"
#include "platform/base/Diagnostica.h"
#include "platform/base/Interruzione.h"
#include "platform/ui/Finestre.h"
#include "platform/ui/Modale.h"

#include <exception>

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
        // The action's transaction has rolled back; the game goes on (the
        // message logs the error's whole text).
        if (UscitaRichiesta()) {
            qCWarning(logDatabase).noquote() << QString::fromUtf8(e.what());
            return false;
        }
        try {
            MostraErrore(QStringLiteral("%1"), e, QStringLiteral("Corvana"));
        } catch (...) {}
    }
    return false;
}

}  // namespace corvana
