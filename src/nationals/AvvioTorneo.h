#pragma once
// The start of a national tournament, from the season awards' Continue: the
// offer of a national team to a successful Serie A coach, the computer's
// call-ups, the first-round groups, then the user's call-up screen or the
// draw.
#include <QString>

namespace corvana {

struct Torneo;

// The national team offered to the user: none (0) when his club does not
// play in Serie A (`serieUtente`) or he has never finished a Serie A season
// (`Albo_` rows 'X_A'); Italy (901) when his newest Serie A season ended
// 4th or better; otherwise one of the family NAZ_EU_AL drawn at random, each
// with the same chance (none when the family is empty). A nation that could
// not call up twelve players on the call-up screen is not offered.
int NazioneOfferta(const QString& serieUtente);
QString TestoOfferta(const Torneo& t, int nazione);

// Starts the tournament of `formula` ("EURO", "MOND", "OLIM"): asks the
// offer, if any; then, in one transaction, makes the user the coach of the
// nation he accepted, writes the 'SQUADRA' row, calls up every other
// nation's players and draws the first-round groups; then opens the call-up
// screen (the user coaches a nation) or the draw. False, with the reason on
// stderr and nothing written, for an unknown formula or when too few
// nations can take part: the caller then opens the friendlies planner.
bool AvviaTorneoNazionali(const QString& formula);

// The tournament due this summer (TorneoNazionaleDovuto), started; false
// when none is due or it could not start.
bool AvviaTorneoNazionaleDovuto();

}  // namespace corvana
