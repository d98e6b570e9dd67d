#include "season/screens/ConvocazioniRoster.h"

namespace corvana {

void RegistraConvocazioniRoster() {}

}  // namespace corvana
