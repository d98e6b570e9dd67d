#pragma once
// The game's one uniform random generator in [0, 1). It is seeded once: from
// the clock by Randomize(), or from a fixed seed (tests, simulator); later
// Randomize() calls are no-ops, so a seeded run is reproducible.
#include <cstdint>
#include <functional>

namespace corvana {

double Rnd();
void Randomize();
void ImpostaSeme(uint64_t seme);
// Tests can script the draws: every Rnd() returns the source's next value.
void ImpostaSorgente(std::function<double()> sorgente);
void RipristinaSorgente();
// Whole number in [0, n): the integer part of Rnd() × n.
int Casuale(int n);

}  // namespace corvana
