#pragma once
// Every read, or every write, of a connection refused while one stands, as
// a disk that fails refuses them: the whole career, not a table.
//
// LettureRifiutate refuses every table of the connection (its own and
// those of the files attached to it, the base) as TabelleRifiutate does
// (LetturaRifiutata.h): a statement that reads any of them, or writes it,
// fails as it is prepared, whether or not it would find a row.
// ScrittureRifiutate has the connection refuse every change to its files
// (SQLite's query_only): each write fails with the engine's refusal, every
// read goes on. Either counts, when asked, the statements it refused.
#include "platform/db/Database.h"
#include "support/LetturaRifiutata.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace corvana::test {

class LettureRifiutate {
public:
    // `rifiutate`, when given, counts the statements refused.
    explicit LettureRifiutate(const std::vector<Database*>& connessioni, int* rifiutate = nullptr) {
        for (Database* db : connessioni) {
            // the main file first: a name two files hold is the main one's, bare
            std::vector<std::pair<QString, QString>> tabelle;
            QStringList schemi;
            for (Cursore c = db->query(QStringLiteral("PRAGMA database_list")); c.next();)
                if (const QString s = c[QStringLiteral("name")].toString(); s != QLatin1String("temp")) schemi << s;
            for (const QString& schema : schemi)
                for (Cursore c = db->query(QStringLiteral("SELECT name FROM \"%1\".sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                                          "'sqlite!_%' ESCAPE '!'")
                                               .arg(schema));
                     c.next();)
                    tabelle.emplace_back(schema, c[QStringLiteral("name")].toString());
            rifiuti_.push_back(std::make_unique<TabelleRifiutate>(*db, tabelle, rifiutate));
        }
    }
    LettureRifiutate(const LettureRifiutate&) = delete;
    LettureRifiutate& operator=(const LettureRifiutate&) = delete;

private:
    std::vector<std::unique_ptr<TabelleRifiutate>> rifiuti_;
};

class ScrittureRifiutate {
public:
    // `rifiutate`, when given, counts the statements refused: every one
    // that would write, run while the refusal stands (its trace).
    explicit ScrittureRifiutate(std::vector<Database*> connessioni, int* rifiutate = nullptr)
        : connessioni_(std::move(connessioni)), rifiutate_(rifiutate) {
        for (Database* db : connessioni_) {
            db->exec(QStringLiteral("PRAGMA query_only = 1"));
            if (rifiutate_) db->impostaTraccia(SQLITE_TRACE_STMT, &ScrittureRifiutate::conta, rifiutate_);
        }
    }
    ~ScrittureRifiutate() {
        for (Database* db : connessioni_) {
            if (rifiutate_) db->impostaTraccia(0, nullptr, nullptr);
            db->exec(QStringLiteral("PRAGMA query_only = 0"));
        }
    }
    ScrittureRifiutate(const ScrittureRifiutate&) = delete;
    ScrittureRifiutate& operator=(const ScrittureRifiutate&) = delete;

private:
    static int conta(unsigned, void* rifiutate, void* istruzione, void* testo) {
        // a trigger's own lines are the statement's, already counted
        if (!sqlite3_stmt_readonly(static_cast<sqlite3_stmt*>(istruzione)) && qstrncmp(static_cast<const char*>(testo), "--", 2) != 0)
            ++*static_cast<int*>(rifiutate);
        return 0;
    }

    std::vector<Database*> connessioni_;
    int* rifiutate_;
};

}  // namespace corvana::test
