#pragma once
// The first European cup, the "Coppa dei Club Europei" (entrants "EUR" in
// Coppe_), written into the calendar phase by phase: three groups of eight
// (EU1A-EU1C, 14 rounds), four groups of four (EU2D-EU2G, 6 rounds),
// best-of-three quarter-finals (EUQU, 5, 11 and 13 April), single-game
// semi-finals (EUF2, 28 April) and final (EUF1, 30 April). The cup keeps no
// state of its own: its progress is read from its calendar rows.
#include <QString>
#include <cstdint>
#include <vector>

namespace corvana {

// A quarter-final series as its games have gone: the clubs of game 1, the
// games each has won and the calendar rows of its games without points.
struct SerieQuarti {
    int casa = 0, ospiti = 0;
    int vinteCasa = 0, vinteOspiti = 0;
    std::vector<int64_t> senzaPunti;
    bool decisa() const { return vinteCasa == 2 || vinteOspiti == 2; }
    int vincitore() const { return vinteCasa == 2 ? casa : vinteOspiti == 2 ? ospiti : 0; }
};

// Writes the phase named "Gir" (the draw), "SecGir", "Quarti", "Semi" (from
// the four decided `serie`, in the order of their first games) or "Fina".
// Each phase once a season: nothing is written (false) when the season
// already has its games, or for any other name. A phase that cannot be made
// throws FaseNonPossibile and writes nothing.
bool GestisciFaseEurolega(const QString& fase, const std::vector<SerieQuarti>& serie = {});

// This season's quarter-final series counted from their games, in the order
// of their first games (empty before the quarter-finals). Throws
// FaseNonPossibile when the first games are not four series.
std::vector<SerieQuarti> ContaSerieQuarti();

// After a quarter-final day: each decided series loses the games it no
// longer needs, and once all four are decided the semi-finals are written.
void AvanzaQuartiEurolega();

}  // namespace corvana
