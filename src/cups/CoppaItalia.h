#pragma once
// The two half-season cups: the Serie A cup (final eight of the eight best
// Serie A clubs at half-way: quarter-finals CIQ, semi-finals CIS, final CIF,
// one day apart) and the second-level final four (the four best A2 clubs:
// semi-finals A24S on 2 February, final A24F on 3 February). Neither keeps
// state of its own: their progress is read from their calendar rows.
#include "platform/base/Data.h"

#include <QString>

namespace corvana {

// Writes round `turno` of the Serie A cup: 4 the quarter-finals (D + 3, D the
// newest played date) from the Serie A standings, 2 the semi-finals and 1 the
// final (D + 1) from the winners of the round before. Each round once a
// season: nothing is written when the season already has one. Returns
// whether rows were written.
bool CreaTurnoCoppaItalia(int turno);
// Writes round `turno` of the final four: 2 the semi-finals (1 v 4, 2 v 3 of
// the A2 standings, 2 February), 1 the final (3 February). Once a season.
bool CreaTurnoFinalFour(int turno);

// After a day of the Serie A cup: the next round, or after the final the
// title (once a year), its announcement and the user's sponsor bonus.
void AvanzaFinalEight();
// After a day of the final four: the final, or after it the title.
void AvanzaFinalFour();

// The half-way trigger: the quarter-finals of the Serie A cup, then the
// semi-finals of the final four.
void TurniCoppeMeta();

// The user's sponsor bonus for a cup: the chosen sponsors' premiums for it
// (the column `premio` of Sponsor_: fina_inc for a domestic cup, copp_inc
// for a European one) times `quota`, booked as "Premi Sponsor" and announced
// by news (also when it is 0). Returns the amount (thousands of euro).
double PremioSponsorCoppa(double quota, const QString& competizione, const QString& premio = QStringLiteral("fina_inc"));

// The first day of the season that `giorno` belongs to (1 August).
Data InizioStagioneDi(const Data& giorno);

}  // namespace corvana
