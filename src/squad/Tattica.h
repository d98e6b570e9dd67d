#pragma once
// The user's standing tactics (the one row of Tattica_): the three-point
// game, the team defence and the go-to scorer's role. The squad screen
// loads and saves them; the user's match starts from them.
#include <QString>
#include <array>

namespace corvana {

// Defence codes, in the order of the screen's four options: man-to-man,
// zone 3-2, zone 2-3, box-and-one.
inline constexpr std::array<const char*, 4> CodiciDifesa{"UO", "32", "23", "BX"};
// Go-to roles 0-4 (the starter of slot 1-5); 99 none.
inline constexpr std::array<const char*, 5> RuoliTerminale{"Playmaker", "Guardia", "Ala Piccola", "Ala Grande", "Centro"};
constexpr int NessunTerminale = 99;

struct Tattica {
    bool trePunti = false;
    QString difesa;  // as stored; a code outside the four chooses no option
    int offensivo = NessunTerminale;
};

// The option (0-3) of a defence code; -1 for any other text.
int IndiceDifesa(const QString& codice);

// Reads the tactics row. A career without one gets it back from the
// template (with no go-to role); a go-to role other than 0-4 and 99 reads as
// 99; only a stored 1 forces the three-point game.
Tattica CaricaTattica();
// Stores the tactics as one action. A defence outside the four codes keeps
// the stored one; a go-to role outside 0-4 is stored as 99.
void SalvaTattica(const Tattica& t);

}  // namespace corvana
