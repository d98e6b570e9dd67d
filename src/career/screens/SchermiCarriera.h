#pragma once
namespace corvana {
// Registers the start-up, menu and career screens by name.
void RegistraSchermiCarriera();
}
