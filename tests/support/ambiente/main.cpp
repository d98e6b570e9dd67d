// The test programs' main, in place of GoogleTest's own (gtest_main), which
// it runs as that one does: it returns what RUN_ALL_TESTS returns, 0 when
// nothing failed, a skip included. Asked by a test's CTest entry, whose
// environment names the exit code CTest reads as a skip
// (CORVANA_CODICE_SALTO, the entry's SKIP_RETURN_CODE:
// tests/ProgrammaDiTest.cmake.in), a run whose tests all skipped and where
// nothing failed returns that code instead: the entry is a skip by its exit
// code alone, never by what it printed. Returned from main, not given to
// _exit: the static destructors and the sanitizers' checks at exit still
// run, and one that fails there ends the process with its own code, which
// is no skip. The variable is taken out of the environment first, so that
// the processes a test starts (this program among them, for a half of a
// test) return GoogleTest's own status.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    int codiceSalto = 0;
    if (const char* codice = std::getenv("CORVANA_CODICE_SALTO")) {
        codiceSalto = std::atoi(codice);
        unsetenv("CORVANA_CODICE_SALTO");
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int esito = RUN_ALL_TESTS();
    const ::testing::UnitTest& programma = *::testing::UnitTest::GetInstance();
    if (esito == 0 && codiceSalto > 0 && programma.test_to_run_count() > 0 &&
        programma.skipped_test_count() == programma.test_to_run_count())
        return codiceSalto;
    return esito;
}
