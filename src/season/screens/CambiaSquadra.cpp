#include "season/screens/CambiaSquadra.h"

namespace corvana {

void RegistraCambiaSquadra() {}

}  // namespace corvana
