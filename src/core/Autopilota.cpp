#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "core/Parametri.h"
#include "platform/base/Casuale.h"
#include "platform/base/Stato.h"

namespace corvana {

void Autopilota::mostra(const QString& testo, const QString& tipo, const QString& titolo) {
    const MessaggioRegistrato m{testo, tipo, titolo};
    messaggi_.append(m);
    if (MessaggioSiNo(tipo)) ctx().RispostaMsg = politica_ ? politica_(m) : QStringLiteral("SI");
}

void Autopilota::impostaRisposta(const QString& siNo) {
    politica_ = [siNo](const MessaggioRegistrato&) { return siNo; };
}

void Autopilota::apri(const QString& nome, const ParametriSchermo& parametri) {
    schermi_.append({nome, parametri});
    const SchermoInApertura apertura(nome, chiavi_, parametri);
    const auto it = gestori_.constFind(nome);
    // What the screen's Continue would run: the person's action, whose
    // draws a failure puts back.
    const Tentativo azione;
    if (it != gestori_.constEnd() && *it) (*it)(parametri);
}

Autopilota& autopilota() {
    static Autopilota a;
    return a;
}

// As a new process has it: no policy (yes to every question), no handler
// (the wiring registers the game's again), nothing recorded.
const AzzeraStato Autopilota::azzeramento_(
    "autopilota", [] { autopilota() = Autopilota{}; },
    [] {
        Autopilota& a = autopilota();
        a.impostaRisposta(QStringLiteral("NO"));
        a.registraSchermo(QStringLiteral("ProvaAzzeramento"), {"Modo"}, [](const ParametriSchermo&) {});
        a.messaggi_.append({QStringLiteral("Prova"), QStringLiteral("att"), QStringLiteral("Corvana")});
        a.schermi_.append({QStringLiteral("Rosa"), {}});
    },
    [] {
        const auto campi = [](const Autopilota& a) {
            const auto& [politica, gestori, chiavi, messaggi, schermi] = a;
            return std::tie(politica, gestori, chiavi, messaggi, schermi);
        };
        const Autopilota nuovo;
        return ConfrontaParti({"politica", "gestori", "chiavi", "messaggi", "schermi"}, campi(autopilota()), campi(nuovo));
    });

// The ports are wiring, set by the start (or a test, which puts them back):
// not state, no reset.
Porte& porte() {
    static Porte p;
    return p;
}

PortaMessaggi& PortaMsg() { return porte().messaggi ? *porte().messaggi : autopilota(); }
PortaSchermi& PortaSch() { return porte().schermi ? *porte().schermi : autopilota(); }
PortaProgresso& PortaProg() { return porte().progresso ? *porte().progresso : autopilota(); }

void AvvisaPresente() {
    if (porte().presente) porte().presente();
}

}  // namespace corvana
