/*
 * Builds the ledger view from the finance table: the club's money, the per-type sums of each side,
 * and the three totals. Each query selects its side by the sign of Importo.
 */
#include "club/SituazioneAnnuale.h"

#include "core/Contesto.h"

namespace corvana {

namespace {

std::vector<VoceBilancio> voci(const QString& condizione, double segno) {
    std::vector<VoceBilancio> r;
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Tipo, SUM(Importo) FROM %1 WHERE %2 GROUP BY Tipo ORDER BY Tipo").arg(TabFinanze(), condizione));
    while (c.next()) r.push_back({c.valore(0).toString(), segno * c.valore(1).toDouble()});
    return r;
}

std::optional<double> somma(const QString& condizione, double segno) {
    const Valore v = DbSav().scalar(QStringLiteral("SELECT SUM(Importo) FROM %1 WHERE %2").arg(TabFinanze(), condizione));
    // SUM over no matching rows yields SQL NULL, which is read here as no total.
    if (v.vuoto()) return std::nullopt;
    return segno * v.toDouble();
}

}  // namespace

SituazioneAnnuale CaricaSituazioneAnnuale() {
    SituazioneAnnuale s;
    s.soldi = DbSav().scalar(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(TabSquadre()), {ctx().IdSquadraUtente}).toDouble();
    s.entrate = voci(QStringLiteral("Importo > 0"), 1);
    s.uscite = voci(QStringLiteral("Importo < 0"), -1);
    s.totaleEntrate = somma(QStringLiteral("Importo > 0"), 1);
    s.totaleUscite = somma(QStringLiteral("Importo < 0"), -1);
    // The condition "1" matches every row, giving the net result.
    s.saldo = somma(QStringLiteral("1"), 1);
    return s;
}

}  // namespace corvana
