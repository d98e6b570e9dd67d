#include "platform/base/Casuale.h"
#include "platform/db/Conferme.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <random>

using namespace corvana;

namespace {
// The index of the first of n draws where the two generators part, or -1.
template <class A, class B>
long PrimaDifferenza(A& a, B& b, long n) {
    for (long i = 0; i < n; ++i)
        if (a() != b()) return i;
    return -1;
}
}  // namespace

// Saved careers and the simulator's seeded runs depend on the draws being
// exactly the standard 64-bit twister's, block after block and after a reseed.
TEST(Casuale, DrawsAreTheStandardTwistersForEverySeed) {
    const uint64_t semi[] = {0, 1, 20072008, 5489, 0x8000000000000000ULL, ~uint64_t{0}, 0x0123456789ABCDEFULL};
    for (const uint64_t seme : semi) {
        casuale::Motore nostro(seme);
        std::mt19937_64 atteso(seme);
        EXPECT_EQ(PrimaDifferenza(nostro, atteso, 2'000'000), -1) << seme;
        // Reseeded in the middle of a block, and a copy taken there goes on alike.
        for (int i = 0; i < 1000; ++i) nostro();
        nostro.seed(seme ^ 0x5DEECE66DULL);
        atteso.seed(seme ^ 0x5DEECE66DULL);
        EXPECT_EQ(PrimaDifferenza(nostro, atteso, 100'000), -1) << seme;
        casuale::Motore copia = nostro;
        std::mt19937_64 copiaAttesa = atteso;
        EXPECT_EQ(PrimaDifferenza(copia, copiaAttesa, 1'000'000), -1) << seme;
        EXPECT_EQ(PrimaDifferenza(nostro, atteso, 1'000), -1) << seme;
    }
}

TEST(Casuale, GameDrawsFollowTheSeedAndTheDefaultState) {
    std::mt19937_64 atteso(20072008);
    casuale::Stato nuovo;
    EXPECT_EQ(PrimaDifferenza(nuovo.motore, atteso, 1'000'000), -1);

    for (const uint64_t seme : {uint64_t{7}, uint64_t{20072008}}) {
        ImpostaSeme(seme);
        atteso.seed(seme);
        long diversa = -1;
        for (long i = 0; i < 1'000'000 && diversa < 0; ++i)
            if (Rnd() != static_cast<double>(atteso() >> 11) * 0x1.0p-53) diversa = i;
        EXPECT_EQ(diversa, -1) << seme;
    }
}

// A script wins over the seed whenever either is set, and once it is
// withdrawn the seeded draws go on where they stopped.
TEST(Casuale, ScriptedDrawsWinOverTheSeedAndTheSeededRunResumes) {
    std::mt19937_64 atteso(11);
    const auto prossima = [&atteso] { return static_cast<double>(atteso() >> 11) * 0x1.0p-53; };
    ImpostaSorgente([] { return 0.25; });
    ImpostaSeme(11);
    EXPECT_EQ(Rnd(), 0.25);
    RipristinaSorgente();
    EXPECT_EQ(Rnd(), prossima());
    ImpostaSorgente([] { return 0.75; });
    EXPECT_EQ(Rnd(), 0.75);
    EXPECT_EQ(Casuale(4), 3);
    RipristinaSorgente();
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(Rnd(), prossima()) << i;
}

// A click whose work commits the career and goes on: what it drew before the
// commit stays drawn; what it drew after (before any transaction, and in one
// opened later) is put back when the click fails, whether the failure leaves
// the click or is caught inside it and told, as a button's runner tells it.
TEST(Casuale, ACommitInsideAClickStillOpenMarksTheDrawsAfresh) {
    QTemporaryDir dir;
    const auto db = Database::apri(dir.filePath(QStringLiteral("prova.sav")), QStringLiteral("Chiave!Prova14"), true);
    db->exec(QStringLiteral("CREATE TABLE Estratti (Valore REAL)"));
    const auto scrivi = [&](double x) { db->exec(QStringLiteral("INSERT INTO Estratti (Valore) VALUES (?)"), {x}); };
    for (const bool raccolta : {false, true}) {
        SCOPED_TRACE(raccolta ? "caught inside the click" : "leaving the click");
        ImpostaSeme(13);
        std::array<double, 2> dopo{};
        const auto lavoro = [&] {
            {
                Transazione t(*db);
                scrivi(Rnd());
                t.conferma();
            }
            dopo[0] = Rnd();
            Transazione t(*db);
            dopo[1] = Rnd();
            scrivi(dopo[1]);
            throw ErroreDb(QStringLiteral("fermata di prova"));
        };
        if (raccolta) {
            const Tentativo clic;
            const unsigned long conferme = ConfermeCarriera();
            try {
                lavoro();
            } catch (const ErroreDb&) {
                RipristinaEstrazioni();
            }
            EXPECT_EQ(ConfermeCarriera(), conferme + 1);  // part of the click stays written
        } else {
            try {
                const Tentativo clic;
                lavoro();
            } catch (const ErroreDb&) {}
        }
        EXPECT_EQ(Rnd(), dopo[0]);
        EXPECT_EQ(Rnd(), dopo[1]);
    }
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Estratti")).toInt(), 2);  // each click's commit, and no more
}
