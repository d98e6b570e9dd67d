#include "platform/base/Casuale.h"

#include <chrono>

namespace corvana {

namespace casuale {
double RndAltro() {
    Stato& s = stato;
    if (s.sorgente) return s.sorgente();
    Randomize();
    return static_cast<double>(s.motore() >> 11) * 0x1.0p-53;
}
}  // namespace casuale

void Randomize() {
    casuale::Stato& s = casuale::stato;
    if (s.seminato) return;
    s.motore.seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                  static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    s.seminato = true;
}

void ImpostaSeme(uint64_t seme) {
    casuale::Stato& s = casuale::stato;
    s.motore.seed(seme);
    s.seminato = true;
}

void ImpostaSorgente(std::function<double()> sorgente) { casuale::stato.sorgente = std::move(sorgente); }
void RipristinaSorgente() { casuale::stato.sorgente = nullptr; }

int Casuale(int n) { return n <= 0 ? 0 : std::min(n - 1, static_cast<int>(Rnd() * n)); }

}  // namespace corvana
