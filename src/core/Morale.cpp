/*
 * Stores each player's strength as a MORALE settings row and later compares his current strength
 * with that stored reference to give a trend sign. CreaMorale writes the rows in one transaction,
 * either for one player or, after deleting every MORALE row, for the whole squad of the user's
 * club. CalcolaMoraleGiocatore reads the earliest stored row and creates it on demand when it is
 * missing.
 */
#include "core/Morale.h"
#include "core/Contesto.h"
#include "core/Impostazioni.h"
#include "core/Letture.h"

#include <utility>
#include <vector>

namespace corvana {

namespace {

void aggiungiRighe(const QString& condizione, const Parametri& p) {
    // The ids and strengths are collected first, and the cursor is gone at the end of the inner
    // block, before any AggiungiImpostazione call writes to the same database.
    std::vector<std::pair<long long, double>> righe;
    {
        Cursore c = DbSav().query(QStringLiteral("SELECT Id, Forza FROM %1 WHERE %2 ORDER BY Id").arg(TabGiocatori(), condizione), p);
        while (c.next()) righe.emplace_back(static_cast<long long>(c.valore(0).toLong()), c.valore(1).toDouble());
    }
    for (const auto& [id, forza] : righe) AggiungiImpostazione(QStringLiteral("MORALE"), QString::number(id), TestoNumero(forza));
}

Valore riferimento(int id) {
    return DbSav().scalar(
        QStringLiteral("SELECT Formula FROM %1 WHERE Chiave = 'MORALE' AND Valore = ? ORDER BY rowid LIMIT 1").arg(TabImpostazioni()),
        {QString::number(id)});
}

}  // namespace

void CreaMorale(int idGiocatore) {
    Database& db = DbSav();
    Transazione t(db);
    if (idGiocatore != 0) {
        aggiungiRighe(QStringLiteral("Id = ?"), {idGiocatore});
    } else {
        // Every MORALE row goes, including rows written for single players, before the squad's
        // rows are written anew.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'MORALE'").arg(TabImpostazioni()));
        aggiungiRighe(QStringLiteral("Squadra = ?"), {ctx().IdSquadraUtente});
    }
    t.conferma();
}

QString CalcolaMoraleGiocatore(int id) {
    Valore r = riferimento(id);
    if (r.isEmpty()) {
        CreaMorale(id);
        r = riferimento(id);
        if (r.isEmpty()) return QStringLiteral("=");  // no such player: no trend
    }
    const double rif = r.toDouble();
    const double forza = LeggiForzaGiocatore(id).toDouble();
    // Both ends of the level band count as level, whatever the rounding of the products.
    constexpr double kMargine = 1e-9;
    // With a reference of 100, a strength of 100.8 gives "+" because it is above 100.7. A strength
    // of 99.4 gives "-" because 99.4 × 1.005 = 99.897, below 100. Strengths of 100.5 and 99.6 give
    // "=".
    if (forza - rif * 1.007 > kMargine) return QStringLiteral("+");
    if (rif - forza * 1.005 > kMargine) return QStringLiteral("-");
    return QStringLiteral("=");
}

}  // namespace corvana
