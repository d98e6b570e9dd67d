#pragma once
// How the statistics screens write their figures: averages per game with one
// decimal (percentages are the match engine's TestoPercentuale), and the pair
// of flags of a player.
#include "platform/db/Valore.h"

#include <QString>

namespace corvana {

// The statistic columns a season row carries, summed wherever stints add up
// (games, minutes, points, valuation, shots, assists, rebounds, steals,
// turnovers, fouls committed and drawn, blocks, marks).
const QStringList& ColonneSommate();

// `totale` / `partite` with one decimal ("7,9"); "" without games.
QString MediaPartita(double totale, double partite);
// A ratio written with one decimal ("77,8" for 0.778 × 100).
QString UnDecimale(double valore);

// The flag picture of a nation code; "" for an empty code (no flag shown).
QString ImmagineBandiera(const QString& codice);
// A second flag beside the nationality: the country of birth is recorded and
// differs (letter case counts).
bool DueBandiere(const QString& stato, const Valore& nascita);

// The largest first row of a list of `n` rows shown `pagina` at a time.
int MassimoScorrimento(int n, int pagina);

// The year of the last date of the calendar: the closing year of the season
// being played; 0 with an empty calendar.
int AnnoUltimaData();

}  // namespace corvana
