#pragma once
namespace corvana {
// The match-day screens by name: the pre-match screen, the results and the
// standings screens; and the live match screen on the day driver's hook.
void RegistraSchermiPartita();
}  // namespace corvana
