// A platform file that names a header of the game above it: it must not
// compile (see Verifica.cmake beside it).
#include "core/Contesto.h"
