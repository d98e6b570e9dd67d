/*
 * Builds finished matches by hand and scripts the random source for the aftermath tests.
 * Estrazioni installs a queue-backed source and restores the real one when destroyed;
 * PartitaFinita sets the clubs, series and score, and Metti then fills one slot of that match's
 * table.
 */
#include "SupportoDopoGara.h"

#include "platform/base/Casuale.h"

namespace corvana::test {

Estrazioni::Estrazioni(std::initializer_list<double> valori, double dopo) : coda_(std::make_shared<std::deque<double>>(valori)) {
    auto coda = coda_;
    // The lambda keeps its own copy of the shared queue, so the installed source pops from the
    // same deque the object holds.
    ImpostaSorgente([coda, dopo]() {
        if (coda->empty()) return dopo;
        const double v = coda->front();
        coda->pop_front();
        return v;
    });
}

Estrazioni::~Estrazioni() { RipristinaSorgente(); }

Partita PartitaFinita(int casa, int ospiti, const QString& serie, double puntiCasa, double puntiOspiti) {
    Partita p;
    p.IdCasa = casa;
    p.IdOspiti = ospiti;
    p.SerieCorrente = serie;
    p.PuntiCasa = puntiCasa;
    p.PuntiOspiti = puntiOspiti;
    p.NomeSquadraCasa = QStringLiteral("Casa%1").arg(casa);
    p.NomeSquadraOspiti = QStringLiteral("Ospiti%1").arg(ospiti);
    p.PartitaFinita = true;
    return p;
}

RigaGara& Metti(Partita& p, int slot, int id, double minuti, std::optional<double> val, std::optional<double> punti, double forza) {
    RigaGara& r = p.TabellaGara[slot];
    // Clears the slot first, so a reused slot keeps nothing from an earlier player.
    r = RigaGara{};
    r.Presente = true;
    r.Id = id;
    r.NomeGiocatore = QStringLiteral("Giocatore %1 Nome").arg(id);
    r.Forza = forza;
    // The first five slots of each side start, as a match's tip-off marks them.
    const int posto = (slot - 1) % 12 + 1;
    r.PostoQuintetto = posto <= TitolariInCampo ? posto : 0;
    r.Min = minuti;
    if (val) {
        r.VAL = *val;
        // The flag marks the valuation as given, so it is not mistaken for an unset zero.
        r.valScritto = true;
    }
    if (punti) {
        r.pt = *punti;
        r.ptScritto = true;
    }
    return r;
}

}  // namespace corvana::test
