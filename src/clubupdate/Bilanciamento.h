#pragma once
// Squad balancing: every computer club's average strength is pulled back
// toward its target, the strength it had when the career began (the
// Formula of its MERCATO settings row).
namespace corvana {

// For each club with a MERCATO row (the user's only with `includiUtente`),
// by the gap between its average Forza and its target: more than 40 above,
// it gives away its two best players; more than 20, its best; more than 7
// above, every player loses 1 %; more than 7 below, every player gains 1 %.
// A club that gives players away gets a new line-up.
void BilanciaSquadre(bool includiUtente);

// Gives away the one or two strongest players of a computer club (never the
// user's) to other computer clubs: a star nobody takes whom the club keeps
// (TrattenutoDalClub) lets the next strongest go in his place, as often as
// needed. When fewer than 12 players are left, two
// newcomers join: free players signed as IngaggiaSvincolati signs them (only
// those whose strength the club's market level suits), generated players of
// random roles for the rest. `fineStagione` goes with the second player (it
// matters only when nobody takes him).
void CediMigliori(int idSquadra, int quanti, bool fineStagione);

}  // namespace corvana
