#include "platform/base/Casuale.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Stato.h"
#include "platform/db/Conferme.h"
#include "platform/db/Database.h"
#include "support/Segnalazioni.h"

#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <random>
#include <vector>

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
            const unsigned long conferme = ScrittureConfermate();
            try {
                lavoro();
            } catch (const ErroreDb&) {
                RipristinaEstrazioni();
            }
            EXPECT_EQ(ScrittureConfermate(), conferme + 1);  // part of the click stays written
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

using test::Segnalazione;
using test::Segnalazioni;

// While the game only shows, a draw of the game's generator is told and
// served by the draws of what is shown, the innermost guard named: the game's
// draws come after it as they would have without it, whatever the generator
// was doing (seeded, scripted, not yet seeded: then not seeded by it either).
TEST(Casuale, ADrawOfTheGamesWhileOnlyShowingIsToldAndServedApartAndMovesNoneOfTheGamesDraws) {
    enum class Generatore { Seminato, Scritto, NonSeminato };
    for (const Generatore caso : {Generatore::Seminato, Generatore::Scritto, Generatore::NonSeminato}) {
        SCOPED_TRACE(static_cast<int>(caso));
        ResetStato();
        int scritte = 0;
        if (caso == Generatore::Seminato) ImpostaSeme(31);
        if (caso == Generatore::Scritto) ImpostaSorgente([&scritte] { return ++scritte / 8.0; });
        // What the game draws next, without any guard.
        const SegnoCasuale segno;
        std::array<double, 3> attese{};
        if (caso != Generatore::NonSeminato)
            for (double& x : attese) x = Rnd();
        segno.ripristina();
        scritte = 0;
        const casuale::Motore motore = casuale::stato.motore;
        ImpostaSorgenteVista([] { return 0.9; });
        std::array<double, 3> viste{};
        int decimo = -1;
        const Segnalazioni segnalazioni;
        {
            const SoloVista fuori("la pagina di prova");
            viste[0] = Rnd();
            {
                const SoloVista dentro("la scheda di prova");
                viste[1] = Rnd();
            }
            decimo = Casuale(10);
        }
        ImpostaSorgenteVista(nullptr);
        EXPECT_EQ(viste[0], 0.9);
        EXPECT_EQ(viste[1], 0.9);
        EXPECT_EQ(decimo, 9);
        EXPECT_EQ(Segnalazioni::testi(), (QStringList{Segnalazione("la pagina di prova"), Segnalazione("la scheda di prova"),
                                                      Segnalazione("la pagina di prova")}));
        EXPECT_EQ(casuale::stato.seminato, caso == Generatore::Seminato);
        EXPECT_TRUE(casuale::stato.motore == motore);
        EXPECT_EQ(scritte, 0);
        if (caso != Generatore::NonSeminato) {
            for (const double x : attese) EXPECT_EQ(Rnd(), x);
        }
        // Seeded and unguarded again, the draw reads the generator directly.
        EXPECT_EQ(casuale::stato.diretto, caso == Generatore::Seminato);
    }
    ResetStato();
}

// Inside the guard the engine's own step draws the game's next draws; a seed
// or a put-back of the draws there leaves the guard standing.
TEST(Casuale, TheGamesOwnWorkInsideTheGuardDrawsTheGamesDrawsAndTheGuardStillStandsAfterASeedOrAPutBack) {
    ImpostaSeme(17);
    const SegnoCasuale segno;
    const std::array<double, 3> attese{Rnd(), Rnd(), Rnd()};
    segno.ripristina();
    ImpostaSorgenteVista([] { return 0.4; });
    const Segnalazioni segnalazioni;
    {
        const SoloVista vista("la partita di prova");
        {
            const LavoroDelGioco passo;
            EXPECT_EQ(Rnd(), attese[0]);
            {
                const SoloVista scheda("la scheda di prova");
                EXPECT_EQ(Rnd(), 0.4);
            }
            EXPECT_EQ(Rnd(), attese[1]);
        }
        segno.ripristina();  // the step failed: its draws go back
        EXPECT_EQ(Rnd(), 0.4);
        ImpostaSeme(17);
        RipristinaSorgente();
        EXPECT_EQ(Rnd(), 0.4);
    }
    ImpostaSorgenteVista(nullptr);
    EXPECT_EQ(Segnalazioni::testi(),
              (QStringList{Segnalazione("la scheda di prova"), Segnalazione("la partita di prova"), Segnalazione("la partita di prova")}));
    for (const double x : attese) EXPECT_EQ(Rnd(), x);
}

// Every test fails on such a draw, wherever the test stands.
TEST(Casuale, EveryTestFailsOnADrawOfTheGamesWhileOnlyShowing) {
    EXPECT_NONFATAL_FAILURE(
        {
            const SoloVista vista("la pagina di prova");
            (void)Rnd();
        },
        "la pagina di prova");
}
