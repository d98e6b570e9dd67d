#pragma once
namespace corvana {

// Registers the season end's screens.
void RegistraSchermiStagione();

}  // namespace corvana
