// The Trofeo Continentale's phases on scripted results: the round-of-32
// bracket from the group tables and the ranked fourths, the two-legged ties,
// the later pairings by tie number, and the phases refused when they cannot
// be made.
#include "eurocups/Uleb.h"
#include "core/Autopilota.h"
#include "eurocups/CalendarioCoppe.h"
#include "support/FixtureCoppeEuropee.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

using Coppia = std::pair<int, int>;

std::vector<Coppia> coppie(const std::vector<test::FixtureCoppeEuropee::Gara>& gare) {
    std::vector<Coppia> r;
    for (const auto& g : gare) r.emplace_back(g.casa, g.ospiti);
    return r;
}

// Nine groups of six from the entrants in id order (A the first six); `scarti`
// per group, and group I's fourth beating its winner once when `sorpresa`.
struct Gironi {
    explicit Gironi(test::FixtureCoppeEuropee& t, const std::array<int, 9>& scarti, bool sorpresa) : e(t.iscritte("ULE")) {
        t.f.partita("2008-01-13", "A", 3, 4, 80, 70, {{"Gio", 17}});
        for (int g = 0; g < 9; ++g) {
            std::vector<std::pair<int, int>> s;
            if (g == 8 && sorpresa) s.emplace_back(3, 0);
            t.girone(QStringLiteral("UL1") + QChar(u'A' + g), {e.begin() + 6 * g, e.begin() + 6 * g + 6}, Data(2007, 10, 23),
                     scarti[static_cast<size_t>(g)], s);
        }
    }
    // Place p (1-based) of group g ('A'...).
    int operator()(char g, int p) const { return e[static_cast<size_t>(6 * (g - 'A') + p - 1)]; }
    std::vector<int> e;
};

TEST(UlebFasi, TheRoundOf32FollowsTheBracketWithTheFourthsRankedByWinsThenDifferenceThenId) {
    struct Caso {
        const char* nome;
        std::array<int, 9> scarti;
        bool sorpresa;
        std::array<char, 5> quarte;  // the groups of F1 to F5
    };
    // Fourths: four wins and a difference of -2 x scarto; group I's fourth,
    // with the surprise, five wins and no difference.
    const Caso casi[] = {{"more wins first, then the difference", {2, 4, 6, 8, 10, 12, 14, 16, 30}, true, {'I', 'A', 'B', 'C', 'D'}},
                         {"level fourths by club id", {10, 10, 10, 10, 10, 10, 10, 10, 10}, false, {'A', 'B', 'C', 'D', 'E'}}};
    for (const Caso& c : casi) {
        test::FixtureCoppeEuropee t;
        const Gironi g(t, c.scarti, c.sorpresa);
        ASSERT_TRUE(GestisciFaseUleb(QStringLiteral("Sedicesimi"))) << c.nome;
        const auto F = [&](int n) { return g(c.quarte[static_cast<size_t>(n - 1)], 4); };
        const std::vector<Coppia> atteso{{g('A', 1), F(3)},      {g('B', 1), F(4)},      {g('E', 1), g('G', 3)}, {g('F', 1), g('H', 3)},
                                         {g('I', 2), g('A', 3)}, {g('D', 2), g('B', 3)}, {g('F', 2), g('C', 3)}, {g('E', 2), g('D', 3)},
                                         {g('C', 1), F(1)},      {g('D', 1), F(2)},      {g('G', 1), F(5)},      {g('H', 1), g('F', 3)},
                                         {g('H', 2), g('A', 2)}, {g('G', 2), g('I', 3)}, {g('C', 2), g('B', 2)}, {g('I', 1), g('E', 3)}};
        const auto gare = t.gare(QStringLiteral("ULP16"));
        ASSERT_EQ(gare.size(), 32u) << c.nome;
        for (size_t i = 0; i < 16; ++i) {
            const auto& andata = gare[2 * i];
            const auto& ritorno = gare[2 * i + 1];
            EXPECT_EQ(Coppia(andata.casa, andata.ospiti), atteso[i]) << c.nome << ", tie " << i + 1;
            EXPECT_EQ(andata.data, "2008-01-24");  // the year of the newest Serie A game
            EXPECT_EQ(andata.gio.toInt(), 1);
            EXPECT_EQ(Coppia(ritorno.ospiti, ritorno.casa), atteso[i]);
            EXPECT_EQ(ritorno.data, "2008-01-31");
            EXPECT_EQ(ritorno.gio.toInt(), 2);
        }
        EXPECT_FALSE(GestisciFaseUleb(QStringLiteral("Sedicesimi")));
        EXPECT_EQ(t.conta("ULP16"), 32);
    }
}

// A round of 32 written by hand, its clubs' ids falling against the order of
// writing, so that only the writing order can pair the winners.
class TurniUleb : public ::testing::Test {
protected:
    TurniUleb() {
        const std::vector<int> e = t.iscritte("ULE");
        for (int i = 0; i < 16; ++i) {
            casa[static_cast<size_t>(i)] = e[static_cast<size_t>(53 - 2 * i)];
            ospiti[static_cast<size_t>(i)] = e[static_cast<size_t>(52 - 2 * i)];
        }
        for (int i = 0; i < 16; ++i)
            t.f.partita("2008-01-24", "ULP16", casa[static_cast<size_t>(i)], ospiti[static_cast<size_t>(i)], 0, 0, {{"Gio", 1}});
        for (int i = 0; i < 16; ++i)
            t.f.partita("2008-01-31", "ULP16", ospiti[static_cast<size_t>(i)], casa[static_cast<size_t>(i)], 0, 0, {{"Gio", 2}});
    }
    // Every game of `serie` still to play won by its home club.
    void vinceLaCasa(const QString& serie) {
        for (const auto& g : t.gare(serie))
            if (g.pf == 0) t.esito(serie, g.casa, g.ospiti, 90, 80);
    }
    test::FixtureCoppeEuropee t;
    std::array<int, 16> casa{}, ospiti{};
};

TEST_F(TurniUleb, TwoLegsGoOnAggregateLevelToTheSecondLegsHostAndTheWinnersPairByTieNumber) {
    struct Caso {
        int pf1, ps1, pf2, ps2;
        bool passaLaCasa;
    };
    // pf2 and ps2 are the second leg's home (the first leg's away) and away points.
    const Caso casi[] = {{80, 75, 70, 90, true},    // 170 to 145
                         {80, 90, 85, 70, false},   // 150 to 175
                         {80, 70, 80, 70, false}};  // 150 each: the second leg's host
    std::array<int, 16> w{};
    for (size_t i = 0; i < 16; ++i) {
        const Caso c = i < 3 ? casi[i] : Caso{90, 80, 80, 85, true};
        t.esito(QStringLiteral("ULP16"), casa[i], ospiti[i], c.pf1, c.ps1);
        t.esito(QStringLiteral("ULP16"), ospiti[i], casa[i], c.pf2, c.ps2);
        w[i] = c.passaLaCasa ? casa[i] : ospiti[i];
    }
    ASSERT_TRUE(GestisciFaseUleb(QStringLiteral("Ottavi")));
    const auto ottavi = t.gare(QStringLiteral("ULP8"));
    ASSERT_EQ(ottavi.size(), 16u);
    for (size_t e = 0; e < 8; ++e) {
        EXPECT_EQ(Coppia(ottavi[2 * e].casa, ottavi[2 * e].ospiti), Coppia(w[2 * e], w[2 * e + 1])) << "eighth-final " << e + 1;
        EXPECT_EQ(ottavi[2 * e].data, "2008-02-21");
        EXPECT_EQ(Coppia(ottavi[2 * e + 1].casa, ottavi[2 * e + 1].ospiti), Coppia(w[2 * e + 1], w[2 * e]));
        EXPECT_EQ(ottavi[2 * e + 1].data, "2008-03-07");
    }

    vinceLaCasa(QStringLiteral("ULP8"));  // each tie 1-1 on 90-80 twice: the second leg's host
    ASSERT_TRUE(GestisciFaseUleb(QStringLiteral("Quarti")));
    std::array<int, 8> E{};
    for (size_t e = 0; e < 8; ++e) E[e] = w[2 * e + 1];
    EXPECT_EQ(coppie(t.gare(QStringLiteral("ULP4"))), (std::vector<Coppia>{{E[0], E[1]}, {E[3], E[2]}, {E[4], E[5]}, {E[7], E[6]}}));
    EXPECT_EQ(t.gare(QStringLiteral("ULP4")).front().data, "2008-04-16");

    vinceLaCasa(QStringLiteral("ULP4"));
    ASSERT_TRUE(GestisciFaseUleb(QStringLiteral("Semi")));
    const std::array<int, 4> Q{E[0], E[3], E[4], E[7]};
    EXPECT_EQ(coppie(t.gare(QStringLiteral("ULP2"))), (std::vector<Coppia>{{Q[0], Q[1]}, {Q[3], Q[2]}}));
    EXPECT_EQ(t.gare(QStringLiteral("ULP2")).front().data, "2008-04-17");

    t.esito(QStringLiteral("ULP2"), Q[0], Q[1], 70, 80);
    t.esito(QStringLiteral("ULP2"), Q[3], Q[2], 80, 70);
    ASSERT_TRUE(GestisciFaseUleb(QStringLiteral("Finale")));
    const auto finale = t.gare(QStringLiteral("ULP1"));
    ASSERT_EQ(finale.size(), 1u);
    EXPECT_EQ(Coppia(finale[0].casa, finale[0].ospiti), Coppia(Q[1], Q[3]));
    EXPECT_EQ(finale[0].data, "2008-04-18");
    EXPECT_EQ(finale[0].gio.toInt(), 1);
    for (const char* fase : {"Ottavi", "Quarti", "Semi", "Finale"}) EXPECT_FALSE(GestisciFaseUleb(QLatin1String(fase))) << fase;
}

TEST_F(TurniUleb, AMissingSecondLegALevelGameOrADateAlreadyPastRefusesThePhaseWritingNothing) {
    vinceLaCasa(QStringLiteral("ULP16"));
    // the second leg of tie 5 not played
    t.f.sav().exec(QStringLiteral("UPDATE %1 SET PF = 0, PS = 0, V = 0, P = 0 WHERE Serie = 'ULP16' AND Gio = 2 AND Casa = ?")
                       .arg(t.f.tab(TabCalendario)),
                   {ospiti[4]});
    try {
        GestisciFaseUleb(QStringLiteral("Ottavi"));
        ADD_FAILURE() << "no refusal";
    } catch (const FaseNonPossibile& e) {
        EXPECT_TRUE(e.messaggio().startsWith("Trofeo Continentale: manca il ritorno")) << e.messaggio().toStdString();
    }
    EXPECT_EQ(t.conta("ULP8"), 0);
    t.esito(QStringLiteral("ULP16"), ospiti[4], casa[4], 70, 60);

    // A game already played after the eighth-finals' first date.
    t.f.partita("2008-02-24", "A", 3, 4, 80, 70, {{"Gio", 23}});
    EXPECT_THROW(GestisciFaseUleb(QStringLiteral("Ottavi")), FaseNonPossibile);
    EXPECT_EQ(t.conta("ULP8"), 0);
    t.f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Serie = 'A'").arg(t.f.tab(TabCalendario)));
    ASSERT_TRUE(GestisciFaseUleb(QStringLiteral("Ottavi")));

    // A level single game has no winner: the next round waits.
    vinceLaCasa(QStringLiteral("ULP8"));
    ASSERT_TRUE(GestisciFaseUleb(QStringLiteral("Quarti")));
    const auto quarti = t.gare(QStringLiteral("ULP4"));
    for (const auto& g : quarti) t.esito(QStringLiteral("ULP4"), g.casa, g.ospiti, 80, &g == &quarti[2] ? 80 : 70);
    EXPECT_THROW(GestisciFaseUleb(QStringLiteral("Semi")), FaseNonPossibile);
    EXPECT_EQ(t.conta("ULP2"), 0);
}

TEST(UlebFasi, FewerThan54RankedEntrantsRefuseTheDraw) {
    test::FixtureCoppeEuropee t;
    t.f.partita("2007-10-21", "A", 3, 4, 0, 0, {{"Gio", 3}});
    // an entrant without players is not ranked
    t.f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Squadra = ?").arg(t.f.tab(TabGiocatori)), {t.iscritte("ULE").back()});
    EXPECT_THROW(GestisciFaseUleb(QStringLiteral("Gir")), FaseNonPossibile);
    EXPECT_EQ(t.conta("UL%"), 0);
    EXPECT_FALSE(GestisciFaseUleb(QStringLiteral("gir")));  // names are exact
}

}  // namespace
