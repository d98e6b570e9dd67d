// Joins every test binary. Run whole under CTest (ProgrammaIntero.<program>,
// tests/ProgrammaDiTest.cmake.in), in GoogleTest's shuffled order of the
// CTest run's seed, the program writes the seed and each test's outcome to a
// file of this CTest run as the test starts and ends (a skip with the
// reason it gave), which the test's own CTest entry reads (Lettore.sh)
// instead of running the test again; and it stops at a test that outlives
// its own timeout, or when the whole run's time runs out, naming the test.
// A red run says how to run it again in the same order. Run alone by its
// entry after it did not pass in the whole run, a test that passes fails
// all the same, saying what is known: it passes alone, it did not pass in
// that run, how many tests ran before it there, and how to repeat the run.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Orologio = std::chrono::steady_clock;

const Orologio::time_point avvio = Orologio::now();

// What the environment asks of this process, read once and taken out of it
// before any test runs, so that the children a test starts (this program
// among them) run as plain programs and never write this run's outcomes.
std::string Prendi(const char* nome) {
    const char* v = std::getenv(nome);
    if (!v) return {};
    std::string r = v;
    unsetenv(nome);
    return r;
}

const std::string esiti = Prendi("CORVANA_ESITI");                   // <folder>/<part>: the whole run writes <part>.<stamp>
const std::string tempoDelTest = Prendi("CORVANA_TEMPO_DEL_TEST");   // seconds a test of the whole run may take
const std::string tempoIntero = Prendi("CORVANA_TEMPO_INTERO");      // seconds the whole run may take
const std::string intero = Prendi("CORVANA_INTERO");                 // the whole run's CTest name
const std::string cartellaCTest = Prendi("CORVANA_CARTELLA_CTEST");  // the CTest folder that holds it
const std::string fallitoIn = Prendi("CORVANA_FALLITO_IN");          // the whole run this test did not pass in,
const std::string esitiFallito = Prendi("CORVANA_ESITI_FALLITO");    // and the outcomes it wrote

// The start time of process `pid` (the 22nd field of its /proc stat), or
// empty where it cannot be read (the process is gone).
std::string Avviato(const std::string& pid) {
    std::string stato;
    std::getline(std::ifstream("/proc/" + pid + "/stat"), stato);
    const auto fine = stato.rfind(") ");
    if (fine == std::string::npos) return {};
    std::istringstream campi(stato.substr(fine + 2));
    std::string campo;
    for (int i = 0; i < 20; ++i)
        if (!(campi >> campo)) return {};
    return campo;
}

std::string Boot() {
    std::string boot;
    std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), boot);
    return boot;
}

// This CTest run: the machine's boot, and CTest's process id and start
// time, as Lettore.sh reads them. Empty where they cannot be read: then no
// outcome is written, and every test runs alone.
std::string Timbro() {
    const std::string boot = Boot(), padre = std::to_string(getppid()), avviato = Avviato(padre);
    if (boot.empty() || avviato.empty()) return {};
    return boot + '-' + padre + '-' + avviato;
}

// Whether the CTest run of `timbro` is over: it ran before the machine's
// last boot, or its process is gone (a process of that id started at
// another time is another). Another run's outcomes are kept while it lasts,
// so that two CTest runs of one build folder each read their own.
bool Finita(const std::string& timbro) {
    const auto dopoPid = timbro.rfind('-');
    if (dopoPid == std::string::npos || dopoPid == 0) return true;
    const auto dopoBoot = timbro.rfind('-', dopoPid - 1);
    if (dopoBoot == std::string::npos) return true;
    return timbro.substr(0, dopoBoot) != Boot() ||
           Avviato(timbro.substr(dopoBoot + 1, dopoPid - dopoBoot - 1)) != timbro.substr(dopoPid + 1);
}

// The command that runs the whole run `nome` again in the order of `seme`.
std::string ComandoPerRipetere(const std::string& nome, const std::string& seme) {
    std::string regola;
    for (const char c : nome) {
        if (c == '.') regola += '\\';
        regola += c;
    }
    return "GTEST_RANDOM_SEED=" + seme + " ctest" + (cartellaCTest.empty() ? "" : " --test-dir " + cartellaCTest) + " -R '^" + regola +
           "$' --output-on-failure";
}

std::string Nome(const ::testing::TestInfo& t) { return std::string(t.test_suite_name()) + '.' + t.name(); }

class ProgrammaIntero : public ::testing::EmptyTestEventListener {
public:
    ProgrammaIntero(const std::string& parte, const std::string& timbro, int tempoTest, int tempoRun)
        : parte_(parte), timbro_(timbro), tempoTest_(tempoTest), scadenzaIntero_(avvio + std::chrono::seconds(tempoRun)) {}

    void OnTestProgramStart(const ::testing::UnitTest& u) override {
        std::error_code e;
        std::filesystem::create_directories(parte_.parent_path(), e);
        // the outcomes of CTest runs that are over
        for (const auto& f : std::filesystem::directory_iterator(parte_.parent_path(), e)) {
            const std::string nome = f.path().filename().string();
            const auto punto = nome.find('.');
            if (punto != std::string::npos && Finita(nome.substr(punto + 1))) std::filesystem::remove(f.path(), e);
        }
        const std::string file = parte_.filename().string() + '.' + timbro_;
        fd_ = open((parte_.parent_path() / file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
        std::lock_guard l(m_);
        if (GTEST_FLAG_GET(shuffle)) {
            seme_ = std::to_string(u.random_seed());
            Scrivi("seme", seme_);
        }
        Arma("after it started");
        veglia_ = std::thread([this] { Veglia(); });
    }

    void OnTestStart(const ::testing::TestInfo& t) override {
        std::lock_guard l(m_);
        test_ = Nome(t);
        Scrivi("in", test_);
        Arma(test_);
    }

    void OnTestEnd(const ::testing::TestInfo& t) override {
        std::lock_guard l(m_);
        if (t.result()->Failed()) Scrivi("ko", test_);
        else if (t.result()->Skipped()) Salta(*t.result());
        else Scrivi("ok", test_);
        test_.clear();
        Arma("after " + Nome(t) + " ended");
    }

    void OnTestProgramEnd(const ::testing::UnitTest& u) override {
        if (!u.Passed()) Ripeti();
        Finisci();
    }

    // also where a test ends the program before its end
    ~ProgrammaIntero() override { Finisci(); }

private:
    void Finisci() {
        if (!veglia_.joinable()) return;
        {
            std::lock_guard l(m_);
            finito_ = true;
        }
        cv_.notify_one();
        veglia_.join();
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

    // Says how to run this run again in the same order, last, where the
    // reader of a red run's output looks.
    void Ripeti() const {
        std::fflush(stderr);
        if (!seme_.empty() && !intero.empty())
            std::printf("[ REPEAT   ] these tests ran in the order of seed %s; to run them again in that order: %s\n", seme_.c_str(),
                        ComandoPerRipetere(intero, seme_).c_str());
        std::fflush(stdout);
    }

    // Under the lock.
    void Scrivi(const char* esito, const std::string& test) {
        if (fd_ < 0) return;
        const std::string riga = std::string(esito) + ' ' + test + '\n';
        [[maybe_unused]] const auto scritti = write(fd_, riga.data(), riga.size());
    }

    // A skip: the reason it gave, as GoogleTest prints it ("<file>:<line>:
    // Skipped" and the message), each line written as "motivo <test> <line>"
    // for the test's entry to print, then "salta <test>". Under the lock.
    void Salta(const ::testing::TestResult& r) {
        std::string motivo;
        for (int i = 0; i < r.total_part_count(); ++i) {
            const ::testing::TestPartResult& p = r.GetTestPartResult(i);
            if (!p.skipped()) continue;
            motivo += std::string(p.file_name() ? p.file_name() : "unknown file") +
                      (p.line_number() >= 0 ? ':' + std::to_string(p.line_number()) : std::string()) + ": Skipped\n" + p.message() + '\n';
        }
        std::istringstream righe(motivo);
        for (std::string riga; std::getline(righe, riga);) Scrivi("motivo", test_ + ' ' + riga);
        Scrivi("salta", test_);
    }

    void Arma(std::string fase) {
        fase_ = std::move(fase);
        scadenzaTest_ = Orologio::now() + std::chrono::seconds(tempoTest_);
        cv_.notify_one();
    }

    void Veglia() {
        std::unique_lock l(m_);
        while (!finito_) {
            const auto scadenza = std::min(scadenzaTest_, scadenzaIntero_);
            if (cv_.wait_until(l, scadenza) == std::cv_status::no_timeout || Orologio::now() < scadenza) continue;
            if (scadenza == scadenzaIntero_) {
                // the test did not hang: its own entry runs it alone, as one never reached
                Scrivi("via", test_);
                Ferma("the whole run's time ran out " + (test_.empty() ? fase_ : "in " + test_) +
                      ": it and the tests after it run alone, each under its own CTest entry");
            }
            Scrivi("ko", test_);
            Ferma(test_.empty() ? "the run stood still for " + std::to_string(tempoTest_) + " s, a test's time, " + fase_
                                : test_ + " did not end within its " + std::to_string(tempoTest_) +
                                      " s: the run stops there, and its own CTest entry runs it alone");
        }
    }

    [[noreturn]] void Ferma(const std::string& perche) {
        std::fflush(stdout);
        std::fprintf(stderr, "\n[ STOPPED  ] %s\n", perche.c_str());
        Ripeti();
        std::_Exit(1);
    }

    const std::filesystem::path parte_;
    const std::string timbro_;
    const int tempoTest_;
    const Orologio::time_point scadenzaIntero_;
    int fd_ = -1;
    std::mutex m_;
    std::condition_variable cv_;
    std::thread veglia_;
    bool finito_ = false;
    std::string seme_, test_, fase_;
    Orologio::time_point scadenzaTest_;
};

// A test run alone by its CTest entry after it did not pass in the whole
// run. What is known is how it went alone, and what that run wrote: the
// seed of its order, and the tests that began before this one; not why it
// failed there (a test before it, another program beside it, or what an
// earlier run left may each be the cause, or none).
class PassaDaSolo : public ::testing::Environment {
public:
    void TearDown() override {
        const ::testing::UnitTest& u = *::testing::UnitTest::GetInstance();
        if (u.test_to_run_count() == 0 || !u.Passed()) return;
        const ::testing::TestInfo* test = nullptr;
        for (int s = 0; s < u.total_test_suite_count() && !test; ++s)
            for (int t = 0; t < u.GetTestSuite(s)->total_test_count() && !test; ++t)
                if (u.GetTestSuite(s)->GetTestInfo(t)->should_run()) test = u.GetTestSuite(s)->GetTestInfo(t);
        if (!test) return;
        std::string seme, riga;
        int prima = 0;
        for (std::ifstream letti(esitiFallito); std::getline(letti, riga) && riga != "in " + Nome(*test);) {
            if (riga.rfind("seme ", 0) == 0) seme = riga.substr(5);
            if (riga.rfind("in ", 0) == 0) ++prima;
        }
        std::ostringstream d;
        d << "this test " << (test->result()->Skipped() ? "skips" : "passes") << " alone, but did not pass in " << fallitoIn << ", where ";
        if (prima == 0) d << "it ran first";
        else d << prima << " of its tests ran before it";
        d << ". That run's output shows how it failed";
        if (!seme.empty())
            d << "; its tests ran in the order of seed " << seme
              << ", and this runs them again in that order: " << ComandoPerRipetere(fallitoIn, seme);
        ADD_FAILURE() << d.str();
    }
};

bool Registra() {
    if (!esiti.empty() && !tempoDelTest.empty() && !tempoIntero.empty()) {
        const std::string timbro = Timbro();
        if (!timbro.empty())
            ::testing::UnitTest::GetInstance()->listeners().Append(
                new ProgrammaIntero(esiti, timbro, std::stoi(tempoDelTest), std::stoi(tempoIntero)));
    }
    if (!fallitoIn.empty()) ::testing::AddGlobalTestEnvironment(new PassaDaSolo);
    return true;
}

[[maybe_unused]] const bool registrato = Registra();

}  // namespace
