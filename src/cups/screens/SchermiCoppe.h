#pragma once
namespace corvana {
// Registers the cup, All-Star and awards screens by name.
void RegistraSchermiCoppe();
}  // namespace corvana
