#pragma once
// Play-off and play-out series after one of their games: the win is
// credited, the series is decided at the wins its round needs (the two-game
// B1 ties on the aggregate score), the B1 tie-break series is created once
// both two-game finals are decided, and the games a decided series no longer
// needs are removed.
#include <QString>

namespace corvana {

// Wins that decide a series of the round `serie`; 0 for the two-game B1 ties
// ("B1FP", "B1RP", "B1XP") and for a code that is not a play-off round.
int VittorieNecessarie(const QString& serie);
bool SerieAndataRitorno(const QString& serie);

// The bookkeeping after the game of round `serie` between `idCasa` (home)
// and `idOspiti`, which ended puntiCasa–puntiOspiti.
void AggiornaSeriePlayoff(const QString& serie, int idCasa, int idOspiti, double puntiCasa, double puntiOspiti);

}  // namespace corvana
