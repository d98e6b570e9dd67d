#pragma once
// The transfer log Trasferimenti_: one row per completed move of a player,
// dated on the first day of a month.
#include "platform/base/Data.h"

namespace corvana {

// The date a move is logged with: the first day of the month of the latest
// played game; before any game, of the earliest game of the calendar; with
// no calendar at all, of the current date (or the season's start date).
Data DataTrasferimento();

// Logs a move of player `gioc` from club `da` to club `a` (the pool
// kSvincolatiOfferti, 999, for a release) for `cifra` thousands of euro.
void RegistraTrasferimento(int gioc, int da, int a, double cifra);

}  // namespace corvana
