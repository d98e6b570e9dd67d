#include "core/Agganci.h"

#include "core/Messaggi.h"
#include "platform/base/Diagnostica.h"

#include <QString>

namespace corvana {

void AggancioMancante(const char* nome) {
    qCCritical(logCollegamenti).noquote() << "Passo del gioco non collegato:" << nome << "(CollegaLogicaGioco non chiamata?)";
    // The message box itself waits on a hook (the summary of the user's
    // match) before it shows: that hook unset too is in the log, and the
    // box shows this report once.
    static bool inSegnalazione = false;
    if (inSegnalazione) return;
    inSegnalazione = true;
    struct Fine {
        ~Fine() { inSegnalazione = false; }
    } fine;
    MostraMessaggio(
        QStringLiteral("Errore interno: il passo \"%1\" del gioco non è collegato e non è stato eseguito.").arg(QLatin1String(nome)),
        QStringLiteral("att"), QStringLiteral("Corvana"));
}

}  // namespace corvana
