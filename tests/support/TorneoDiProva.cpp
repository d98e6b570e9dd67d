/*
 * Sets up a new test career that is due a national tournament and then plays it through.
 * AvviaTorneoDiProva inserts the tournament row into the base table and clears the base's 2007
 * winners. It runs the caller's hook, answers the offer through the autopilot, and starts the
 * tournament. GiocaTorneo then moves day by day, rebuilding the panels before each day and once at
 * the end.
 */
#include "support/TorneoDiProva.h"

#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "nationals/AvvioTorneo.h"
#include "nationals/TorneoNazionale.h"
#include "support/CarrieraDiProva.h"

namespace corvana::test {

int AvviaTorneoDiProva(const OpzioniTorneo& o) {
    const int club = AvviaCarrieraDiProva(o.italia ? "A" : "C1A", o.seme);
    Database& db = DbSav();
    db.exec(QStringLiteral("INSERT INTO base.Tab_Base (Chiave, Valore, Formula) VALUES ('NAZIO', '2007', ?)"), {o.formula});
    // The base's roll of honour already holds the template summer's winners.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Serie IN ('NAEU', 'NAMO', 'NAOL') AND Anno = '2007'").arg(TabAlbo()));
    if (o.italia) db.exec(QStringLiteral("INSERT INTO %1 (Id, Serie, Anno) VALUES (4, 'X_A', '2007')").arg(TabAlbo()));
    if (o.prima) o.prima();
    // A set risposta wins, then rifiuta gives "NO", else "SI". The answer goes back to "SI" right
    // after, so later prompts are accepted.
    autopilota().impostaRisposta(o.risposta ? *o.risposta : o.rifiuta ? QStringLiteral("NO") : QStringLiteral("SI"));
    const bool avviato = AvviaTorneoNazionaleDovuto();
    autopilota().impostaRisposta(QStringLiteral("SI"));
    return avviato ? club : 0;
}

int GiocaTorneo(const std::function<bool()>& ferma) {
    int giorni = 0;
    // A limit of 30 days ends a tournament that never finishes. Without a date on the rebuilt
    // panels, the loop also stops.
    while (TorneoInCorso() && giorni < 30) {
        if (ferma && ferma()) break;
        const Pannelli p = RicostruisciPannelli();
        if (!p.dataTrovata) break;
        if (p.partita.giocaOggi) PreparaPartitaUtente();
        // Any outcome other than Giocato returns -1 at once, without the final rebuild below.
        if (ProseguiGiornata() != EsitoProsegui::Giocato) return -1;
        ++giorni;
    }
    RicostruisciPannelli();
    return giorni;
}

}  // namespace corvana::test
