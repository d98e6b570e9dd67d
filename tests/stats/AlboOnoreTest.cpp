// The roll of honour and the most-titled clubs on the small career.
#include "stats/AlboOnore.h"
#include "platform/db/Database.h"
#include "stats/FigureStatistiche.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

class AlboOnoreTest : public ::testing::Test {
protected:
    FixtureCarriera f;
    void albo(const char* serie, int anno, int id) {
        f.inserisci(f.tab(TabAlbo), {{"Serie", serie}, {"Anno", QString::number(anno)}, {"Id", id}, {"Player", 0}});
    }
    // `n` winners of "A" from 1990, one club per year among `club`.
    void vincitori(int n, const std::vector<int>& club) {
        for (int k = 0; k < n; ++k) albo("A", 1990 + k, club[static_cast<size_t>(k) % club.size()]);
    }
};

TEST_F(AlboOnoreTest, WinnersByYearAndTheLastPageOfFifteen) {
    struct Caso {
        int n;
        int massimo;
    };
    for (const Caso& c : {Caso{0, 0}, {1, 0}, {14, 0}, {15, 0}, {16, 1}, {40, 25}}) {
        f.sav().exec("DELETE FROM Albo_7");
        vincitori(c.n, {3, 4, 21});
        const std::vector<RigaAlbo> r = CaricaAlbo("A");
        ASSERT_EQ(static_cast<int>(r.size()), c.n);
        EXPECT_EQ(MassimoScorrimento(c.n, 15), c.massimo) << c.n;
        if (c.n > 0) {
            EXPECT_EQ(r.front().Anno, "1990");
            EXPECT_EQ(r.back().Anno, QString::number(1989 + c.n));
        }
    }
    const RigaAlbo a = CaricaAlbo("A").front();
    EXPECT_EQ(a.Id, 3);
    EXPECT_EQ(a.Nome, "Aquile Bologna");
    EXPECT_EQ(a.Bandiera, "GRAPHICS\\FLAGS\\ITA.ICO");
    EXPECT_EQ(a.Logo.left(21), "Graphics\\Loghi\\Small\\");
}

TEST_F(AlboOnoreTest, DuplicatesCollapseAndEqualYearsGoByClubId) {
    albo("SUP", 2005, 21);
    albo("SUP", 2005, 4);
    albo("SUP", 2005, 4);     // the same title twice
    albo("SUP", 2004, 777);   // a club without its row
    albo("NAOL", 2004, 901);  // a national team without a town
    const std::vector<RigaAlbo> r = CaricaAlbo("SUP");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Id, 4);
    EXPECT_EQ(r[1].Id, 21);
    ASSERT_EQ(CaricaAlbo("NAOL").size(), 1u);
    EXPECT_EQ(CaricaAlbo("NAOL")[0].Nome, "Italia");
    EXPECT_TRUE(CaricaAlbo("FEC").empty());
    EXPECT_EQ(TitoloAlbo("CI"), "Final Eight Coppa di Lega");
    EXPECT_EQ(TitoloAlbo("F4"), "Final Four Serie A2");
    EXPECT_EQ(TitoloAlbo("SUP"), "Supercoppa");
    EXPECT_EQ(TitoloAlbo("CB"), "Coppa Serie B");
    EXPECT_EQ(TitoloAlbo("FEC"), "");
}

TEST_F(AlboOnoreTest, MostTitledClubsCountedAndPagedBySeven) {
    // 0, 1, 6, 7 and 8 clubs, and how far the list scrolls.
    f.squadra(31, "Gatti", "Rimini", "A2");
    f.squadra(32, "Cervi", "Trento", "A2");
    f.squadra(33, "Volpi", "Udine", "A2");
    f.squadra(34, "Api", "Siena", "A2");
    const std::vector<int> club{3, 4, 21, 443, 31, 32, 33, 34};
    struct Caso {
        int club;
        int massimo;
    };
    for (const Caso& c : {Caso{0, 0}, {1, 0}, {6, 0}, {7, 0}, {8, 1}}) {
        f.sav().exec("DELETE FROM Albo_7");
        if (c.club > 0) vincitori(c.club, std::vector<int>(club.begin(), club.begin() + c.club));
        const std::vector<RigaAlboTop> r = CaricaAlboTop("A");
        EXPECT_EQ(static_cast<int>(r.size()), c.club);
        EXPECT_EQ(MassimoScorrimento(c.club, 7), c.massimo) << c.club;
    }
    // Counts, most first, equal counts by club name; a title twice counts twice.
    f.sav().exec("DELETE FROM Albo_7");
    for (int k = 0; k < 12; ++k) albo("EUR", 1990 + k, 4);
    albo("EUR", 2002, 31);
    albo("EUR", 2003, 3);
    albo("EUR", 2004, 3);
    albo("EUR", 2005, 777);  // no club row: not counted
    const std::vector<RigaAlboTop> r = CaricaAlboTop("EUR");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Titoli, 12);
    EXPECT_EQ(r[0].Squadra, "Delfini");
    EXPECT_EQ(r[0].Citta, "Napoli");
    EXPECT_EQ(r[1].Titoli, 2);
    EXPECT_EQ(r[2].Squadra, "Gatti");
    EXPECT_EQ(r[2].Logo, "GRAPHICS\\Loghi\\L031.gif");
    // Two club rows alike in name, town, country and logo are one club.
    f.squadra(35, "Gatti", "Rimini", "A2", {{"Logo", "L031.gif"}});
    albo("EUR", 2006, 35);
    const std::vector<RigaAlboTop> s = CaricaAlboTop("EUR");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1].Squadra, "Aquile");  // 2 titles, before Gatti's 2 by name
    EXPECT_EQ(s[2].Titoli, 2);
    // A national team without a town.
    albo("NAMO", 2006, 901);
    EXPECT_EQ(CaricaAlboTop("NAMO").at(0).Citta, "");
}

}  // namespace
