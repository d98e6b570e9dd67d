#pragma once
// The end of a national tournament: closing its calendar screen after the
// final records the winner, shows the winner's pop-up, sends every called-up
// player back and gives the user his club back; the friendlies planner
// follows. Before the final the close only gives the desk back.

namespace corvana {

// The calendar screen's close. After the final (FinaleNazionaliGiocata), in
// one transaction: the roll-of-honour row of the final's winner (once per
// tournament and year; PLAYER for the user's national team), its pop-up and
// news, the restore; then the friendlies planner opens. True when it ended
// the tournament; otherwise the desk is rebuilt.
bool ChiudiCalendarioNazionale();

// The restore, in the caller's transaction: national mode off; the national
// team the user coached gets its own coach back; every called-up player
// (at a national team with a club in SqPrestito) has his tournament
// statistics archived and goes back to that club (players on loan keep
// their SqPrestito); anyone else left at a national team (players the
// line-up made for a nation short of a role) goes to the free-agent pool;
// the user's club and coach name come back from the career's row; every
// club that got players back (the user's too) and every other club with a
// player out of the line-up gets its automatic line-up; every player's
// season statistics start from zero; the 'SQUADRA' row goes.
void ChiudiTorneoNazionali();

}  // namespace corvana
