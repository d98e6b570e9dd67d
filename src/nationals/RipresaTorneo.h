#pragma once
// A career stored during a national tournament, loaded again: the stored
// marks say where the tournament stands, and the screen it waits on comes
// back.

namespace corvana {

// In the load's transaction: when the 'SQUADRA' row is there, the user
// manages that side again, and national mode is on unless his national team
// still waits for its call-ups. False when no tournament is running.
bool RipristinaTorneoAlCaricamento();

// Once the desk is back: the call-up screen while the user's national team
// has no players, the calendar screen (whose close ends the tournament)
// once the final is played. The draw is not shown again: a career stored
// while it waited comes back with its groups drawn, and its days run.
void RiapriTorneoNazionale();

}  // namespace corvana
