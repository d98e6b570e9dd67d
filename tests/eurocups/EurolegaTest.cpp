// The Coppa dei Club Europei's phases on scripted results: the best sixth,
// the quarter-final pairings and homes, the best-of-three series through the
// day's bookkeeping, the semi-finals and the final.
#include "eurocups/Eurolega.h"
#include "core/Autopilota.h"
#include "eurocups/CalendarioCoppe.h"
#include "support/FixtureCoppeEuropee.h"

#include <gtest/gtest.h>
#include <set>

using namespace corvana;

namespace {

class EurolegaTest : public ::testing::Test {
protected:
    // Sets up the cup's entrants from a fresh fixture. The initialiser can call t.iscritte because
    // t is declared before club, and members are built in declaration order.
    EurolegaTest() : club(t.iscritte("EUR")) {
        // a Serie A game still to play fixes the second phase's year
        t.f.partita("2008-05-04", "A", 3, 4, 0, 0, {{"Gio", 34}});
    }
    // Returns n entrants in a row, starting at index da. For example, fetta(4, 4) gives club[4] to
    // club[7]. The caller must keep da + n within club.size().
    std::vector<int> fetta(size_t da, size_t n) const {
        return {club.begin() + static_cast<long>(da), club.begin() + static_cast<long>(da + n)};
    }
    // The second phase's four groups, each played out in the order given.
    void secondaFase() {
        // Group k gets club[4k] to club[4k+3] under the letters D to G. The quarter-final test
        // reads club[4k] as the group winner and club[4k+1] as the runner-up.
        for (int k = 0; k < 4; ++k)
            t.girone(QStringLiteral("EU2") + QChar(u'D' + k), fetta(static_cast<size_t>(4 * k), 4), Data(2008, 2, 14));
    }
    test::FixtureCoppeEuropee t;
    const std::vector<int> club;
};

// Gathers every home and away club from the four groups D to G under the given prefix, so "EU2"
// reads EU2D to EU2G. The set keeps each club once, however many games it plays.
std::set<int> squadreDi(test::FixtureCoppeEuropee& t, const char* modello) {
    std::set<int> s;
    for (const QString& g : {QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("G")})
        for (const auto& x : t.gare(QLatin1String(modello) + g)) s.insert({x.casa, x.ospiti});
    return s;
}

// Three first-phase groups of eight send their top five through, plus one sixth. That makes the 16
// clubs checked below: 3 × 5 + 1.
TEST(EurolegaFasi, TheBestSixthHasMoreWinsThenABetterDifferenceThenTheEarlierGroup) {
    struct Caso {
        const char* nome;
        int scarti[3];
        bool sorpresaInC;  // C's sixth beats its winner once: five wins
        int gruppo;        // whose sixth goes through
    };
    // Each row gives the margins for groups A to C, whether C's sixth gets its extra win, and the
    // index of the group whose sixth is expected through.
    const Caso casi[] = {{"more wins, whatever the difference", {1, 1, 20}, true, 2},
                         {"equal wins, the better difference", {10, 5, 10}, false, 1},
                         {"a full tie, the earlier group", {10, 10, 10}, false, 0}};
    for (const Caso& c : casi) {
        // Each case builds its own fixture, so no games or phases carry over from one case to the
        // next.
        test::FixtureCoppeEuropee u;
        u.f.partita("2008-05-04", "A", 3, 4, 0, 0, {{"Gio", 34}});
        const std::vector<int> e = u.iscritte("EUR");
        for (int g = 0; g < 3; ++g) {
            std::vector<std::pair<int, int>> sorprese;
            if (g == 2 && c.sorpresaInC) sorprese.emplace_back(5, 0);
            // Group g takes e[8g] to e[8g+7], so the position inside the slice is the finishing
            // position checked below.
            u.girone(QStringLiteral("EU1") + QChar(u'A' + g), {e.begin() + 8 * g, e.begin() + 8 * g + 8}, Data(2007, 10, 25), c.scarti[g],
                     sorprese);
        }
        ASSERT_TRUE(GestisciFaseEurolega(QStringLiteral("SecGir"))) << c.nome;
        const std::set<int> seconda = squadreDi(u, "EU2");
        ASSERT_EQ(seconda.size(), 16u) << c.nome;
        for (int g = 0; g < 3; ++g) {
            for (int p = 0; p < 5; ++p) EXPECT_TRUE(seconda.count(e[static_cast<size_t>(8 * g + p)])) << c.nome;
            // Only the sixth (position 5) of the case's chosen group may reach the second phase.
            // Positions 6 and 7 never do.
            EXPECT_EQ(seconda.count(e[static_cast<size_t>(8 * g + 5)]), g == c.gruppo ? 1u : 0u) << c.nome << ", group " << g;
            EXPECT_FALSE(seconda.count(e[static_cast<size_t>(8 * g + 6)]) || seconda.count(e[static_cast<size_t>(8 * g + 7)])) << c.nome;
        }
        // Four groups of four on the template's dates of the year still to play.
        for (const char* g : {"EU2D", "EU2E", "EU2F", "EU2G"}) {
            const auto gare = u.gare(QLatin1String(g));
            // Four clubs meeting home and away make 6 pairs × 2 = 12 games. Four such groups give
            // the 48 rows counted after the second call.
            ASSERT_EQ(gare.size(), 12u) << g;
            EXPECT_EQ(gare.front().data, "2008-02-14");
            EXPECT_EQ(gare.back().data, "2008-03-20");
        }
        EXPECT_FALSE(GestisciFaseEurolega(QStringLiteral("SecGir")));  // once a season
        EXPECT_EQ(u.conta("EU2%"), 48);
    }
}

TEST_F(EurolegaTest, QuarterFinalsPairEachWinnerWithAnotherGroupsRunnerUpAtHomeInGamesOneAndThree) {
    secondaFase();
    ctx().IdSquadraUtente = club[13];  // runner-up of group G
    ASSERT_TRUE(GestisciFaseEurolega(QStringLiteral("Quarti")));
    const auto gare = t.gare(QStringLiteral("EUQU"));
    ASSERT_EQ(gare.size(), 12u);
    const auto primo = [&](int g) { return club[static_cast<size_t>(4 * g)]; };
    const auto secondo = [&](int g) { return club[static_cast<size_t>(4 * g + 1)]; };
    for (int i = 0; i < 4; ++i) {
        // The winner of group i meets the runner-up of group 3 − i, so the pairs are D v G, E v F,
        // F v E and G v D. For i = 0 that is club[0] against club[13], the user's club.
        const int a = primo(i), b = secondo(3 - i);
        // The reads assume series i sits at indices 3i to 3i+2, in game order, in the list that
        // gare returns.
        const size_t k = static_cast<size_t>(3 * i);
        EXPECT_EQ(gare[k].data, "2008-04-05");
        EXPECT_EQ(gare[k].gio.toInt(), 1);
        EXPECT_EQ(std::pair(gare[k].casa, gare[k].ospiti), std::pair(a, b)) << "series " << i + 1;
        EXPECT_EQ(gare[k + 1].data, "2008-04-11");
        EXPECT_EQ(std::pair(gare[k + 1].casa, gare[k + 1].ospiti), std::pair(b, a));
        EXPECT_EQ(gare[k + 2].data, "2008-04-13");
        EXPECT_EQ(std::pair(gare[k + 2].casa, gare[k + 2].ospiti), std::pair(a, b));
        // Only the games of the series with the user's club carry its id in vista. Every other
        // game has 0.
        for (size_t j = k; j < k + 3; ++j) EXPECT_EQ(gare[j].vista, i == 0 ? club[13] : 0);  // 1D v 2G: the user's
    }
    EXPECT_FALSE(GestisciFaseEurolega(QStringLiteral("Quarti")));
}

TEST(EurolegaFasi, SeriesWonTwoNilLoseGameThreeAndTheSemiFinalsComeOnceAllFourAreDecided) {
    struct Caso {
        const char* nome;
        bool vinceIlPrimo[4][3];  // per series and game: the group winner wins it
        int giorniPrimaDelleSemifinali;
    };
    // In game 2 the group winner is away: a win there still counts for him.
    const Caso casi[] = {{"all four 2-0", {{true, true, true}, {true, true, true}, {true, true, true}, {true, true, true}}, 2},
                         {"two 2-0, two 1-1", {{true, true, true}, {true, true, true}, {true, false, true}, {true, false, false}}, 3}};
    for (const Caso& c : casi) {
        test::FixtureCoppeEuropee u;
        u.f.partita("2008-05-04", "A", 3, 4, 0, 0, {{"Gio", 34}});
        const std::vector<int> e = u.iscritte("EUR");
        for (int k = 0; k < 4; ++k)
            u.girone(QStringLiteral("EU2") + QChar(u'D' + k), {e.begin() + 4 * k, e.begin() + 4 * k + 4}, Data(2008, 2, 14));
        ASSERT_TRUE(GestisciFaseEurolega(QStringLiteral("Quarti")));
        const auto serie = u.gare(QStringLiteral("EUQU"));
        // Filled in once, on the day the semi-finals first appear, from that day's series tally.
        std::array<int, 4> vincitori{};
        for (int giorno = 0; giorno < 3; ++giorno) {
            for (int s = 0; s < 4; ++s) {
                const auto& g = serie[static_cast<size_t>(3 * s + giorno)];
                // The home club of game 1 is the group winner, which is what vinceIlPrimo is
                // measured against.
                const int primo = serie[static_cast<size_t>(3 * s)].casa;
                if (u.f.conta(u.f.tab(TabCalendario), "Serie = 'EUQU' AND Casa = ? AND Ospiti = ? AND Data = ?",
                              {g.casa, g.ospiti, g.data}) == 0)
                    continue;  // removed: the series was over
                const bool primoVince = c.vinceIlPrimo[s][giorno];
                // The home side wins when the group winner wins at home or loses away. In game 2
                // the winner is away, so true gives casaVince false and a score of 75 to 85.
                const bool casaVince = primoVince == (g.casa == primo);
                u.esito(QStringLiteral("EUQU"), g.casa, g.ospiti, casaVince ? 85 : 75, casaVince ? 75 : 85);
            }
            // Settles the day's games. The tally taken after it decides whether a game 3 stays and
            // whether the semi-finals are drawn.
            AvanzaQuartiEurolega();
            const auto conteggio = ContaSerieQuarti();
            ASSERT_EQ(conteggio.size(), 4u);
            if (giorno == 1) {
                // After game 2: a decided series keeps no game 3.
                for (int s = 0; s < 4; ++s) {
                    // A series is decided after two games when the same side won both, whichever
                    // side that was.
                    const bool decisa = c.vinceIlPrimo[s][0] == c.vinceIlPrimo[s][1];
                    EXPECT_EQ(conteggio[static_cast<size_t>(s)].decisa(), decisa) << c.nome << " series " << s + 1;
                    EXPECT_EQ(u.f.conta(u.f.tab(TabCalendario), "Serie = 'EUQU' AND Data = '2008-04-13' AND Casa = ?",
                                        {serie[static_cast<size_t>(3 * s)].casa}),
                              decisa ? 0 : 1)
                        << c.nome << " series " << s + 1;
                }
            }
            // The two semi-finals exist from the deciding day on, and not before: after day 2 in
            // the first case, after day 3 in the second.
            EXPECT_EQ(u.conta("EUF2"), giorno + 1 >= c.giorniPrimaDelleSemifinali ? 2 : 0) << c.nome << " after day " << giorno + 1;
            if (giorno + 1 == c.giorniPrimaDelleSemifinali)
                for (int s = 0; s < 4; ++s) vincitori[static_cast<size_t>(s)] = conteggio[static_cast<size_t>(s)].vincitore();
        }
        // Semi-final 1: the winners of series 1 and 2, the first at home; 2: of 3 and 4.
        const auto semi = u.gare(QStringLiteral("EUF2"));
        ASSERT_EQ(semi.size(), 2u);
        EXPECT_EQ(semi[0].data, "2008-04-28");
        // Each semi-final is a single game with no round number.
        EXPECT_TRUE(semi[0].gio.isNull());
        EXPECT_EQ(std::pair(semi[0].casa, semi[0].ospiti), std::pair(vincitori[0], vincitori[1])) << c.nome;
        EXPECT_EQ(std::pair(semi[1].casa, semi[1].ospiti), std::pair(vincitori[2], vincitori[3])) << c.nome;
        // In the first case series 4 ended 2-0 for e[12]. In the second, game 3 went against the
        // group winner, so e[1] goes through.
        EXPECT_EQ(vincitori[3], c.vinceIlPrimo[3][2] ? e[12] : e[1]);  // 1G v 2D
    }
}

TEST_F(EurolegaTest, TheFinalPairsTheSemiFinalWinnersTheFirstAtHome) {
    // Club[1] wins the first semi-final 80 to 70 and club[2] wins the second 90 to 80. So the
    // final is club[1] at home against club[2].
    t.f.partita("2008-04-28", "EUF2", club[0], club[1], 70, 80, {{"Gio", Valore::null()}});
    t.f.partita("2008-04-28", "EUF2", club[2], club[3], 90, 80, {{"Gio", Valore::null()}});
    ctx().IdSquadraUtente = club[2];
    ASSERT_TRUE(GestisciFaseEurolega(QStringLiteral("Fina")));
    const auto finale = t.gare(QStringLiteral("EUF1"));
    ASSERT_EQ(finale.size(), 1u);
    EXPECT_EQ(finale[0].data, "2008-04-30");
    EXPECT_EQ(std::pair(finale[0].casa, finale[0].ospiti), std::pair(club[1], club[2]));
    // The final is marked for the user because club[2] is the user's club.
    EXPECT_EQ(finale[0].vista, club[2]);
    // A second call finds the final already set and adds nothing.
    EXPECT_FALSE(GestisciFaseEurolega(QStringLiteral("Fina")));
    EXPECT_FALSE(GestisciFaseEurolega(QStringLiteral("Finale")));  // not a phase of this cup
}

}  // namespace
