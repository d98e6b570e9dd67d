#pragma once
// The last steps of every daily club update: chance events of the user's
// club after one of its matches, and the line-up of every other club.
namespace corvana {

// Three independent draws, in this order: a supporters' fine (3 in 100: 3 %
// of the money, 250 when there is none), a loss of 9 % of the arena's seats
// (11 in 1000), a marketing deal (1 in 100: 10 % of the money, 100 when
// there is none). Each posts its news item and books its money or writes
// the seats; each reads the club afresh.
void EventiCasualiClub();

// Sets the automatic line-up of every club but the user's (in national-team
// mode of every national team but the user's) that has players. Nothing
// while an All-Star game is pending (STAR rows in the settings).
void AggiornaFormazioniAltriClub();

}  // namespace corvana
