#include "season/screens/Riepilogo.h"

namespace corvana {

void RegistraRiepilogo() {}

}  // namespace corvana
