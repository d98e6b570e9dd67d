// A test program built as every other is (tests/CMakeLists.txt), whose
// parameterised suites break the rules on their cases' names and printouts
// on purpose, beside one that keeps them: run by AmbienteDeiTest, it must
// fail whole, naming the suites that break them and no other.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace prova {

// A parameter GoogleTest has no printer for: it prints its bytes.
struct Muto {
    const char* nome;
    int valore;
};

// The same with its own printer.
struct Parlante {
    const char* nome;
    int valore;
};
void PrintTo(const Parlante& p, std::ostream* os) { *os << p.nome << ' ' << p.valore; }

class ConIndice : public ::testing::TestWithParam<int> {};
TEST_P(ConIndice, Passa) { SUCCEED(); }
INSTANTIATE_TEST_SUITE_P(Nomi, ConIndice, ::testing::Values(1, 2));

class InByte : public ::testing::TestWithParam<Muto> {};
TEST_P(InByte, Passa) { SUCCEED(); }
INSTANTIATE_TEST_SUITE_P(Nomi, InByte, ::testing::Values(Muto{"uno", 1}, Muto{"due", 2}),
                         [](const ::testing::TestParamInfo<Muto>& i) { return std::string(i.param.nome); });

class InRegola : public ::testing::TestWithParam<Parlante> {};
TEST_P(InRegola, Passa) { SUCCEED(); }
INSTANTIATE_TEST_SUITE_P(Nomi, InRegola, ::testing::Values(Parlante{"uno", 1}, Parlante{"due", 2}),
                         [](const ::testing::TestParamInfo<Parlante>& i) { return std::string(i.param.nome); });

}  // namespace prova
