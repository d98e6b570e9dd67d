#pragma once
// Every money figure the transfer market puts on a player comes from one
// valuation: a steep power of his strength, corrected by his age. The
// prices built on it (asking price, free agent, loan, exchange value, the
// balance of a deal, the offers other clubs make for the user's players)
// are here too, so that every screen and every computer club uses the same
// figures. Amounts in thousands of euro; a rounded price is a whole number
// of thousands (the nearest, an exact half to even).
#include "platform/db/Valore.h"

#include <optional>

namespace corvana {

// 1 + (30 − Eta) / 100: 1 at thirty, a hundredth more for each year under.
double FattoreEta(double eta);
// The player's value V = FattoreEta × Forza^8 / 5·10^19.
double ValoreGiocatore(double forza, double eta);
// The strength premium: 4000 from 900, 2500 from 850, 1200 from 800, else 400.
double PremioForza(double forza);
// Asking price of another club's player: the rounded value plus the premium.
double PrezzoRichiesto(double forza, double eta);
// Price of a free agent: a fifth of the value, rounded, plus the full premium.
double PrezzoSvincolato(double forza, double eta);
// Price of a loan: the asking price × 0.55 × the share of the season still
// to play, rounded; 0 when that share has no value (August).
double PrezzoPrestito(double prezzo, const Valore& frazioneStagione);
// Value of an own player given in exchange: the rounded value, no premium.
double ValoreScambio(double forza, double eta);
// Balance of a deal: the target's price less the exchange value of the
// player given, when one is given (negative while composing).
double SaldoScambio(double prezzo, std::optional<double> valoreScambio);

// The amount a computer club offers for one of the user's players, with the
// draw r in [0, 1): a purchase R(V × (0.8 + 0.5 r)); a loan request that ×
// 0.5 × the share of the season still to play (0 without one), halved again
// for a player signed from the free agents this season (RO 99).
double ImportoAcquisto(double forza, double eta, double r);
double ImportoPrestito(double forza, double eta, double r, const Valore& frazioneStagione, bool daSvincolati);

}  // namespace corvana
