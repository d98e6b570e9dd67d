#pragma once
namespace corvana {

// Registers the screen "ConvocazioniRoster".
void RegistraConvocazioniRoster();

}  // namespace corvana
