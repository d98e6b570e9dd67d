#include "core/Parametri.h"
#include "core/Messaggi.h"
#include "platform/base/Diagnostica.h"

namespace corvana {

namespace {
void segnala(const QString& testo) {
    qCCritical(logSchermi).noquote() << testo;
    MostraMessaggio(QStringLiteral("Errore interno: ") + testo, QStringLiteral("att"), QStringLiteral("Corvana"));
}
}  // namespace

void ParametroErrato(const char* chiave, const QVariant& valore) {
    segnala(QStringLiteral("il parametro \"%1\" vale \"%2\", di un tipo inatteso.").arg(QLatin1String(chiave), valore.toString()));
}

void ControllaParametri(const QString& nome, const QStringList& chiavi, const ParametriSchermo& p) {
    for (auto k = p.constKeyValueBegin(); k != p.constKeyValueEnd(); ++k)
        if (!chiavi.contains(k->first)) segnala(QStringLiteral("la schermata %1 non ha il parametro \"%2\".").arg(nome, k->first));
}

}  // namespace corvana
