#include "frame/screens/Schermi.h"

#include "core/Agganci.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "frame/Ricostruzione.h"
#include "platform/base/Casuale.h"
#include "platform/db/Conferme.h"
#include "platform/db/Database.h"

namespace corvana {

// The screens' factories are wiring, registered at start, and the desk
// follows its frame: no reset.
RegistroSchermi& RegistroSchermi::istanza() {
    static RegistroSchermi r;
    return r;
}

QWidget* RegistroSchermi::crea(const QString& nome, const ParametriSchermo& p) {
    const auto it = fabbriche_.constFind(nome);
    if (it == fabbriche_.constEnd()) return nullptr;
    const SchermoInApertura apertura(nome, chiavi_, p);
    if (uniche_.contains(nome) && desk_)
        for (QWidget* aperta : desk_->findChildren<QWidget*>(nome, Qt::FindDirectChildrenOnly))
            if (aperta->isVisible()) {
                aperta->raise();
                return aperta;
            }
    QWidget* w = (*it)(desk_, p);
    if (w) {
        w->setObjectName(nome);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        w->raise();
    }
    return w;
}

void RegistroSchermi::apri(const QString& nome, const ParametriSchermo& p) {
    // what the game shows next comes after the summary of the user's match
    ChiamaAggancio("attendiRiepilogoGara", agganciFrame().attendiRiepilogoGara);
    if (aggiornaPannelli_ && nome == QLatin1String("AggiornaPannelli")) {
        aggiornaPannelli_();
        return;
    }
    // A screen not on screen yet runs as the autopilot runs it (its Continue).
    if (!fabbriche_.contains(nome)) {
        autopilota().apri(nome, p);
        return;
    }
    crea(nome, p);
}

void ApriSchermo(const QString& nome, const ParametriSchermo& p) { PortaSch().apri(nome, p); }

bool SchermoDisponibile(const QString& nome) { return RegistroSchermi::istanza().esiste(nome); }

void LasciaSchermo(QWidget* schermo, bool& chiuso, const QString& poi, const ParametriSchermo& p) {
    if (chiuso) return;
    chiuso = true;
    schermo->close();
    ApriSchermo(poi, p);
}

bool EseguiAzione(const std::function<void()>& azione, const QString& titolo) {
    // A piece of work (or part of the click's, when the click holds the
    // mark): nothing written, nothing drawn.
    const Tentativo tentativo;
    const unsigned long conferme = ConfermeCarriera();
    try {
        azione();
        return true;
    } catch (const std::exception& e) {
        RipristinaEstrazioni();
        // The season end the action went on with stopped on the way: what it
        // did before the step that failed stays done.
        if (FineStagioneFermata()) MostraFineStagioneFermata(e);
        // Part of the click stays written (a day committed, then what shows
        // it failed): the reason alone, which says nothing saved was lost.
        else if (ConfermeCarriera() != conferme) MostraErrore(QStringLiteral("%1"), e, titolo);
        else MostraErrore(QStringLiteral("Operazione non riuscita, nulla è stato modificato: %1"), e, titolo);
        return false;
    }
}

}  // namespace corvana
