/*
 * Restores a national tournament when a career loads. RipristinaTorneoAlCaricamento takes the
 * managed side and national mode from the stored 'SQUADRA' mark and the call-up state, and
 * RiapriTorneoNazionale, called afterwards, reopens the screen the tournament waits on.
 */
#include "nationals/RipresaTorneo.h"

#include "core/Contesto.h"
#include "core/Porte.h"
#include "nationals/Convocazioni.h"
#include "nationals/TorneoNazionale.h"
#include "nationals/VisteNazionali.h"

namespace corvana {

bool RipristinaTorneoAlCaricamento() {
    const int gestita = SquadraGestita();
    if (gestita == 0) return false;
    ctx().IdSquadraUtente = gestita;
    ctx().ModalitaNazionale = !ConvocazioniInSospeso();
    return true;
}

void RiapriTorneoNazionale() {
    if (!TorneoInCorso()) return;
    if (ConvocazioniInSospeso()) {
        ApriAttesaTorneo(QStringLiteral("Convocazioni"));
    } else if (FinaleNazionaliGiocata()) {
        if (const Torneo* t = UltimoTorneo()) PortaSch().apri(QLatin1String(t->calendario), {});
    }
}

}  // namespace corvana
