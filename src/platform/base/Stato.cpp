#include "platform/base/Stato.h"

#include <vector>

namespace corvana {

namespace {
std::vector<void (*)()>& azzeramenti() {
    static std::vector<void (*)()> v;
    return v;
}
}  // namespace

AzzeraStato::AzzeraStato(void (*azzera)()) { azzeramenti().push_back(azzera); }

void ResetStato() {
    for (void (*azzera)() : azzeramenti()) azzera();
}

}  // namespace corvana
