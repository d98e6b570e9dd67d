#include "core/Agganci.h"

#include "core/Messaggi.h"
#include "platform/base/Diagnostica.h"

#include <QString>

namespace corvana {

void AggancioMancante(const char* nome) {
    qCCritical(logCollegamenti).noquote() << "Passo del gioco non collegato:" << nome << "(CollegaLogicaGioco non chiamata?)";
    MostraMessaggio(
        QStringLiteral("Errore interno: il passo \"%1\" del gioco non è collegato e non è stato eseguito.").arg(QLatin1String(nome)),
        QStringLiteral("att"), QStringLiteral("Corvana"));
}

}  // namespace corvana
