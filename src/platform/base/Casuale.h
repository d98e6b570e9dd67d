#pragma once
// The game's one uniform random generator in [0, 1). It is seeded once: from
// the clock by Randomize(), or from a fixed seed (tests, simulator); later
// Randomize() calls are no-ops, so a seeded run is reproducible.
#include <cstdint>
#include <functional>
#include <random>

namespace corvana {

namespace casuale {
// The generator's state: the engine draws hundreds of times a match, so the
// draw below is read in place.
struct Stato {
    std::mt19937_64 motore{20072008};
    bool seminato = false;
    std::function<double()> sorgente;
};
inline Stato stato;
// A draw from a scripted source, or the first one before any seed.
double RndAltro();
}  // namespace casuale

inline double Rnd() {
    casuale::Stato& s = casuale::stato;
    if (s.sorgente || !s.seminato) [[unlikely]]
        return casuale::RndAltro();
    // 53 random bits: uniform in [0, 1), never 1.
    return static_cast<double>(s.motore() >> 11) * 0x1.0p-53;
}
void Randomize();
void ImpostaSeme(uint64_t seme);
// Tests can script the draws: every Rnd() returns the source's next value.
void ImpostaSorgente(std::function<double()> sorgente);
void RipristinaSorgente();
// Whole number in [0, n): the integer part of Rnd() × n.
int Casuale(int n);

}  // namespace corvana
