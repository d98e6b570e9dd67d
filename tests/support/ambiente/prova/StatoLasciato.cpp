// A test program built as every other is (tests/CMakeLists.txt), under CTest
// as every other is but in a CTest folder of its own: one of its tests
// leaves state behind that the next one fails on, and others fail or hang
// when the environment asks them to. AmbienteDeiTest runs CTest on it: the
// test that meets the state fails by its own name, and a hang in the whole
// run stops there, named, at the test's own timeout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace prova {

bool segno = false;

TEST(Stato, LasciaUnSegno) { segno = true; }

TEST(Stato, NonTrovaSegni) { EXPECT_FALSE(segno) << "a test run before this one left its mark"; }

TEST(Stato, FallisceSeRichiesto) { EXPECT_EQ(std::getenv("CORVANA_PROVA_FALLISCI"), nullptr) << "asked to fail"; }

// Until its program is stopped: it waits for a signal, and the one that
// comes is the watchdog's.
TEST(Stato, SiFermaSeRichiesto) {
    if (std::getenv("CORVANA_PROVA_FERMATI"))
        for (;;) pause();
}

TEST(Stato, DopoLaFermata) { SUCCEED(); }

}  // namespace prova
