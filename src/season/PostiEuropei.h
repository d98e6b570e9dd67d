#pragma once
// The Italian clubs' European ranking and next season's European cups: the
// ranking points of a season (`Tab_` rows RANK: Valore the season, Formula
// the club, Descr the points), the three-season ranking, the six Italian
// entrants and the foreign clubs' levels and entries (`Coppe_`).
#include <vector>

namespace corvana {

// The season the ranking ends with: the year of the newest Serie A title in
// the roll of honour, or the template year when there is none.
int AnnoRanking();

struct PuntiRanking {
    int squadra = 0;
    int punti = 0;
};
// The clubs' points over the seasons anno - 2 to anno, best first; level
// clubs by their place in their league (a club just come down, marked 99,
// after the others), then by id. Only existing clubs count. Once the season
// `anno` has given its European places, level clubs keep the order that gave
// them (a club that took a place before one that did not), however the next
// season's standings move: one order for the places and for the screen.
std::vector<PuntiRanking> ClassificaRanking(int anno);

// The season's points: the final order (15, 8, 3, 3), the Serie A cup's
// winner (5), its losing finalist (3) and losing semi-finalists (1 each),
// the first eight of the standings (8 down to 1). Points older than two
// seasons before are dropped first, and so are any of this season. An award
// nobody holds (a missing game, title or place) is left out.
void AssegnaPuntiRanking(int anno);
// The four Italian clubs of the first cup and the two of the second, from
// the top of the ranking: a club whose latest season in the top two levels
// was not in Serie A (or, for the first cup, not in its first nine) gives
// its place to the next club. A ranking too short leaves places empty.
void AssegnaPostiEuropei(int anno);
// The foreign clubs: the four weakest of the first cup's level drop to the
// lowest, the second cup's winner of the season and random clubs rise to the
// first cup, the second cup's level is refilled, and its field topped up.
void AggiornaSquadreEstere(int anno);

// The stored Italian entrants of season `anno`: places 1-4 the first cup,
// 5-6 the second (0 when empty).
std::vector<int> LeggiPostiEuropei(int anno);

}  // namespace corvana
