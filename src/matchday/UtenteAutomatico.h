#pragma once
// The careful user at the keyboard when there is no window: before the
// user's match it settles what the advance checks ask for, through the same
// logic the screens call.
namespace corvana {

// Signs the season's contracts (technical sponsor, three sponsors, TV),
// saves a weekly scheme programme when there is none (at the season's
// start), buys the recovery therapy for injuries of type 2 or more while
// the club can pay, answers the open market requests by the autopilot's
// policy, then sets the line-up automatically and numbers the squad that
// stays.
void PreparaPartitaUtente();

// The careful user's answers to the game's questions: a club's request for
// one of his players is accepted only while his squad keeps more than 14
// players; every other question is answered yes (the fine for the
// nationality limits among them).
void ImpostaUtenteAttento();

}  // namespace corvana
