/*
 * Reads and clears the pending negotiations in the market table. GiocatoriInTrattativa and
 * InTrattativa tell whether a player is tied, and TrattativeAperte shapes each row for its list.
 * CancellaTrattative removes rows together with their MERXATO rows in the settings table, and
 * AnnullaTrattativa wraps it in a transaction.
 */
#include "market/TrattativeInCorso.h"

#include "core/Contesto.h"
#include "core/Letture.h"

namespace corvana {

// A player named in several negotiations appears only once in the set.
QSet<int> GiocatoriInTrattativa() {
    QSet<int> r;
    Cursore c = DbSav().query(QStringLiteral("SELECT Giocatore1, Giocatore2 FROM %1").arg(TabMercato()));
    while (c.next()) {
        r.insert(c.valore(0).toInt());
        r.insert(c.valore(1).toInt());
    }
    r.remove(0);  // no player given in exchange
    return r;
}

bool InTrattativa(int idGiocatore) {
    return !DbSav()
                .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Giocatore1 = ? OR Giocatore2 = ? LIMIT 1").arg(TabMercato()),
                        {idGiocatore, idGiocatore})
                .isEmpty();
}

int NumeroTrattative() { return static_cast<int>(DbSav().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(TabMercato())).toLong()); }

std::vector<TrattativaAperta> TrattativeAperte() {
    struct Riga {
        int g1, g2;
        double conguaglio;
    };
    std::vector<Riga> righe;
    {
        // All rows are read before the per-row queries below open their own cursors, and rowid
        // keeps the writing order.
        Cursore c = DbSav().query(QStringLiteral("SELECT Giocatore1, Giocatore2, conguaglio FROM %1 ORDER BY rowid").arg(TabMercato()));
        while (c.next()) righe.push_back({c.valore(0).toInt(), c.valore(1).toInt(), c.valore(2).toDouble()});
    }
    const int utente = ctx().IdSquadraUtente;
    std::vector<TrattativaAperta> v;
    for (const Riga& r : righe) {
        TrattativaAperta t;
        // the target is the player who is not the user's
        const bool primoNostro = r.g1 == 0 || LeggiSquadraGiocatore(r.g1).toInt() == utente;
        t.obiettivo = primoNostro ? r.g2 : r.g1;
        t.scambio = primoNostro ? r.g1 : r.g2;
        t.conguaglio = r.conguaglio;
        Cursore c = DbSav().query(
            QStringLiteral("SELECT Cognome, Stato, Nascita, Ruolo, Eta, Forza, Squadra FROM %1 WHERE Id = ?").arg(TabGiocatori()),
            {t.obiettivo});
        // When the target no longer exists, its text stays empty and its figures stay zero.
        if (c.next()) {
            t.cognome = c.valore(0).toString();
            t.stato = c.valore(1).toString();
            t.nascita = c.valore(2).toString();
            t.ruolo = c.valore(3).toString();
            t.eta = c.valore(4).toInt();
            t.forza = c.valore(5).toDouble();
            t.squadra = LeggiNomeCompletoSquadra(c.valore(6)).toString();
        }
        if (t.scambio != 0) t.cognomeScambio = LeggiCognomeGiocatore(t.scambio).toString();
        v.push_back(t);
    }
    return v;
}

void CancellaTrattative(const QString& condizione, const Parametri& p) {
    Database& db = DbSav();
    std::vector<QString> chiavi;
    {
        // The condition text is spliced into the SQL and its placeholders are bound from p. The
        // keys, like "57_0", are built before the delete so they can still be read.
        Cursore c = db.query(QStringLiteral("SELECT Giocatore1, Giocatore2 FROM %1 WHERE %2").arg(TabMercato(), condizione), p);
        while (c.next()) chiavi.push_back(QString::number(c.valore(0).toLong()) + u'_' + QString::number(c.valore(1).toLong()));
    }
    // Opens no transaction here; the caller's applies.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(TabMercato(), condizione), p);
    for (const QString& k : chiavi)
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'MERXATO' AND Formula = ?").arg(TabImpostazioni()), {k});
}

void AnnullaTrattativa(int idGiocatore) {
    Transazione t(DbSav());
    CancellaTrattative(QStringLiteral("Giocatore1 = ? OR Giocatore2 = ?"), {idGiocatore, idGiocatore});
    t.conferma();
}

}  // namespace corvana
