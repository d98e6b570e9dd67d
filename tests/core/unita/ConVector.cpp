// The first file of a unit of two (tests/CMakeLists.txt,
// corvana_prova_unita): it includes <vector>, which the file after it uses
// and does not include (see tests/core/strati/Verifica.cmake).
#include <vector>

namespace prova_unita {

int Primo() { return static_cast<int>(std::vector<int>{1, 2}.size()); }

}  // namespace prova_unita
