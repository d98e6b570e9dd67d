// A test program built as every other is (tests/CMakeLists.txt), under CTest
// as every other is but in a CTest folder of its own: one of its tests
// leaves state behind that another fails on when it runs after it, and
// that a third passes only after it; others fail, skip, hang or wait when
// the environment asks them to, one fails quoting a child's skip, one fails
// after the mark and skips without it, and one is disabled. AmbienteDeiTest
// runs CTest on it, with seeds that put them in the orders it needs: the
// test that meets the state, or misses it, fails by its own name, a hang in
// the whole run stops there, named, at the test's own timeout, a whole run
// held in its middle lets the test run another CTest run beside it, and a
// failure is red whatever it prints.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace prova {

bool segno = false;

TEST(Stato, LasciaUnSegno) { segno = true; }

TEST(Stato, NonTrovaSegni) { EXPECT_FALSE(segno) << "a test run before this one left its mark"; }

TEST(Stato, TrovaIlSegno) { EXPECT_TRUE(segno) << "no test run before this one left its mark"; }

TEST(Stato, FallisceSeRichiesto) { EXPECT_EQ(std::getenv("CORVANA_PROVA_FALLISCI"), nullptr) << "asked to fail"; }

TEST(Stato, SaltaSeRichiesto) {
    if (std::getenv("CORVANA_PROVA_SALTA")) GTEST_SKIP() << "asked to skip";
}

// A failure that quotes what a child process printed, GoogleTest's skip
// line among it, as a test of the runner's does.
TEST(Stato, FallisceCitandoUnSaltoSeRichiesto) {
    if (std::getenv("CORVANA_PROVA_CITA"))
        ADD_FAILURE() << "asked to fail, quoting a child that said:\n[  SKIPPED ] Figlio.Salta (0 ms)\n[  SKIPPED ] 1 test";
}

// Asked, it fails after a test that left its mark, and skips without one:
// in a whole run after Stato.LasciaUnSegno it fails, and alone it skips.
TEST(Stato, SaltaSenzaSegnoSeRichiesto) {
    if (!std::getenv("CORVANA_PROVA_SALTA_SENZA_SEGNO")) return;
    if (!segno) GTEST_SKIP() << "no test run before this one left its mark";
    ADD_FAILURE() << "a test run before this one left its mark";
}

// Never run: CTest tells it disabled.
TEST(Stato, DISABLED_Spento) { ADD_FAILURE() << "a disabled test ran"; }

// Until its program is stopped: it waits for a signal, and the one that
// comes is the watchdog's.
TEST(Stato, SiFermaSeRichiesto) {
    if (std::getenv("CORVANA_PROVA_FERMATI"))
        for (;;) pause();
}

TEST(Stato, DopoLaFermata) { SUCCEED(); }

// Until the test that runs CTest lets it go: it connects to the socket the
// environment names and waits for its end, which the test's closing or
// death brings.
TEST(Stato, AttendeSeRichiesto) {
    const char* presa = std::getenv("CORVANA_PROVA_ATTENDI");
    if (!presa) return;
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    ASSERT_LT(std::strlen(presa), sizeof indirizzo.sun_path) << presa;
    std::strcpy(indirizzo.sun_path, presa);
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(s, 0) << std::strerror(errno);
    ASSERT_EQ(connect(s, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo), 0) << presa << ": " << std::strerror(errno);
    char c;
    while (read(s, &c, 1) > 0) {}
    close(s);
}

}  // namespace prova
