#include "matchday/UtenteAutomatico.h"
#include "club/ContrattiStagione.h"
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

}  // namespace corvana
