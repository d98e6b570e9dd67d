#pragma once
// The season archive: every player's statistics (league and cups) and every
// club's results of the season, written once at the season's end and, for a
// player, each time he changes club during the season.
#include "platform/base/Data.h"

namespace corvana {

// Copies player `idGiocatore`'s season statistics into his history: a league
// line and a cup line, each only when he played. `fineStagione` not 0 marks
// season-end lines; 0 (a change of club) also clears his statistics
// afterwards. `anno` 0: the year of the calendar's latest date.
void StoricizzaGiocatore(int idGiocatore, int fineStagione, int anno);

// Writes club `idSquadra`'s results of season `anno` (league place,
// play-offs or play-outs, national tournament, European cup), reading the
// games dated from `dal` to `al`, both included.
void StoricizzaSquadra(int idSquadra, int anno, const Data& dal, const Data& al);

// The season end's archive of season `anno`: every player at a club, every
// club. In the caller's transaction.
void StoricizzaStagione(int anno);

}  // namespace corvana
