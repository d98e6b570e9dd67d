#pragma once
// The post-season inside the day: the first rounds after fixed league rounds,
// the next round the day the previous one is complete, and the test that
// tells the day the last final was decided and the season is over.
#include <QString>

namespace corvana {

// After Serie A round 31 (A2 round 29): the first play-out round of the six
// B1 and B2 groups.
void CreaPlayoutPrimoTurno();
// After Serie A round 33 (A2 round 30): the quarter-finals of A2, B1, B2, C1.
void CreaQuartiPlayoff();
// The Serie A play-offs: the quarter-finals after round 34, each later round
// once the previous one is complete. Continue-until stops the day the
// semi-finals appear.
void AvanzaPlayoffA();

// The day's stage advance after a post-season day whose reference game has
// the round code `serie`: on a first- or second-stage day every round of that
// stage drops the unplayed games of its decided series and, once complete,
// creates the round that follows it (for the play-outs the whole level's
// round must be complete). After a finals day: true when no final of any
// level (B1RP and B1XP included) is open and no game is left to play.
bool AvanzaFasePlayoff(const QString& serie);

// Wires the post-season into the day driver and the frame rebuild.
void CollegaPlayoff();

}  // namespace corvana
