#pragma once
namespace corvana {

// Registers the screen "CambiaSquadra".
void RegistraCambiaSquadra();

}  // namespace corvana
