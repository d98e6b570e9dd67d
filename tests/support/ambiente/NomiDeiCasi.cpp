// Joins every test binary: a parameterised case is named by its suite's
// generator, so that its name says what it tries and stays the same from
// one listing to the next (CTest's costs and reruns go by name). A case
// left with GoogleTest's bare index fails the program, naming its suite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool SoloIndice(const std::string& nome) {
    const std::string caso = nome.substr(nome.rfind('/') + 1);
    return !caso.empty() && std::all_of(caso.begin(), caso.end(), [](unsigned char c) { return std::isdigit(c); });
}

class NomiDeiCasi : public ::testing::Environment {
public:
    void SetUp() override {
        const ::testing::UnitTest& programma = *::testing::UnitTest::GetInstance();
        for (int s = 0; s < programma.total_test_suite_count(); ++s) {
            const ::testing::TestSuite& suite = *programma.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const ::testing::TestInfo& caso = *suite.GetTestInfo(t);
                if (caso.value_param() && SoloIndice(caso.name())) {
                    ADD_FAILURE() << "the cases of " << suite.name()
                                  << " are named by their index: give INSTANTIATE_TEST_SUITE_P a name generator";
                    break;
                }
            }
        }
    }
};

[[maybe_unused]] ::testing::Environment* const nomi = ::testing::AddGlobalTestEnvironment(new NomiDeiCasi);

}  // namespace
