/*
 * Closes a season in steps the caller runs in order and builds the summary screen from what those
 * steps stored. The first step stores the final Serie A order, which the honours, ranking-points
 * and sponsor steps and the summary reader all take back through LeggiOrdineFinale, so it must run
 * before them. The summary is rebuilt only from stored rows, so reading it changes nothing.
 */
#include "season/RiepilogoStagione.h"

#include "aftermath/Vincitore.h"
#include "club/ContrattiStagione.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/News.h"
#include "cups/PremiStagione.h"
#include "platform/base/Formato.h"
#include "platform/db/Database.h"
#include "season/OrdineFinale.h"
#include "season/PostiEuropei.h"

#include <cmath>

namespace corvana {

namespace {

// Returns an empty entry (id 0) both for id 0 and for a club with no row in the table. The id is
// set only after a row is found, so callers can test id != 0.
SquadraRiepilogo squadra(int id) {
    SquadraRiepilogo s;
    if (id == 0) return s;
    Cursore c = DbSav().query(QStringLiteral("SELECT Squadra, Citta, Logo, Stato FROM %1 WHERE Id = ? LIMIT 1").arg(TabSquadre()), {id});
    if (!c.next()) return s;
    s.id = id;
    s.nome = c.valore(0).toString();
    s.citta = c.valore(1).toString();
    s.logo = c.valore(2).toString();
    s.stato = c.valore(3).toString();
    return s;
}

// Titles of `codice` won by the club up to the season `anno`.
int titoli(const QString& codice, int id, int anno) {
    return DbSav()
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Serie = ? AND Id = ? AND CAST(Anno AS INTEGER) <= ?").arg(TabAlbo()),
                {codice, id, anno})
        .toInt();
}

// A zero or non-finite sum records no movement and posts no news. The message appends ".000" to
// the formatted sum.
void premio(const QString& tipo, double somma, const char* motivo) {
    if (somma == 0 || !std::isfinite(somma)) return;
    RegistraMovimento(tipo, somma);
    InserisciNews(2, QStringLiteral("Incasso dagli Sponsor"),
                  QStringLiteral("Avete ricevuto ") + FormatoNumero(somma) + QStringLiteral(".000 dagli Sponsor ") + QLatin1String(motivo));
}

}  // namespace

// The awards and the standings' first eight are stored first, then the final order that every
// later step reads.
void PassoPremiEOrdineFinale(int anno) {
    RegistraPremiStagione();
    RegistraClassificaRegolare(anno);
    CalcolaOrdineFinale(anno);
    // The coaching record of a season whose Serie A play-offs were played.
    if (EsisteTabelloneA()) RegistraCarrieraAllenatore(anno);
}

void PassoPromozioni(int anno) { EseguiPromozioni(anno); }

// With no champion (the final missing or open) nothing is written. ScriviAlbo's result decides
// whether "A" is returned for the winner pop-up.
QString PassoOnori(int anno) {
    const int campione = LeggiOrdineFinale(anno)[0];
    if (campione == 0) return {};
    return ScriviAlbo(QStringLiteral("A"), QString::number(anno), campione) ? QStringLiteral("A") : QString();
}

// The order matters. Points must exist before ClassificaRanking ranks the Italian clubs. The
// foreign update counts the EUR entries, Italian ones included, to choose 5 or 4 promotions.
void PassoPostiEuropei(int anno) {
    AssegnaPuntiRanking(anno);
    AssegnaPostiEuropei(anno);
    AggiornaSquadreEstere(anno);
}

void PassoPremiSponsor(int anno) {
    Database& db = DbSav();
    const int utente = ctx().IdSquadraUtente;
    // The place after the promotions: 99 for a club just come down.
    const int posizione = db.scalar(QStringLiteral("SELECT Posizione FROM %1 WHERE Id = ?").arg(TabSquadre()), {utente}).toInt();
    premio(QStringLiteral("Sponsorizzazioni"), PremioPosizioneSponsor(posizione), "come da contratto stipulato");
    // The title premium is the sum of play_inc over the chosen sponsors, paid only to the
    // champion.
    if (LeggiOrdineFinale(anno)[0] == utente) {
        const double titolo = db.scalar(QStringLiteral("SELECT SUM(play_inc) FROM %1 WHERE Scelto = 1").arg(TabSponsor())).toDouble();
        premio(QStringLiteral("Premi Sponsor"), titolo, "per la vittoria in Campionato");
    }
}

RiepilogoStagione LeggiRiepilogoStagione(int anno) {
    RiepilogoStagione r;
    r.anno = anno;
    r.ordineFinale = LeggiOrdineFinale(anno);
    r.campione = squadra(r.ordineFinale[0]);
    // This title and the earlier ones.
    if (r.campione.id != 0) r.scudetti = 1 + titoli(QStringLiteral("A"), r.campione.id, anno - 1);

    const std::vector<int> europa = LeggiPostiEuropei(anno);
    const std::vector<PuntiRanking> classifica = ClassificaRanking(anno);
    // Empty places and clubs missing from the ranking keep 0 points.
    for (size_t i = 0; i < r.europa.size(); ++i) {
        r.europa[i].squadra = squadra(europa[i]);
        for (const PuntiRanking& p : classifica)
            if (p.squadra == europa[i]) r.europa[i].punti = p.punti;
    }

    const std::array<int, kPostiMovimento> movimenti = LeggiMovimenti(anno);
    for (size_t i = 0; i < movimenti.size(); ++i) r.movimenti[i] = squadra(movimenti[i]);

    static const std::array<const char*, 6> onori{"CI", "SUP", "F4", "CB", "EUR", "ULE"};
    for (size_t i = 0; i < onori.size(); ++i) {
        OnoreRiepilogo& o = r.onori[i];
        o.codice = QLatin1String(onori[i]);
        // Each honour's year is shifted by its own offset, and its title count runs up to that
        // year.
        o.anno = anno - ScartoAnnoAlbo(o.codice);
        const Valore id =
            DbSav().scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? AND Anno = ? ORDER BY rowid LIMIT 1").arg(TabAlbo()),
                           {o.codice, QString::number(o.anno)});
        // With no roll row, the box keeps its code and year but names no winner.
        if (id.vuoto()) continue;
        o.squadra = squadra(id.toInt());
        if (o.squadra.id != 0) o.titoli = titoli(o.codice, o.squadra.id, o.anno);
    }
    return r;
}

}  // namespace corvana
