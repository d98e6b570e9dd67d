#pragma once
// The autopilot: the person at the keyboard when there is no window. It
// records every message, answers yes/no questions by a policy, and for a
// screen runs what that screen's Continue would run (handlers registered by
// the subsystems that own the screens).
#include "core/Porte.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <functional>

namespace corvana {

class AzzeraStato;

struct MessaggioRegistrato {
    QString testo, tipo, titolo;
};

struct SchermoRegistrato {
    QString nome;
    ParametriSchermo parametri;
};

class Autopilota final : public PortaMessaggi, public PortaSchermi, public PortaProgresso {
public:
    using Politica = std::function<QString(const MessaggioRegistrato&)>;
    using Gestore = std::function<void(const ParametriSchermo&)>;

    void mostra(const QString& testo, const QString& tipo, const QString& titolo) override;
    void apri(const QString& nome, const ParametriSchermo& parametri) override;
    void inizio(const QString&, const QString&) override {}
    void avanzamento(int, int, const QString&) override {}
    void fine(const QString&) override {}

    // Answer to yes/no questions ("SI" or "NO"); the default says yes.
    void impostaPolitica(Politica p) { politica_ = std::move(p); }
    void impostaRisposta(const QString& siNo);
    // What to run when the logic opens the named screen.
    void registraSchermo(const QString& nome, Gestore g) { gestori_.insert(nome, std::move(g)); }
    // A handler that reads the screen's parameters names them, as the
    // screen does: opening it with another name is reported.
    void registraSchermo(const QString& nome, QStringList chiavi, Gestore g) {
        chiavi_.insert(nome, std::move(chiavi));
        registraSchermo(nome, std::move(g));
    }

    const QList<MessaggioRegistrato>& messaggi() const { return messaggi_; }
    const QList<SchermoRegistrato>& schermi() const { return schermi_; }
    void svuota() {
        messaggi_.clear();
        schermi_.clear();
    }

private:
    Politica politica_;
    // The handlers and their keys: the game's, set by the wiring
    // (CollegaLogicaGioco() and the steps that open a screen), or a test's.
    // The one reset drops them with the policy and the records, as a new
    // process has none; the wiring that follows it sets the game's again.
    QHash<QString, Gestore> gestori_;
    QHash<QString, QStringList> chiavi_;
    QList<MessaggioRegistrato> messaggi_;
    QList<SchermoRegistrato> schermi_;
    static const AzzeraStato azzeramento_;
};

// The process-wide autopilot, used by every port nobody else has set.
Autopilota& autopilota();

}  // namespace corvana
