#include "platform/base/Casuale.h"

#include <chrono>
#include <random>

namespace corvana {

namespace {
struct Stato {
    std::mt19937_64 motore{20072008};
    bool seminato = false;
    std::function<double()> sorgente;
};
Stato& stato() {
    static Stato s;
    return s;
}
}  // namespace

double Rnd() {
    Stato& s = stato();
    if (s.sorgente) return s.sorgente();
    if (!s.seminato) Randomize();
    // 53 random bits: uniform in [0, 1), never 1.
    return static_cast<double>(s.motore() >> 11) * 0x1.0p-53;
}

void Randomize() {
    Stato& s = stato();
    if (s.seminato) return;
    s.motore.seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                  static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    s.seminato = true;
}

void ImpostaSeme(uint64_t seme) {
    Stato& s = stato();
    s.motore.seed(seme);
    s.seminato = true;
}

void ImpostaSorgente(std::function<double()> sorgente) { stato().sorgente = std::move(sorgente); }
void RipristinaSorgente() { stato().sorgente = nullptr; }

int Casuale(int n) { return n <= 0 ? 0 : std::min(n - 1, static_cast<int>(Rnd() * n)); }

}  // namespace corvana
