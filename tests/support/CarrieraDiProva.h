#pragma once
// A new career-mode career on the generated base database, started as the
// game starts one: the installation folder must already hold DATA/BASE.vrn
// (test::CartellaGioco with the base). It starts from the process state as
// it started (ResetStato()), and its closing puts that state back.
#include "platform/base/Data.h"

namespace corvana::test {

// Starts the game, wires the hooks, sets the autopilot to answer yes, and
// creates a career with the first club of group `girone`. Returns the club.
int AvviaCarrieraDiProva(const char* girone = "C1A", unsigned long long seme = 11);
// The same in free mode, with the club `squadra` of the base.
void AvviaCarrieraLiberaDiProva(int squadra, unsigned long long seme = 11);
void ChiudiCarrieraDiProva();

// Plays day after day, as a careful user, while the date is before `fine`.
// False when a day was refused (ctx().DataCorrente is that day).
bool GiocaFinoA(const Data& fine);

}  // namespace corvana::test
