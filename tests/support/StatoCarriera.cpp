/*
 * Fingerprints a save database and checks league standings against played games. ImpronteTabelle
 * hashes each user table into a map keyed by the upper-case table name. ImprontaSalvataggio folds
 * that map into one hash. TabelleDiverse names the keys whose hashes differ between two maps.
 * ImpronteRicordate caches the map per connection and reads it again only when SQLite's change
 * counters move. DifferenzeClassifica recomputes each league club's counters with SQL subqueries
 * over the calendar and reports the first mismatch.
 */
#include "support/StatoCarriera.h"

#include "core/Contesto.h"
#include "league/Classifica.h"
#include "platform/db/Database.h"

#include <QCryptographicHash>
#include <algorithm>
#include <sqlcipher/sqlite3.h>
#include <vector>

namespace corvana::test {

QMap<QString, QByteArray> ImpronteTabelle(Database& db, Righe ordine) {
    QStringList tabelle;
    {
        // Internal sqlite_ tables are left out, and names come sorted, so the map is built in a
        // fixed order.
        Cursore c =
            db.query(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name"));
        while (c.next()) tabelle << c.valore(0).toString();
    }
    QMap<QString, QByteArray> r;
    for (const QString& t : tabelle) {
        std::vector<QByteArray> righe;
        Cursore c = db.query(QStringLiteral("SELECT * FROM main.\"%1\"%2")
                                 .arg(t, ordine == Righe::InOrdine ? QStringLiteral(" ORDER BY rowid") : QString()));
        // In UTENTI the SALVA column is skipped, so saving again at another time does not change
        // the fingerprint.
        const bool utenti = t.compare(QLatin1String("UTENTI"), Qt::CaseInsensitive) == 0;
        const bool impostazioni = t.startsWith(QLatin1String("Tab_"), Qt::CaseInsensitive);
        while (c.next()) {
            // Any Tab_ table row whose Chiave is ARBITRO is skipped whole. Such a table must have
            // a Chiave column.
            if (impostazioni && c[QStringLiteral("Chiave")].toString() == QLatin1String("ARBITRO")) continue;
            QCryptographicHash riga(QCryptographicHash::Sha256);
            for (int k = 0; k < c.colonne(); ++k) {
                if (utenti && c.nomeColonna(k).compare(QLatin1String("SALVA"), Qt::CaseInsensitive) == 0) continue;
                const Valore v = c.valore(k);
                // The value's type is hashed before its text, so the whole 3 and the real 3.0 or
                // the text "3" give different rows.
                riga.addData(QByteArray::number(static_cast<int>(v.tipo())));
                riga.addData(v.toString().toUtf8());
                // A 0x1F separator ends each column, so the columns "ab","c" and "a","bc" hash
                // differently.
                riga.addData(QByteArrayView("\x1f", 1));
            }
            righe.push_back(riga.result());
        }
        // For a set, the row hashes are sorted, so rows written in another order give the same
        // table hash.
        if (ordine == Righe::Insieme) std::sort(righe.begin(), righe.end());
        QCryptographicHash tabella(QCryptographicHash::Sha256);
        for (const QByteArray& x : righe) tabella.addData(x);
        r.insert(t.toUpper(), tabella.result().toHex());
    }
    return r;
}

QMap<QString, QByteArray> ImpronteRicordate::leggi(Database& db) {
    const QString segno = QStringLiteral("%1 %2 %3")
                              .arg(sqlite3_total_changes(db.handle()))
                              .arg(db.scalar(QStringLiteral("PRAGMA main.schema_version")).toLong())
                              .arg(db.scalar(QStringLiteral("PRAGMA main.data_version")).toLong());
    // The signature joins the connection's total row changes, the schema version and the data
    // version, which moves on commits by other connections. If either the connection or that text
    // differs from the last reading, every table is hashed again.
    if (db.handle() != connessione_ || segno != segno_) {
        ultime_ = ImpronteTabelle(db);
        connessione_ = db.handle();
        segno_ = segno;
    }
    return ultime_;
}

std::string TabelleDiverse(const QMap<QString, QByteArray>& a, const QMap<QString, QByteArray>& b) {
    QStringList r;
    // Takes the union of both key lists. A table present on one side only gets an empty value on
    // the other, so it is listed.
    QStringList nomi = a.keys() + b.keys();
    nomi.removeDuplicates();
    for (const QString& t : nomi)
        if (a.value(t) != b.value(t)) r << t;
    return r.join(u' ').toStdString();
}

QByteArray ImprontaSalvataggio(Database& db) {
    QCryptographicHash tutto(QCryptographicHash::Sha256);
    const QMap<QString, QByteArray> tabelle = ImpronteTabelle(db);
    // QMap iterates in key order, and each table name is hashed before its content. Moving content
    // between two tables therefore changes the result.
    for (auto it = tabelle.cbegin(); it != tabelle.cend(); ++it) {
        tutto.addData(it.key().toUtf8());
        tutto.addData(it.value());
    }
    return tutto.result().toHex();
}

QString DifferenzeClassifica(Database& db, int slot) {
    const QString sq = TabSquadre(slot);
    const QString cal = TabCalendario(slot);
    const QString gironi = QStringLiteral("'") + GironiCampionato().join(QStringLiteral("','")) + u'\'';
    // Only calendar rows with a nonzero PF in the league groups count. A draw adds to neither wins
    // nor losses.
    const QString partite = QStringLiteral("FROM %1 c WHERE c.PF <> 0 AND c.Serie IN (%2) AND ").arg(cal, gironi);
    const auto somma = [&](const char* espr, const char* lato) {
        return QStringLiteral("(SELECT IFNULL(SUM(%1), 0) %2 c.%3 = s.Id)").arg(QLatin1String(espr), partite, QLatin1String(lato));
    };
    // Columns 2 to 9 hold the stored counters and columns 10 to 17 the sums, in the same order.
    // For example, Vinte is compared with home rows where PF > PS, and PFF with the sum of PS over
    // away rows.
    Cursore c = db.query(QStringLiteral("SELECT s.Id, s.Serie, s.Vinte, s.VinteF, s.Perse, s.PERSEF, s.PF, s.PFF, s.PS, s.PSF, "
                                        "%1, %2, %3, %4, %5, %6, %7, %8 FROM %9 s WHERE s.Serie IN (%10) ORDER BY s.Id")
                             .arg(somma("c.PF > c.PS", "Casa"), somma("c.PS > c.PF", "Ospiti"), somma("c.PS > c.PF", "Casa"),
                                  somma("c.PF > c.PS", "Ospiti"), somma("c.PF", "Casa"), somma("c.PS", "Ospiti"), somma("c.PS", "Casa"),
                                  somma("c.PF", "Ospiti"))
                             .arg(sq, gironi));
    static const char* nomi[] = {"Vinte", "VinteF", "Perse", "PERSEF", "PF", "PFF", "PS", "PSF"};
    while (c.next()) {
        for (int k = 0; k < 8; ++k) {
            // Both sides are compared as doubles. The first club and counter that differ are
            // returned, so later mismatches stay unreported.
            const double tenuto = c.valore(2 + k).toDouble(), giocato = c.valore(10 + k).toDouble();
            if (tenuto != giocato)
                return QStringLiteral("squadra %1 (%2): %3 = %4, le partite giocate danno %5")
                    .arg(c.valore(0).toInt())
                    .arg(c.valore(1).toString(), QLatin1String(nomi[k]))
                    .arg(tenuto)
                    .arg(giocato);
        }
    }
    return {};
}

}  // namespace corvana::test
