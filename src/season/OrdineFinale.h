#pragma once
// Who finished where in Serie A, and the user's coaching record of the
// season: the first eight of the standings, the first four of the final
// order from the play-off bracket, and the three coach-career rows of the
// roll of honour (league and place, play-off outcome, European outcome).
#include <QString>
#include <array>
#include <vector>

namespace corvana {

// A series of the play-off table: its winner and its loser, both 0 while the
// series is open (or when its winner is neither of its clubs).
struct EsitoSerie {
    int vincitore = 0, perdente = 0;
    bool deciso() const { return vincitore != 0; }
};
// The series of `codice` whose bracket number lies from `da` to `a`, in
// ascending bracket number.
std::vector<EsitoSerie> EsitiSerie(const QString& codice, int da = 0, int a = 1000000);

// The first eight clubs of the Serie A standings, stored for the later steps
// (fewer when Serie A holds fewer clubs).
void RegistraClassificaRegolare(int anno);
// Whether the play-off table holds a Serie A series.
bool EsisteTabelloneA();
// The final order: 1 the winner of the final, 2 its loser, 3 and 4 the
// losers of the semi-finals, the better placed first. A series missing or
// still open leaves its places empty (0). Stored for the later steps.
std::array<int, 4> CalcolaOrdineFinale(int anno);
// The user's three coach-career rows of season `anno` (a second call for
// the same season replaces them).
void RegistraCarrieraAllenatore(int anno);

// The stored first eight of the standings, and the final order (0: empty).
std::array<int, 8> LeggiClassificaRegolare(int anno);
std::array<int, 4> LeggiOrdineFinale(int anno);

}  // namespace corvana
