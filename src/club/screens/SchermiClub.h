#pragma once
namespace corvana {
// The club's screens by name: ledger, arena, merchandise, staff and hiring.
void RegistraSchermiClub();
}  // namespace corvana
