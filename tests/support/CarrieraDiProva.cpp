/*
 * Starts test careers through the game's own start path, plays them forward day by day, and closes
 * them. `avvia` resets the process state, seeds the random generator, starts the game, wires its
 * hooks and answers yes, then creates the career. `GiocaFinoA` needs a career started first.
 */
#include "support/CarrieraDiProva.h"

#include "career/Avvio.h"
#include "career/CreazioneCarriera.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/base/Casuale.h"
#include "platform/base/Stato.h"

namespace corvana::test {

namespace {
// A `squadra` of 0 takes the lowest-Id club of series `girone` from the base table. `tipo` "C" is
// career mode and "N" is free mode.
void avvia(int squadra, const char* tipo, unsigned long long seme, const char* girone) {
    ResetStato();
    ImpostaSeme(seme);
    AvviaGioco();
    CollegaLogicaGioco();
    autopilota().impostaRisposta(QStringLiteral("SI"));
    if (squadra == 0)
        squadra = DbSav()
                      .scalar(QStringLiteral("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = ? ORDER BY Id LIMIT 1"),
                              {QString::fromLatin1(girone)})
                      .toInt();
    ctx().SlotCarriera = CreaCarriera({QStringLiteral("Allenatore"), QString::number(squadra), QLatin1String(tipo), false});
    RicostruisciPannelli();
}
}  // namespace

int AvviaCarrieraDiProva(const char* girone, unsigned long long seme) {
    avvia(0, "C", seme, girone);
    return ctx().IdSquadraUtente;
}

void AvviaCarrieraLiberaDiProva(int squadra, unsigned long long seme) { avvia(squadra, "N", seme, nullptr); }

void ChiudiCarrieraDiProva() {
    ChiudiDatabase();
    ResetStato();
}

bool GiocaFinoA(const Data& fine) {
    // The cap of 400 days keeps a date that never advances from looping forever.
    for (int i = 0; i < 400 && ctx().DataCorrente < fine; ++i) {
        const Pannelli p = RicostruisciPannelli();
        // Stops when the panels find no date, or the date is already at `fine`.
        if (!p.dataTrovata || ctx().DataCorrente >= fine) break;
        if (p.partita.giocaOggi) PreparaPartitaUtente();
        if (ProseguiGiornata() != EsitoProsegui::Giocato) return false;
    }
    // Rebuilt once more so the panels reflect the last day played.
    RicostruisciPannelli();
    return true;
}

}  // namespace corvana::test
