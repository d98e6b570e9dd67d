#pragma once
// The season summary: the steps that close a season once every game is
// played (the awards and the final Serie A order with the coach's records,
// promotions and relegations, the champion's honours, the ranking points and
// next season's European entrants, the sponsors' premiums), and what the
// summary screen shows, read back from the rows those steps stored, so that
// it is the same after a quit and resume.
//
// Each step runs in the caller's transaction (the season end's chain writes
// its stage marker in the same one), writes what the next steps and the
// screen need, asks nothing and shows nothing.
#include <QString>

namespace corvana {

// Season awards (stored for the awards screen), the first eight of the
// Serie A standing, the final order of Serie A and the coach-career records
// of the season `anno`.
void PassoPremiEOrdineFinale(int anno);
// Promotions and relegations between the five levels.
void PassoPromozioni(int anno);
// The champion's roll-of-honour row. Returns the honour code whose winner
// pop-up is to be shown once the step is committed ("A"), empty when
// nothing new was written.
QString PassoOnori(int anno);
// Ranking points of the season, the Italian entrants of next season's
// European cups, the foreign clubs' levels and entries.
void PassoPostiEuropei(int anno);
// The sponsors' season-end premiums of the user's club.
void PassoPremiSponsor(int anno);

}  // namespace corvana
