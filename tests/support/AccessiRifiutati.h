#pragma once
// Every read, or every write, of a connection refused while one stands, as
// a disk that fails refuses them: the whole career, not a table.
//
// LettureRifiutate puts before each table of the connection (its own and
// those of the files attached to it, the base) a temporary view of the same
// name whose every row fails as it is read (the engine's own error, as
// LetturaRifiutata.h makes it for one table): a statement that reads a row
// of any of them fails. What writes them fails too (a view takes no
// writes). ScrittureRifiutate has the connection refuse every change to its
// files (SQLite's query_only): each write fails with the engine's refusal,
// every read goes on. Either counts, when asked, the statements it refused.
#include "platform/db/Database.h"
#include "support/LetturaRifiutata.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace corvana::test {

class LettureRifiutate {
public:
    // `rifiutate`, when given, counts the statements refused.
    explicit LettureRifiutate(std::vector<Database*> connessioni, int* rifiutate = nullptr)
        : connessioni_(std::move(connessioni)), contate_(rifiutate != nullptr) {
        for (Database* db : connessioni_) {
            if (contate_) ContaLettureRifiutate(*db, rifiutate);
            // each name once, from the first file that has it: the one an
            // unqualified name reads
            QStringList& viste = viste_.emplace_back();
            QStringList schemi;
            for (Cursore c = db->query(QStringLiteral("PRAGMA database_list")); c.next();)
                if (const QString s = c[QStringLiteral("name")].toString(); s != QLatin1String("temp")) schemi << s;
            for (const QString& schema : schemi)
                for (Cursore c = db->query(QStringLiteral("SELECT name FROM \"%1\".sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                                          "'sqlite!_%' ESCAPE '!'")
                                               .arg(schema));
                     c.next();)
                    if (const QString t = c[QStringLiteral("name")].toString(); !viste.contains(t, Qt::CaseInsensitive)) {
                        RifiutaLettura(*db, t, {}, contate_ ? Rifiuto::Contato : Rifiuto::Motore, schema);
                        viste << t;
                    }
        }
    }
    ~LettureRifiutate() {
        for (size_t k = 0; k < connessioni_.size(); ++k) {
            for (const QString& t : viste_[k]) AmmettiLettura(*connessioni_[k], t);
            if (contate_) ContaLettureRifiutate(*connessioni_[k], nullptr);
        }
    }
    LettureRifiutate(const LettureRifiutate&) = delete;
    LettureRifiutate& operator=(const LettureRifiutate&) = delete;

private:
    std::vector<Database*> connessioni_;
    bool contate_;
    std::vector<QStringList> viste_;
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
