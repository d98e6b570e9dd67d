#pragma once
namespace corvana {
// Registers the European cups' screens by name: "CoppeEuro", "CoppeUleb",
// and the draw screens "Sorteggio" and "SorteggioUleb" (modal).
void RegistraSchermiCoppeEuropee();
}  // namespace corvana
