#include "platform/base/Stato.h"

namespace corvana {

namespace {
// The registry itself: filled while the program starts, never reset.
std::vector<StatoRegistrato>& registrati() {
    static std::vector<StatoRegistrato> v;
    return v;
}
}  // namespace

AzzeraStato::AzzeraStato(const char* nome, void (*azzera)(), void (*sporca)(), PartiStato (*parti)()) {
    registrati().push_back({nome, azzera, sporca, parti});
}

const std::vector<StatoRegistrato>& StatiRegistrati() { return registrati(); }

void ResetStato() {
    for (const StatoRegistrato& s : registrati()) s.azzera();
}

}  // namespace corvana
