#pragma once
// Small helpers shared by the steps after a match: the kinds of competition
// by their code, and numbers written as the game writes them in its texts.
#include <QString>

namespace corvana {

// European club cups: codes beginning "EU", "UL" or "FE".
bool CodiceCoppaEuropea(const QString& serie);
// Play-off and play-out rounds: a last letter "P" (not "SUP") or a last pair
// "O1"/"O2".
bool CodiceSpareggio(const QString& serie);
// Rounds whose statistics go to the season row of Giocatori_: the leagues
// ("A", "A2", codes beginning "B1", "B2", "C1"), the national tournaments
// (beginning "N") and the play-off rounds (ending "P" but "SUP").
bool CodiceStatisticheStagione(const QString& serie);

// The shortest decimal text of a number, with a point: 82, 6.5, -3.
QString TestoCifra(double v);

}  // namespace corvana
