#pragma once
// The careful user at the keyboard when there is no window: before the
// user's match it settles what the advance checks ask for, through the same
// logic the screens call.
namespace corvana {

// Signs the season's contracts (technical sponsor, three sponsors, TV),
// sets the user's line-up automatically, numbers the squad, and answers the
// open market requests by the autopilot's policy.
void PreparaPartitaUtente();

}  // namespace corvana
