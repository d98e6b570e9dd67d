#pragma once
// What a match of the user's club earns (IncassiPartita, core/GaraUtente.h):
// the crowd of the home arena, the gate takings with the attendance log and
// the club records (the user's club at home in its own arena), the
// merchandise sold to the crowd (in the home club's own arena), and the TV
// rights of the chosen contract.
#include "core/GaraUtente.h"

#include <QString>

namespace corvana {

// Average ticket price of an arena by its seats and its four sector prices.
int PrezzoMedioBiglietto(double capienza, double prezzo, double prezzoGrad, double prezzoDist, double prezzoPart);

// The TV contract's field paid for a competition: "PlayOff", "Campionato",
// "ITALIA", "Coppe", or empty when the competition earns no TV rights.
QString CampoDirittiTv(const QString& serie);

// The receipts of the match `serie` between `idCasa` and `idOspiti`, worked
// out while the match is set up (before its first possession). Only a match
// of the user's club, played with or without a window, earns anything; the
// crowd and its draws happen only there.
IncassiPartita RegistraIncassi(const QString& serie, int idCasa, int idOspiti);

}  // namespace corvana
