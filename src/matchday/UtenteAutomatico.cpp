#include "matchday/UtenteAutomatico.h"
#include "club/ContrattiStagione.h"
#include "core/Autopilota.h"
#include "clubupdate/Collegamenti.h"
#include "core/Contesto.h"
#include "market/RispostaOfferta.h"
#include "squad/Numeri.h"

namespace corvana {

void PreparaPartitaUtente() {
    if (!ctx().ModalitaNazionale) FirmaContrattiMigliori();
    FormazioneClub(ctx().IdSquadraUtente);
    PulisciNumeriMaglia();
    NumeraAutomaticamente();
    RispondiRichiesteAperte();
}

void ImpostaUtenteAttento() {
    autopilota().impostaPolitica([](const MessaggioRegistrato& m) {
        if (m.titolo != QLatin1String("Offerta di Mercato")) return QStringLiteral("SI");
        const int rosa = DbSav()
                             .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(Tab(QStringLiteral("Giocatori_"))),
                                     {ctx().IdSquadraUtente})
                             .toInt();
        return rosa > 14 ? QStringLiteral("SI") : QStringLiteral("NO");
    });
}

}  // namespace corvana
