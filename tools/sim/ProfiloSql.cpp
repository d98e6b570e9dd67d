#include "ProfiloSql.h"

#include "platform/db/Database.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace corvana::sim {

namespace {

struct Voce {
    long long volte = 0;
    long long ns = 0;
    long long passi = 0;    // steps of SQLite's virtual machine: the work, whatever the load
    long long righe = 0;    // rows the statement wrote (added, changed or removed)
    long long letture = 0;  // pages the statement had to fetch from the file (not in the cache)
};

// One of the connection's page counters: the pages fetched from the file
// (or, with SQLITE_DBSTATUS_CACHE_WRITE, the pages written to it).
long long contatorePagine(sqlite3* db, int voce = SQLITE_DBSTATUS_CACHE_MISS) {
    int attuale = 0, massimo = 0;
    sqlite3_db_status(db, voce, &attuale, &massimo, 0);
    return attuale;
}

// The fetch count when each running statement took its first step.
std::unordered_map<sqlite3_stmt*, long long>& partenze() {
    static std::unordered_map<sqlite3_stmt*, long long> p;
    return p;
}

std::unordered_map<std::string, Voce>& voci() {
    static std::unordered_map<std::string, Voce> v;
    return v;
}

int traccia(unsigned tipo, void*, void* p, void* x) {
    auto* st = static_cast<sqlite3_stmt*>(p);
    if (tipo == SQLITE_TRACE_STMT) {
        partenze()[st] = contatorePagine(sqlite3_db_handle(st));
        return 0;
    }
    if (tipo != SQLITE_TRACE_PROFILE) return 0;
    const char* sql = sqlite3_sql(st);
    Voce& v = voci()[sql ? sql : ""];
    ++v.volte;
    v.ns += *static_cast<long long*>(x);
    v.passi += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1);
    // The count of the statement that has just finished, for those that write.
    if (sql && (std::strncmp(sql, "UPDATE", 6) == 0 || std::strncmp(sql, "DELETE", 6) == 0 || std::strncmp(sql, "INSERT", 6) == 0))
        v.righe += sqlite3_changes(sqlite3_db_handle(st));
    if (const auto it = partenze().find(st); it != partenze().end()) {
        v.letture += contatorePagine(sqlite3_db_handle(st)) - it->second;
        partenze().erase(it);
    }
    return 0;
}

bool salvataggio(const std::string& sql) {
    return sql.rfind("SAVEPOINT", 0) == 0 || sql.rfind("RELEASE", 0) == 0 || sql.rfind("ROLLBACK", 0) == 0;
}

long long& lettureIniziali() {
    static long long n = 0;
    return n;
}

long long& scrittureIniziali() {
    static long long n = 0;
    return n;
}

}  // namespace

void AvviaProfiloSql(Database& db) {
    voci().clear();
    partenze().clear();
    lettureIniziali() = contatorePagine(db.handle());
    scrittureIniziali() = contatorePagine(db.handle(), SQLITE_DBSTATUS_CACHE_WRITE);
    db.impostaTraccia(SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, traccia, nullptr);
}

void StampaProfiloSql(Database& db, std::FILE* out, int giorni, int righe) {
    db.impostaTraccia(0, nullptr, nullptr);
    const long long letture = contatorePagine(db.handle()) - lettureIniziali();
    const long long scritture = contatorePagine(db.handle(), SQLITE_DBSTATUS_CACHE_WRITE) - scrittureIniziali();
    std::vector<std::pair<std::string, Voce>> elenco(voci().begin(), voci().end());
    long long istruzioni = 0, savepoint = 0, ns = 0, passi = 0;
    for (const auto& [sql, v] : elenco) {
        (salvataggio(sql) ? savepoint : istruzioni) += v.volte;
        ns += v.ns;
        passi += v.passi;
    }
    const double g = std::max(giorni, 1);
    std::fprintf(out,
                 "SQL: %lld istruzioni e %lld operazioni di savepoint in %d giorni (%.0f e %.0f al giorno), %.0f ms, %lld mila passi, "
                 "%lld pagine lette dal file e %lld scritte\n",
                 istruzioni, savepoint, giorni, istruzioni / g, savepoint / g, ns / 1e6, passi / 1000, letture, scritture);
    // A cursor kept open while other work runs is timed until it closes: the
    // steps of the virtual machine say what the statement itself costs.
    const auto elenca = [&](const char* titolo, auto chiave) {
        std::sort(elenco.begin(), elenco.end(), [&](const auto& a, const auto& b) { return chiave(a.second) > chiave(b.second); });
        std::fprintf(out, "%s\n", titolo);
        for (int i = 0; i < righe && i < static_cast<int>(elenco.size()); ++i) {
            const auto& [sql, v] = elenco[static_cast<size_t>(i)];
            std::fprintf(out, "%9.1f ms %8lld x %10lld mila passi %8lld letture %8lld righe  %.160s\n", v.ns / 1e6, v.volte, v.passi / 1000,
                         v.letture, v.righe, sql.c_str());
        }
    };
    elenca("Per tempo:", [](const Voce& v) { return v.ns; });
    elenca("Per passi:", [](const Voce& v) { return v.passi; });
    elenca("Per pagine lette dal file:", [](const Voce& v) { return v.letture; });
    elenca("Per righe scritte:", [](const Voce& v) { return v.righe; });
    voci().clear();
    partenze().clear();
}

}  // namespace corvana::sim
