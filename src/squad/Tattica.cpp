/*
 * Keeps the user's tactics in the first row, by rowid, of the career's tactics table. Both the
 * reader and the writer call assicuraRiga inside a transaction first, so a missing row is created
 * again before any read or update. Values are normalised in both directions: a go-to role outside
 * 0-4 becomes NessunTerminale, and a defence code is written only when it is one of the four.
 */
#include "squad/Tattica.h"

#include "core/Contesto.h"
#include "platform/db/Database.h"

namespace corvana {

namespace {

// The one row, recreated from the template when the career has lost it.
void assicuraRiga(Database& db) {
    // Any row at all means there is nothing to create.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(TabTattica())).isEmpty()) return;
    db.exec(QStringLiteral("INSERT INTO %1 (Offensivo, tiro3punti, difesa) SELECT ?, tiro3punti, difesa FROM base.TATTICA_BASE "
                           "ORDER BY rowid LIMIT 1")
                .arg(TabTattica()),
            {NessunTerminale});
    // If the template table gave no row, a default row is added: no three-point game, no go-to
    // role, and the first defence code.
    if (db.scalar(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(TabTattica())).isEmpty())
        db.exec(QStringLiteral("INSERT INTO %1 (Offensivo, tiro3punti, difesa) VALUES (?, 0, ?)").arg(TabTattica()),
                {NessunTerminale, QString::fromLatin1(CodiciDifesa[0])});
}

// For example, 5 or −1 becomes 99, and a stored 99 also falls through to 99.
int terminale(int valore) { return valore >= 0 && valore <= 4 ? valore : NessunTerminale; }

}  // namespace

int IndiceDifesa(const QString& codice) {
    for (size_t i = 0; i < CodiciDifesa.size(); ++i)
        if (codice == QLatin1String(CodiciDifesa[i])) return static_cast<int>(i);
    return -1;
}

Tattica CaricaTattica() {
    Database& db = DbSav();
    Transazione tr(db);
    assicuraRiga(db);
    // Confirmed before the read, so a row created again is kept even though only reading was asked
    // for.
    tr.conferma();
    Cursore c = db.query(QStringLiteral("SELECT tiro3punti, difesa, Offensivo FROM %1 ORDER BY rowid LIMIT 1").arg(TabTattica()));
    Tattica t;
    if (c.next()) {
        // A value that is not a number, or any number other than 1, reads as false.
        t.trePunti = c.valore(0).isNumero() && c.valore(0).toDouble() == 1;
        t.difesa = c.valore(1).vuoto() ? QString() : c.valore(1).toString();
        t.offensivo = c.valore(2).vuoto() ? NessunTerminale : terminale(c.valore(2).toInt());
    }
    return t;
}

void SalvaTattica(const Tattica& t) {
    Database& db = DbSav();
    Transazione tr(db);
    assicuraRiga(db);
    // This subquery picks the same first row that CaricaTattica reads.
    const QString riga = QStringLiteral("(SELECT rowid FROM %1 ORDER BY rowid LIMIT 1)").arg(TabTattica());
    db.exec(QStringLiteral("UPDATE %1 SET tiro3punti = ?, Offensivo = ? WHERE rowid = %2").arg(TabTattica(), riga),
            {t.trePunti ? 1 : 0, terminale(t.offensivo)});
    // An unknown code skips this update, so the stored defence stays as it was.
    if (IndiceDifesa(t.difesa) >= 0)
        db.exec(QStringLiteral("UPDATE %1 SET difesa = ? WHERE rowid = %2").arg(TabTattica(), riga), {t.difesa});
    tr.conferma();
}

}  // namespace corvana
