#include "platform/base/Stato.h"

namespace corvana {

namespace {
// The registry itself: filled while the program starts, never reset.
std::vector<StatoRegistrato>& registrati() {
    static std::vector<StatoRegistrato> v;
    return v;
}
}  // namespace

AzzeraStato::AzzeraStato(const char* nome, void (*azzera)(), void (*sporca)(), bool (*nuovo)()) {
    registrati().push_back({nome, azzera, sporca, nuovo});
}

const std::vector<StatoRegistrato>& StatiRegistrati() { return registrati(); }

void ResetStato() {
    for (const StatoRegistrato& s : registrati()) s.azzera();
}

}  // namespace corvana
