/*
 * Tests that CreaCalendarioGirone turns a base template calendar into a group's games. The fixture
 * writes two double round robin templates, 14 places numbered from 1001 and 16 places numbered
 * from 1, and fills B1A with 14 clubs (ids 100..113) and C1B with 16 (ids 200..215). Each test
 * calls the step, then reads the written rows back from the career's calendar table in insertion
 * order. The checks cover the round robin's shape, the dates, the template codes left behind, the
 * refusal of a wrong size and the effect of the seed on the deal.
 */
#include "season/CalendarioGirone.h"
#include "core/Contesto.h"
#include "platform/base/Casuale.h"
#include "platform/base/Data.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace corvana;
using test::FixtureCarriera;

namespace {

// A double round robin of n places (circle method), one date a week from
// `primo`; places written from `base` (0: bare 1..n, 1000: 1001..1000 + n).
void modello(FixtureCarriera& f, const QString& tabella, int n, int base, const Data& primo) {
    // Place 1 stays at q[0] while the rest turn around it each round (circle method).
    std::vector<int> p(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) p[static_cast<size_t>(i)] = i + 1;
    // With n = 14 there are 26 rounds of 7 games, 182 rows. Rounds from n - 1 on reuse the first
    // half's rotations with home and away swapped, so each ordered pair appears once.
    for (int g = 0; g < 2 * (n - 1); ++g) {
        const int r = g % (n - 1);
        std::vector<int> q = p;
        // A left turn of q[1..] by (n-1-r) mod (n-1) equals a right turn by r, so r = 0 leaves the
        // order as it is.
        std::rotate(q.begin() + 1, q.begin() + 1 + (n - 1 - r) % (n - 1), q.end());
        for (int i = 0; i < n / 2; ++i) {
            // The first place meets the last, the second the second last, and so on inward.
            int casa = q[static_cast<size_t>(i)], ospiti = q[static_cast<size_t>(n - 1 - i)];
            if (g >= n - 1) std::swap(casa, ospiti);
            // Round g falls 7·g days after `primo`, one date a week.
            f.inserisci(QStringLiteral("base.") + tabella, {{"Data", primo.piuGiorni(7 * g).iso()},
                                                            {"Gio", g + 1},
                                                            {"Serie", "CC16"},
                                                            {"Casa", casa + base},
                                                            {"Ospiti", ospiti + base},
                                                            {"V", 0},
                                                            {"P", 0},
                                                            {"PF", 0},
                                                            {"PS", 0},
                                                            {"Vista", 0}});
        }
    }
}

class Girone : public ::testing::Test {
protected:
    Girone() : f(FixtureCarriera::Opzioni{7, 3, false}) {
        modello(f, "CALENDARIO14_BASE", 14, 1000, Data(2007, 10, 7));
        modello(f, "CALENDARIO16_BASE", 16, 0, Data(2008, 1, 1));  // first game on 1 January
        for (int i = 0; i < 14; ++i) f.squadra(100 + i, QStringLiteral("B%1").arg(i), "X", "B1A");
        for (int i = 0; i < 16; ++i) f.squadra(200 + i, QStringLiteral("C%1").arg(i), "Y", "C1B");
    }
    struct Gara {
        QString data;
        int gio, casa, ospiti;
    };
    std::vector<Gara> gare(const QString& serie) {
        std::vector<Gara> r;
        Cursore c = f.sav().query(
            QStringLiteral("SELECT Data, Gio, Casa, Ospiti FROM %1 WHERE Serie = ? ORDER BY rowid").arg(f.tab(TabCalendario)), {serie});
        while (c.next()) r.push_back({c.valore(0).toString(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt()});
        return r;
    }
    // Every club once per round, every ordered pair exactly once.
    void verificaGirone(const std::vector<Gara>& g, int primo, int n) {
        // Each club meets n - 1 opponents twice, so 14 clubs give 182 rows.
        ASSERT_EQ(g.size(), static_cast<size_t>(n * (n - 1)));
        std::set<std::pair<int, int>> coppie;
        std::map<int, std::set<int>> perGiornata;
        for (const Gara& x : g) {
            EXPECT_GE(x.casa, primo);
            EXPECT_LT(x.casa, primo + n);
            EXPECT_GE(x.ospiti, primo);
            EXPECT_LT(x.ospiti, primo + n);
            // insert().second is false on a repeated pair, or on a club seen twice in one round.
            EXPECT_TRUE(coppie.insert({x.casa, x.ospiti}).second) << x.casa << "-" << x.ospiti;
            EXPECT_TRUE(perGiornata[x.gio].insert(x.casa).second);
            EXPECT_TRUE(perGiornata[x.gio].insert(x.ospiti).second);
        }
        EXPECT_EQ(coppie.size(), static_cast<size_t>(n * (n - 1)));
    }
    FixtureCarriera f;
};

TEST_F(Girone, FourteenAndSixteenClubGroupsAreDealtAndStamped) {
    int n = 14;
    CreaCalendarioGirone("B1A", n);
    verificaGirone(gare("B1A"), 100, 14);
    EXPECT_EQ(gare("B1A").front().data, "2007-10-07");

    int zero = 0;
    CreaCalendarioGirone("C1B", zero);
    EXPECT_EQ(zero, 16);  // the caller's variable now reads 16
    const auto c1 = gare("C1B");
    verificaGirone(c1, 200, 16);
    EXPECT_EQ(c1.front().data, "2007-12-31");  // one day before the template's 1 January
    // No row keeps the template's code or a place from 1001 up: every place was replaced by a club
    // id.
    EXPECT_EQ(f.conta(f.tab(TabCalendario), "Serie = 'CC16' OR Casa >= 1000 OR Ospiti >= 1000"), 0);
    // The first group's rows were not touched by the second call.
    EXPECT_EQ(gare("B1A").front().data, "2007-10-07");
}

TEST_F(Girone, AGroupOfTheWrongSizeGetsNoCalendar) {
    // With 15 clubs against the asked 14, the call throws and no row is written.
    f.squadra(300, "Extra", "Z", "B1A");  // 15 clubs in B1A
    int n = 14;
    EXPECT_THROW(CreaCalendarioGirone("B1A", n), ErroreDb);
    EXPECT_EQ(f.conta(f.tab(TabCalendario)), 0);
}

TEST_F(Girone, TheDealDependsOnTheSeed) {
    auto primaGara = [&](uint64_t seme) {
        ImpostaSeme(seme);
        // Clearing the table keeps each deal's rows apart, so gare reads only the last call's
        // games.
        f.sav().exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabCalendario)));
        int n = 14;
        CreaCalendarioGirone("B1A", n);
        std::vector<int> r;
        for (const Gara& g : gare("B1A")) r.push_back(g.casa);
        return r;
    };
    const auto a = primaGara(11);
    EXPECT_EQ(a, primaGara(11));  // reproducible with one seed
    // The seeds 11 and 12 give different home orders.
    EXPECT_NE(a, primaGara(12));
}

}  // namespace
