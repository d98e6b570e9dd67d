#pragma once
// SQLite's work, counted in steps of its virtual machine: the measure of the
// tests that check that a statement's work does not grow with the rows
// behind it (never a time).
#include "platform/db/Database.h"

#include <sqlcipher/sqlite3.h>

#include <map>
#include <string>

namespace corvana::test {

struct PassiIstruzione {
    long long volte = 0;
    long long passi = 0;
};

// The runs and steps, by statement text, of the statements run on `db`
// while `passo` runs.
template <typename Passo>
std::map<std::string, PassiIstruzione> PassiPerIstruzione(Database& db, Passo passo) {
    static std::map<std::string, PassiIstruzione>* voci = nullptr;
    std::map<std::string, PassiIstruzione> r;
    voci = &r;
    // The statements kept prepared count from their last reset.
    for (sqlite3_stmt* st = sqlite3_next_stmt(db.handle(), nullptr); st; st = sqlite3_next_stmt(db.handle(), st))
        sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1);
    db.impostaTraccia(
        SQLITE_TRACE_PROFILE,
        [](unsigned, void*, void* p, void*) {
            auto* st = static_cast<sqlite3_stmt*>(p);
            PassiIstruzione& v = (*voci)[sqlite3_sql(st)];
            ++v.volte;
            v.passi += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1);
            return 0;
        },
        nullptr);
    passo();
    db.impostaTraccia(0, nullptr, nullptr);
    voci = nullptr;
    return r;
}

// The steps of the statements run on `db` while `passo` runs.
template <typename Passo>
long long PassiDi(Database& db, Passo passo) {
    long long passi = 0;
    for (const auto& [sql, v] : PassiPerIstruzione(db, passo)) passi += v.passi;
    return passi;
}

}  // namespace corvana::test
