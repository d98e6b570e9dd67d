#pragma once
// The weekly scheme programme (ALLENA rows of Tab_: day "1"-"6", scheme id
// "0"-"10") and the schemes' training levels (SCHEMA rows). The programme
// does nothing at once: the monthly update trains the schemes by it.
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace corvana {

constexpr int NumeroSchemi = 11;
constexpr int GiorniProgramma = 6;

// "Difesa a Uomo" … "Pick-and-Roll", "Riposo"; empty outside 0-10.
QString NomeSchema(int id);
// Defensive 0-4, offensive 5-9, rest 10.
inline bool SchemaDifensivo(int id) { return id >= 0 && id <= 4; }

// Each scheme's level 0-100, nothing for a scheme without its row.
std::array<std::optional<double>, NumeroSchemi> LivelliSchemi();

// The programmed schemes by day (the first is day 1). Stored rows that
// break the rules (a scheme outside 0-10, more than six days) are left out;
// gaps between days close up.
std::vector<int> CaricaSettimana();
// Replaces the programme, as one action. False (nothing written) for more
// than six days or a scheme outside 0-10.
bool SalvaSettimana(const std::vector<int>& schemi);

}  // namespace corvana
