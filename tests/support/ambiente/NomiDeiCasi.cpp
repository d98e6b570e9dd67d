// Joins every test binary: a parameterised case is named by its suite's
// generator, so that its name says what it tries and stays the same from
// one listing to the next (CTest's costs and reruns go by name), and its
// parameter prints as what it holds, in the listing and in every failure of
// the case. A case left with GoogleTest's bare index, or whose parameter
// GoogleTest can only print as its bytes (which change from run to run when
// they hold a pointer), fails the program, naming its suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

bool SoloIndice(const std::string& nome) {
    const std::string caso = nome.substr(nome.rfind('/') + 1);
    return !caso.empty() && std::all_of(caso.begin(), caso.end(), [](unsigned char c) { return std::isdigit(c); });
}

// GoogleTest's printout of a value it has no printer for: "8-byte object <…>".
bool InByte(const char* parametro) { return std::strstr(parametro, "-byte object <") != nullptr; }

class NomiDeiCasi : public ::testing::Environment {
public:
    void SetUp() override {
        const ::testing::UnitTest& programma = *::testing::UnitTest::GetInstance();
        for (int s = 0; s < programma.total_test_suite_count(); ++s) {
            const ::testing::TestSuite& suite = *programma.GetTestSuite(s);
            bool indice = false, byte = false;
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const ::testing::TestInfo& caso = *suite.GetTestInfo(t);
                if (!caso.value_param()) continue;
                if (!indice && SoloIndice(caso.name())) {
                    indice = true;
                    ADD_FAILURE() << "the cases of " << suite.name()
                                  << " are named by their index: give INSTANTIATE_TEST_SUITE_P a name generator";
                }
                if (!byte && InByte(caso.value_param())) {
                    byte = true;
                    ADD_FAILURE() << "the cases of " << suite.name() << " print their parameter as bytes (" << caso.value_param()
                                  << "): give its type a PrintTo in its own namespace";
                }
            }
        }
    }
};

[[maybe_unused]] ::testing::Environment* const nomi = ::testing::AddGlobalTestEnvironment(new NomiDeiCasi);

}  // namespace
