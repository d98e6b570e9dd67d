// Joins every test binary. Run whole under CTest (ProgrammaIntero.<program>,
// tests/ProgrammaDiTest.cmake.in), the program writes each test's outcome to
// a file of this CTest run as the test starts and ends, which the test's own
// CTest entry reads (Lettore.sh) instead of running the test again; and it
// stops at a test that outlives its own timeout, or when the whole run's
// time runs out, naming the test. Run alone by its entry after it did not
// pass in the whole run, a test that passes fails all the same: it passes by
// itself, so a test run before it in the whole run left behind the state it
// failed on.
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

const std::string esiti = Prendi("CORVANA_ESITI");                  // <folder>/<part>: the whole run writes <part>.<stamp>
const std::string tempoDelTest = Prendi("CORVANA_TEMPO_DEL_TEST");  // seconds a test of the whole run may take
const std::string tempoIntero = Prendi("CORVANA_TEMPO_INTERO");     // seconds the whole run may take
const std::string fallitoIn = Prendi("CORVANA_FALLITO_IN");         // the whole run this test did not pass in

// This CTest run: the machine's boot, and CTest's process id and start time
// (the 22nd field of its /proc stat), as Lettore.sh reads them. Empty where
// they cannot be read: then no outcome is written, and every test runs alone.
std::string Timbro() {
    std::string boot, stato;
    std::getline(std::ifstream("/proc/sys/kernel/random/boot_id"), boot);
    const std::string padre = std::to_string(getppid());
    std::getline(std::ifstream("/proc/" + padre + "/stat"), stato);
    const auto fine = stato.rfind(") ");
    if (boot.empty() || fine == std::string::npos) return {};
    std::istringstream campi(stato.substr(fine + 2));
    std::string campo;
    for (int i = 0; i < 20; ++i)
        if (!(campi >> campo)) return {};
    return boot + '-' + padre + '-' + campo;
}

std::string Nome(const ::testing::TestInfo& t) { return std::string(t.test_suite_name()) + '.' + t.name(); }

class ProgrammaIntero : public ::testing::EmptyTestEventListener {
public:
    ProgrammaIntero(const std::string& parte, const std::string& timbro, int tempoTest, int tempoRun)
        : parte_(parte), timbro_(timbro), tempoTest_(tempoTest), scadenzaIntero_(avvio + std::chrono::seconds(tempoRun)) {}

    void OnTestProgramStart(const ::testing::UnitTest&) override {
        std::error_code e;
        std::filesystem::create_directories(parte_.parent_path(), e);
        // this part's outcomes of earlier CTest runs
        const std::string prima = parte_.filename().string() + '.';
        for (const auto& f : std::filesystem::directory_iterator(parte_.parent_path(), e))
            if (f.path().filename().string().rfind(prima, 0) == 0) std::filesystem::remove(f.path(), e);
        const std::string file = prima + timbro_;
        fd_ = open((parte_.parent_path() / file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
        std::lock_guard l(m_);
        Arma("after it started");
        veglia_ = std::thread([this] { Veglia(); });
    }

    void OnTestStart(const ::testing::TestInfo& t) override {
        std::lock_guard l(m_);
        test_ = Nome(t);
        Scrivi("in");
        Arma(test_);
    }

    void OnTestEnd(const ::testing::TestInfo& t) override {
        std::lock_guard l(m_);
        Scrivi(t.result()->Failed() ? "ko" : "ok");
        test_.clear();
        Arma("after " + Nome(t) + " ended");
    }

    void OnTestProgramEnd(const ::testing::UnitTest&) override { Finisci(); }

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

    // Under the lock.
    void Scrivi(const char* esito) {
        if (fd_ < 0) return;
        const std::string riga = std::string(esito) + ' ' + test_ + '\n';
        [[maybe_unused]] const auto scritti = write(fd_, riga.data(), riga.size());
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
                Scrivi("via");
                Ferma("the whole run's time ran out " + (test_.empty() ? fase_ : "in " + test_) +
                      ": it and the tests after it run alone, each under its own CTest entry");
            }
            Scrivi("ko");
            Ferma(test_.empty() ? "the run stood still for " + std::to_string(tempoTest_) + " s, a test's time, " + fase_
                                : test_ + " did not end within its " + std::to_string(tempoTest_) +
                                      " s: the run stops there, and its own CTest entry runs it alone");
        }
    }

    [[noreturn]] void Ferma(const std::string& perche) {
        std::fflush(stdout);
        std::fprintf(stderr, "\n[ STOPPED  ] %s\n", perche.c_str());
        std::fflush(stderr);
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
    std::string test_, fase_;
    Orologio::time_point scadenzaTest_;
};

// A test run alone by its CTest entry after it did not pass in the whole run.
class PassaDaSolo : public ::testing::Environment {
public:
    void TearDown() override {
        const ::testing::UnitTest& u = *::testing::UnitTest::GetInstance();
        if (u.test_to_run_count() > 0 && u.Passed())
            ADD_FAILURE() << "this test passes alone, but did not pass in " << fallitoIn
                          << " after the tests run before it there: one of them leaves behind state that this test meets"
                          << " (that run's output shows how it went)";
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
