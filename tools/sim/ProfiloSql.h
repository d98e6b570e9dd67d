#pragma once
// Where the database time goes: every statement run on the save connection,
// counted and timed by its text (SQLite's own profile hook).
#include <cstdio>

namespace corvana {
class Database;
}

namespace corvana::sim {

// From now on every statement of `db` is counted and timed.
void AvviaProfiloSql(Database& db);
// Stops counting; prints the totals (statements, savepoint operations, pages
// read from and written to the file) and the `righe` costliest statements,
// per `giorni` days played.
void StampaProfiloSql(Database& db, std::FILE* out, int giorni, int righe = 30);

}  // namespace corvana::sim
