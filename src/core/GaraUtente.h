#pragma once
// What the day driver shares of the user's match with the windows below it:
// the crowd and takings of the match (its live window shows them), and the
// radio of the other games of its competition (the live window's radio
// button opens the radio page on that competition; the page shows the
// rows). The driver writes it as it plays the day; a day that does not
// commit puts it back with the driver's own state.
#include <QString>
#include <array>

namespace corvana {

// What a match of the user's club earns: the crowd of the home arena, the
// gate takings with the attendance log and the club records (the user's club
// at home in its own arena), the merchandise sold to the crowd (in the home
// club's own arena), and the TV rights of the chosen contract.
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

// One game of the radio table: the clubs and the score at the end of each
// quarter (fields 3-6 of the game's own bookkeeping).
struct RigaRadio {
    int casa = 0, ospiti = 0;
    std::array<QString, 4> parziali;
    bool operator==(const RigaRadio&) const = default;
};

struct GaraUtente {
    QString SerieRadio;  // competition of the user's game (radio mode)
    std::array<RigaRadio, 20> RisultatiRadio;
    IncassiPartita Incassi;  // the crowd and takings of the user's match, for its screen
};
GaraUtente& garaUtente();

}  // namespace corvana
