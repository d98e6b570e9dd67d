#pragma once
// What a match of the user's club earns: the crowd of the home arena, the
// gate takings with the attendance log and the club records (the user's club
// at home in its own arena), the merchandise sold to the crowd (in the home
// club's own arena), and the TV rights of the chosen contract.
#include <QString>

namespace corvana {

struct IncassiPartita {
    bool Calcolati = false;     // the user's match: the crowd was worked out
    int PrezzoMedio = 0;        // euro per ticket
    int Riempimento = 0;        // fill percentage, 0–100
    double Spettatori = 0;      // the crowd base: the seats, capped by competition
    long long Presenze = 0;     // attendance shown
    bool CampoProprio = false;  // played in the home club's own arena
    bool Biglietti = false;     // gate takings booked
    double Incasso = 0;         // gate takings, thousands of euro
    QString TestoIncasso;       // takings in euro as shown, or "n.d."
    double DirittiTv = 0;       // TV rights booked, thousands of euro
    bool operator==(const IncassiPartita&) const = default;
};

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
