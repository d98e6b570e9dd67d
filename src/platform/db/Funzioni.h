#pragma once
// The game's own SQL functions, registered on every connection:
//   Val(x)          leading number of a text
//   Year(d) Month(d) Day(d)   parts of an ISO date (NULL for no date)
//   IIf(c, a, b)    a when c is true (non-zero), else b
//   Int(x)  floor   Fix(x)  toward zero   CInt(x) / CLng(x)  half to even
struct sqlite3;

namespace corvana {
void RegistraFunzioni(sqlite3* db);
}
