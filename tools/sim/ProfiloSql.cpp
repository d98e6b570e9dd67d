#include "ProfiloSql.h"

#include "platform/db/Database.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace corvana::sim {

namespace {

struct Voce {
    long long volte = 0;
    long long ns = 0;
};

std::unordered_map<std::string, Voce>& voci() {
    static std::unordered_map<std::string, Voce> v;
    return v;
}

int traccia(unsigned tipo, void*, void* p, void* x) {
    if (tipo != SQLITE_TRACE_PROFILE) return 0;
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
    Voce& v = voci()[sql ? sql : ""];
    ++v.volte;
    v.ns += *static_cast<long long*>(x);
    return 0;
}

bool salvataggio(const std::string& sql) {
    return sql.rfind("SAVEPOINT", 0) == 0 || sql.rfind("RELEASE", 0) == 0 || sql.rfind("ROLLBACK", 0) == 0;
}

}  // namespace

void AvviaProfiloSql(Database& db) {
    voci().clear();
    sqlite3_trace_v2(db.handle(), SQLITE_TRACE_PROFILE, traccia, nullptr);
}

void StampaProfiloSql(Database& db, std::FILE* out, int giorni, int righe) {
    sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
    std::vector<std::pair<std::string, Voce>> elenco(voci().begin(), voci().end());
    long long istruzioni = 0, savepoint = 0, ns = 0;
    for (const auto& [sql, v] : elenco) {
        (salvataggio(sql) ? savepoint : istruzioni) += v.volte;
        ns += v.ns;
    }
    const double g = std::max(giorni, 1);
    std::fprintf(out, "SQL: %lld istruzioni e %lld operazioni di savepoint in %d giorni (%.0f e %.0f al giorno), %.0f ms\n", istruzioni,
                 savepoint, giorni, istruzioni / g, savepoint / g, ns / 1e6);
    std::sort(elenco.begin(), elenco.end(), [](const auto& a, const auto& b) { return a.second.ns > b.second.ns; });
    for (int i = 0; i < righe && i < static_cast<int>(elenco.size()); ++i) {
        const auto& [sql, v] = elenco[static_cast<size_t>(i)];
        std::fprintf(out, "%9.1f ms %8lld x  %.160s\n", v.ns / 1e6, v.volte, sql.c_str());
    }
    voci().clear();
}

}  // namespace corvana::sim
