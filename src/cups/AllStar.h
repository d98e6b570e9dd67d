#pragma once
// The All-Star game: once a season, after the first European cup's group
// round 7, the best Serie A players so far are called up: the Italians to
// the selection 998, the foreigners to the selection 997 (two per role group,
// a third small forward and a third power forward), the game is written for
// 11 December, and the user coaches 997 when his club plays in Serie A. The
// settings rows 'STAR' record where every player came from; after the game
// everyone goes home. The selections' ids are among the reserved clubs
// (kSelezioneStranieri, kSelezioneItaliani: core/SquadreRiservate.h).
#include "core/Porte.h"

#include <utility>
#include <vector>

namespace corvana {

// The call-up. Does nothing (false) while a game is pending ('STAR' rows) or
// when the season already has its All-Star game. A role group with too few
// candidates leaves its places empty. Shows the squads ("AllStar").
bool ConvocaAllStar();

// The end of the All-Star game, `giocatori` the 24 slots of the match table
// (player id, points; id 0 for an empty slot): when no All-Star game is left
// to play, takes down the result (each player's name, flag and strength and
// both coaches as the game had them) for its screen ("AllStarRisu"), which
// the day shows once committed; sends every player home with no place in
// the line-up, gives 997 its coach back, removes the players the line-up
// generated for a short selection and the 'STAR' rows, and sets the user's
// line-up again.
void ChiudiAllStar(const std::vector<std::pair<int, int>>& giocatori);

// The result screen's parameters for `giocatori` (as above), read as the
// game has them now: "Giocatori", 24 rows of Id, Punti, Cognome, Stato and
// Forza (an empty slot, or a player not found, a row of id 0 without
// points); "Coach998" and "Coach997", the selections' coaches.
ParametriSchermo ParametriRisultatoAllStar(const std::vector<std::pair<int, int>>& giocatori);

}  // namespace corvana
