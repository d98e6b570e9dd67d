#pragma once
// Registers the squad screens by name: Rosa, Numeri, Infortuni, Schemi.
namespace corvana {
void RegistraSchermiSquadra();
}  // namespace corvana
