#pragma once
// A read the database refuses, as a damaged disk refuses it but aimed at
// some rows of one table: a temporary view of the same name stands in front
// of the table, and a statement that reads one of its rows where `quando`
// holds (every row when not given) fails. What writes the table, or reads it
// by rowid, fails too: take the refusal away (AmmettiLettura) before the game
// goes on. It lasts as long as the connection, or until the transaction it
// was made in is rolled back.
//
// The engine's own error (Rifiuto::Motore) fails the statement alone; so
// does Rifiuto::Contato, the same error, each statement it fails counted
// where the connection's ContaLettureRifiutate says. An error of the disk
// (Rifiuto::Disco, SQLite's I/O error as the row is read) is answered by
// SQLite as it answers a disk that fails: it ends the whole open
// transaction, the refusal's view with it.
#include "platform/db/Database.h"

#include <QString>
#include <sqlcipher/sqlite3.h>

namespace corvana::test {

enum class Rifiuto { Motore, Disco, Contato };

// Where the connection counts the statements its Rifiuto::Contato views fail
// (each fails at the first row it reads: one a statement); null takes the
// count away, once those views are gone.
inline void ContaLettureRifiutate(Database& db, int* rifiutate) {
    if (!rifiutate) {
        sqlite3_create_function_v2(db.handle(), "LetturaRifiutata", 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
        return;
    }
    sqlite3_create_function_v2(
        db.handle(), "LetturaRifiutata", 1, SQLITE_UTF8, rifiutate,
        [](sqlite3_context* c, int, sqlite3_value**) {
            ++*static_cast<int*>(sqlite3_user_data(c));
            // the words of the engine's own overflow, as Rifiuto::Motore gives it
            sqlite3_result_error(c, "integer overflow", -1);
        },
        nullptr, nullptr, nullptr);
}

// `schema`: the file whose table the view stands before (an attached one, the base).
inline void RifiutaLettura(Database& db, const QString& tabella, const QString& quando = {}, Rifiuto come = Rifiuto::Motore,
                           const QString& schema = QStringLiteral("main")) {
    // abs() of the smallest integer overflows: an error as the row is read,
    // never while the statement is prepared.
    QString errore = QStringLiteral("abs(-9223372036854775807 - 1 + 0 * rowid)");
    if (come == Rifiuto::Disco) {
        sqlite3_create_function_v2(
            db.handle(), "GuastoDelDisco", 1, SQLITE_UTF8, nullptr,
            [](sqlite3_context* c, int, sqlite3_value**) { sqlite3_result_error_code(c, SQLITE_IOERR_READ); }, nullptr, nullptr, nullptr);
        errore = QStringLiteral("GuastoDelDisco(rowid)");
    } else if (come == Rifiuto::Contato) {
        errore = QStringLiteral("LetturaRifiutata(rowid)");
    }
    db.exec(QStringLiteral("CREATE TEMP VIEW \"%1\" AS SELECT * FROM \"%4\".\"%1\" WHERE CASE WHEN %2 THEN %3 ELSE 1 END")
                .arg(tabella, quando.isEmpty() ? QStringLiteral("1") : quando, errore, schema));
}

inline void AmmettiLettura(Database& db, const QString& tabella) {
    db.exec(QStringLiteral("DROP VIEW IF EXISTS temp.\"%1\"").arg(tabella));
}

}  // namespace corvana::test
