#include "season/screens/Ranking.h"

namespace corvana {

void RegistraRanking() {}

}  // namespace corvana
