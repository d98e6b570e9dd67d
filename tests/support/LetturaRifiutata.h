#pragma once
// A read the database refuses, as a damaged disk refuses it but aimed at
// some rows of one table: a temporary view of the same name stands in front
// of the table, and a statement that reads one of its rows where `quando`
// holds (every row when not given) fails with the engine's own error. What
// writes the table, or reads it by rowid, fails too: take the refusal away
// (AmmettiLettura) before the game goes on. It lasts as long as the
// connection, or until the transaction it was made in is rolled back.
#include "platform/db/Database.h"

#include <QString>

namespace corvana::test {

inline void RifiutaLettura(Database& db, const QString& tabella, const QString& quando = {}) {
    // abs() of the smallest integer overflows: an error as the row is read,
    // never while the statement is prepared.
    db.exec(QStringLiteral("CREATE TEMP VIEW \"%1\" AS SELECT * FROM main.\"%1\" WHERE CASE WHEN %2 THEN "
                           "abs(-9223372036854775807 - 1 + 0 * rowid) ELSE 1 END")
                .arg(tabella, quando.isEmpty() ? QStringLiteral("1") : quando));
}

inline void AmmettiLettura(Database& db, const QString& tabella) {
    db.exec(QStringLiteral("DROP VIEW IF EXISTS temp.\"%1\"").arg(tabella));
}

}  // namespace corvana::test
