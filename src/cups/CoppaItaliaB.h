#pragma once
// The lower-series cup: three single-game knock-out rounds (CBEL), four
// groups of four (CBGA-CBGD), two semi-finals (CBSE) and the final (CBFI),
// all in September of the season's first year. Its whole state is its rows
// in the career's calendar; each phase is written from the league tables
// (round 1) or from the results of the phase before.
#include "platform/base/Data.h"

#include <QString>
#include <vector>

namespace corvana {

// The season's first year: the year of the earliest unplayed game (0 when
// nothing is left to play).
int AnnoCoppaB();

// Creates first-phase round `turno` (1, 2 or 3) of this season. Round 1: the
// B2 clubs but the four strongest, then the strongest C1 clubs up to 64.
// Round 2: the 28 B1 clubs by strength, the four strongest B2 clubs that did
// not play round 1, and the 32 winners of round 1. Round 3: the 32 winners of
// round 2. Entrants are drawn in a random order and the i-th meets the
// (N + 1 - i)-th at home. Returns false, writing nothing, when the round
// already exists this season (rows written since the season's Serie A
// calendar) or its entrants are not complete (a previous round not
// played out, a league with too few clubs); never writes a club id 0.
bool CreaTurnoCoppaB(int turno);
// The four groups from the 16 winners of round 3 (no draw): group g takes
// the winners of games 4g-3..4g, template place 1 the winner of game 4g.
bool CreaGironiCoppaB();
// Winner of group A at home to the winner of C, then B at home to D.
bool CreaSemifinaliCoppaB();
// Winner of the A-C semi-final at home to the winner of the B-D one.
bool CreaFinaleCoppaB();

// The season the cup screen and the group standings show: from 1 September
// after the most recent Serie A title (the career's start date before one).
Data InizioStagioneCoppaB();

struct RigaGironeCoppaB {
    int squadra = 0;
    int vinte = 0, perse = 0, puntiFatti = 0, puntiSubiti = 0;
    int differenza() const { return puntiFatti - puntiSubiti; }
};
// A group's standings this season ("CBGA"…): wins, then point difference,
// then club id. Unplayed games count zero, so every club is listed at once.
std::vector<RigaGironeCoppaB> ClassificaGironeCoppaB(const QString& serie);

}  // namespace corvana
