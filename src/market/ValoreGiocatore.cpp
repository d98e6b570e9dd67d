/*
 * Derives every market price from one valuation, and R rounds each price to whole thousands
 * through CLng.
 */
#include "market/ValoreGiocatore.h"

#include "platform/base/Numeri.h"

#include <cmath>

namespace corvana {

namespace {
double R(double x) { return static_cast<double>(CLng(x)); }
}  // namespace

// An age of 25 gives 1.05, and an age of 35 gives 0.95.
double FattoreEta(double eta) { return 1 + (30 - eta) / 100; }

// At strength 900 and age 30 the value is about 8609.
double ValoreGiocatore(double forza, double eta) { return FattoreEta(eta) * std::pow(forza, 8) / 5e19; }

double PremioForza(double forza) {
    if (forza >= 900) return 4000;
    if (forza >= 850) return 2500;
    if (forza >= 800) return 1200;
    return 400;
}

double PrezzoRichiesto(double forza, double eta) { return R(ValoreGiocatore(forza, eta)) + PremioForza(forza); }

double PrezzoSvincolato(double forza, double eta) { return R(0.2 * ValoreGiocatore(forza, eta)) + PremioForza(forza); }

double PrezzoPrestito(double prezzo, const Valore& frazioneStagione) { return R(prezzo * 0.55 * frazioneStagione.toDouble()); }

double ValoreScambio(double forza, double eta) { return R(ValoreGiocatore(forza, eta)); }

double SaldoScambio(double prezzo, std::optional<double> valoreScambio) { return prezzo - valoreScambio.value_or(0.0); }

double ImportoAcquisto(double forza, double eta, double r) { return R(ValoreGiocatore(forza, eta) * (0.8 + 0.5 * r)); }

double ImportoPrestito(double forza, double eta, double r, const Valore& frazioneStagione, bool daSvincolati) {
    // With r 0.4 and a season share of 0.5, the value is multiplied by 0.25, or by 0.125 for a
    // free-agent signing.
    double importo = ValoreGiocatore(forza, eta) * (0.8 + 0.5 * r) * 0.5 * frazioneStagione.toDouble();
    if (daSvincolati) importo /= 2;
    return R(importo);
}

}  // namespace corvana
