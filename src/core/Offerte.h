#pragma once
// Offers of other clubs for the user's players (OFFERTA rows of Tab_): an
// amount is stored the first time a request is shown, so that it stays the
// same until the request is answered.
namespace corvana {

void AggiungiOfferta(int idGiocatore, double importo);
// The stored amount (the first row written), or 0 when none is stored.
double LeggiOfferta(int idGiocatore);
// Removes every offer row of the player.
void CancellaOfferta(int idGiocatore);

}  // namespace corvana
