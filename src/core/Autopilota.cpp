#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "core/Parametri.h"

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
    if (it != gestori_.constEnd() && *it) (*it)(parametri);
}

Autopilota& autopilota() {
    static Autopilota a;
    return a;
}

Porte& porte() {
    static Porte p;
    return p;
}

PortaMessaggi& PortaMsg() { return porte().messaggi ? *porte().messaggi : autopilota(); }
PortaSchermi& PortaSch() { return porte().schermi ? *porte().schermi : autopilota(); }
PortaProgresso& PortaProg() { return porte().progresso ? *porte().progresso : autopilota(); }

}  // namespace corvana
