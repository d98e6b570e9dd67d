#pragma once
// A read the database refuses, as a damaged disk refuses it.
//
// RifiutaLettura aims at some rows of one table: a temporary view of the
// same name stands in front of the table, and a statement that reads one
// of its rows where `quando` holds (every row when not given) fails. What
// writes the table, or reads it by rowid, fails too: take the refusal away
// (AmmettiLettura) before the game goes on. It lasts as long as the
// connection, or until the transaction it was made in is rolled back. A
// statement that finds no row of it is not refused.
//
// The engine's own error (Rifiuto::Motore) fails the statement alone. An
// error of the disk (Rifiuto::Disco, SQLite's I/O error as the row is read)
// is answered by SQLite as it answers a disk that fails: it ends the whole
// open transaction, the refusal's view with it.
//
// TabelleRifiutate refuses whole tables, whether or not a statement would
// find a row of them.
#include "platform/db/Database.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <sqlcipher/sqlite3.h>
#include <utility>
#include <vector>

namespace corvana::test {

enum class Rifiuto { Motore, Disco };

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
    }
    db.exec(QStringLiteral("CREATE TEMP VIEW \"%1\" AS SELECT * FROM \"%4\".\"%1\" WHERE CASE WHEN %2 THEN %3 ELSE 1 END")
                .arg(tabella, quando.isEmpty() ? QStringLiteral("1") : quando, errore, schema));
}

inline void AmmettiLettura(Database& db, const QString& tabella) {
    db.exec(QStringLiteral("DROP VIEW IF EXISTS temp.\"%1\"").arg(tabella));
}

// Whole tables refused: a statement that reads one of them, or writes it,
// fails as it is prepared, whether or not it would find a row. The
// connection's authoriser (Database::impostaAutorizzazione) refuses it
// every column of them it reads or writes, with the engine's refusal
// (SQLITE_AUTH), however it names them, and a statement prepared before is
// prepared again before it next runs. SQLite asks nothing about a table
// whose columns a statement leaves alone (count(*), SELECT 1, EXISTS):
// before each table refused stands a temporary view of the same name (for
// a name two files hold, the first one's), through which such a statement,
// naming the table bare as the game does, reads the table's columns; one
// that names it with its file (main.X, base.X) and reads none of its
// columns goes unrefused. The view refuses two more things, with SQLite's
// own error (SQLITE_ERROR), as they are prepared: a statement naming the
// table bare with INDEXED BY (a view has no index), and an update or delete
// naming it bare (a view takes no writes). Each statement the authoriser
// refused is counted, once (SQLite stops preparing it at the first
// refusal), where `rifiutate` says. It all lasts as long as this object.
class TabelleRifiutate {
public:
    // `tabelle`: each {file, table}, the file as the connection names it
    // ("main", or an attached one such as "base").
    TabelleRifiutate(Database& db, const std::vector<std::pair<QString, QString>>& tabelle, int* rifiutate = nullptr)
        : db_(db), rifiutate_(rifiutate) {
        QString viste;
        for (const auto& [schema, tabella] : tabelle) {
            const QByteArray nome = tabella.toUtf8().toLower();
            tabelle_ << schema.toUtf8().toLower() + '.' + nome;
            if (viste_.contains(nome)) continue;
            viste_ << nome;
            viste += QStringLiteral("CREATE TEMP VIEW \"%1\" AS SELECT * FROM \"%2\".\"%1\";").arg(tabella, schema);
        }
        temp(viste);
        db_.impostaAutorizzazione(&TabelleRifiutate::autorizza, this);
    }
    ~TabelleRifiutate() {
        db_.impostaAutorizzazione(nullptr, nullptr);
        QString viste;
        for (const QByteArray& v : viste_) viste += QStringLiteral("DROP VIEW IF EXISTS temp.\"%1\";").arg(QString::fromUtf8(v));
        temp(viste);
    }
    TabelleRifiutate(const TabelleRifiutate&) = delete;
    TabelleRifiutate& operator=(const TabelleRifiutate&) = delete;

private:
    // The temporary file's statements, written in one go.
    void temp(const QString& sql) {
        if (sql.isEmpty()) return;
        try {
            db_.script(QStringLiteral("SAVEPOINT rifiuto;") + sql + QStringLiteral("RELEASE rifiuto;"));
        } catch (const ErroreDb&) {
            db_.script(QStringLiteral("ROLLBACK TO rifiuto; RELEASE rifiuto;"));
            throw;
        }
    }

    static int autorizza(void* io, int azione, const char* tabella, const char*, const char* schema, const char*) {
        if (azione != SQLITE_READ && azione != SQLITE_INSERT && azione != SQLITE_UPDATE && azione != SQLITE_DELETE) return SQLITE_OK;
        if (!tabella || !schema) return SQLITE_OK;
        auto* t = static_cast<TabelleRifiutate*>(io);
        const QByteArray nome = QByteArray(tabella).toLower();
        // an insert through a view of the refusal's is refused as it names it
        const bool rifiutata =
            qstricmp(schema, "temp") == 0 ? t->viste_.contains(nome) : t->tabelle_.contains(QByteArray(schema).toLower() + '.' + nome);
        if (!rifiutata) return SQLITE_OK;
        if (t->rifiutate_) ++*t->rifiutate_;
        return SQLITE_DENY;
    }

    Database& db_;
    int* rifiutate_;
    QSet<QByteArray> viste_;    // the views in front, by their names made small
    QSet<QByteArray> tabelle_;  // "file.table", made small
};

}  // namespace corvana::test
