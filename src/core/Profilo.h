#pragma once
// The eight skills of a player shown on the roster and the player card. They
// are not stored: they spread the player's Forza by his role, age, build and
// specialities, so that their average is his strength.
#include <QString>
#include <array>

namespace corvana {

// Elements in order: passing, speed, defence, two-point shooting,
// three-point shooting, rebounds, stamina, experience.
using ValoriAttributi = std::array<int, 8>;

struct DatiProfilo {
    QString ruolo;   // PM, PM/G, G, G/AP, AP, AP/AG, AG, AG/C, C
    double eta = 0;  // years
    double cm = 0;
    double kg = 0;
    QString spec;  // speciality letters, may be empty
    double forza = 0;
};

// The profile of given data. Without height or weight the build counts as
// average (no bonus either way).
ValoriAttributi CalcolaProfilo(const DatiProfilo& d);
// The profile of a player of the loaded career; all zeros when no player
// has that id.
ValoriAttributi CalcolaProfiloGiocatore(double id);

}  // namespace corvana
