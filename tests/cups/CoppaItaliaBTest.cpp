/*
 * Tests the cup's phase builders against B1, B2 and C1 clubs whose strength falls as id rises,
 * each club given a PM and a C. Helper gioca plays a phase by letting the lower id win, and each
 * test checks which clubs and dates the next phase gets. TestiSql hooks SQLite's statement trace
 * to show club ids reach the database only as bound values. Phases must run in order: a builder
 * returns false and writes nothing when its phase exists or, as the tests show, when the phase
 * before is unplayed.
 */
#include "cups/CoppaItaliaB.h"
#include "core/Contesto.h"
#include "support/FixtureCarriera.h"

#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sqlcipher/sqlite3.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

// The text of every statement the database runs while the object lives.
class TestiSql {
public:
    // SQLITE_TRACE_STMT makes SQLite call traccia as each statement starts, with this as context;
    // a connection holds one trace callback, so a second TestiSql on the same database replaces
    // the first.
    explicit TestiSql(Database& db) : db_(db) { sqlite3_trace_v2(db_.handle(), SQLITE_TRACE_STMT, &TestiSql::traccia, this); }
    // Clearing the trace keeps SQLite from calling traccia on a destroyed object.
    ~TestiSql() { sqlite3_trace_v2(db_.handle(), 0, nullptr, nullptr); }
    QStringList testi;

private:
    // For SQLITE_TRACE_STMT the third argument is the prepared statement; sqlite3_sql gives its
    // text with placeholders, not bound values, which is what the final check relies on.
    static int traccia(unsigned, void* io, void* st, void*) {
        static_cast<TestiSql*>(io)->testi << QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(st)));
        return 0;
    }
    Database& db_;
};

// Club ids: B1 100-127, B2 200-255 (200 the strongest), C1 300-319 (300 the
// strongest). The user coaches 305, one of the 12 strongest C1 clubs.
class CoppaB : public ::testing::Test {
protected:
    // Club 305 is made the user's; players are numbered from 1 across all clubs.
    CoppaB() : f(FixtureCarriera::Opzioni{7, 305, false}) {
        int gioc = 1;
        auto club = [&](int id, const QString& serie, double forza) {
            f.squadra(id, QStringLiteral("S%1").arg(id), "X", serie);
            f.giocatore(gioc++, id, "PM", forza);
            f.giocatore(gioc++, id, "C", forza);
        };
        for (int i = 0; i < 28; ++i) club(100 + i, i < 14 ? "B1A" : "B1B", 900 - i);
        // i % 4 deals B2 clubs round-robin over four groups: 200 to A, 201 to B, 204 back to A;
        // strength runs from 850 down to 795.
        for (int i = 0; i < 56; ++i) club(200 + i, QStringLiteral("B2%1").arg(QChar(u'A' + i % 4)), 850 - i);
        for (int i = 0; i < 20; ++i) club(300 + i, QStringLiteral("C1%1").arg(QChar(u'A' + i % 8)), 700 - i);
        f.partita("2007-10-07", "A2", 100, 101);  // the league season ahead
        // Group template: places 1001-1004, a single round robin in rounds 1-3.
        const int coppie[6][2] = {{1001, 1004}, {1002, 1003}, {1003, 1001}, {1004, 1002}, {1001, 1002}, {1003, 1004}};
        for (int g = 0; g < 6; ++g)
            for (int k = 0; k < 2; ++k) {
                // (2g + k) % 6 gives round g+1 the pairs 2g and 2g+1 modulo 6, so rounds 4-6
                // repeat rounds 1-3 with the same home sides, one day per round.
                const int* c = coppie[(2 * g + k) % 6];
                f.inserisci("base.CALENDARIO4_BASE", {{"Data", QStringLiteral("2008-02-%1").arg(14 + g)},
                                                      {"Gio", g + 1},
                                                      {"Serie", "EU"},
                                                      {"Casa", c[0]},
                                                      {"Ospiti", c[1]},
                                                      {"V", 0},
                                                      {"P", 0},
                                                      {"PF", 0},
                                                      {"PS", 0},
                                                      {"Vista", 0}});
            }
    }
    struct Gara {
        QString data;
        int gio, casa, ospiti, vista;
    };
    std::vector<Gara> gare(const QString& serie, int gio = 0) {
        std::vector<Gara> r;
        // gio is bound twice so 0 selects every round; the Data filter keeps earlier-season rows,
        // such as the one the whole-cup test inserts, out of the results; rowid order is insertion
        // order, which the tests index into.
        Cursore c = f.sav().query(QStringLiteral("SELECT Data, Gio, Casa, Ospiti, Vista FROM %1 WHERE Serie = ? AND (? = 0 OR Gio = ?) "
                                                 "AND Data >= '2007-01-01' ORDER BY rowid")
                                      .arg(f.tab(TabCalendario)),
                                  {serie, gio, gio});
        while (c.next())
            r.push_back({c.valore(0).toString(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt(), c.valore(4).toInt()});
        return r;
    }
    // Plays a phase: the club with the lower id wins, with its flags set.
    void gioca(const QString& serie, int gio = 0) {
        // The home side scores 80-70 when its id is lower and 70-80 otherwise, so the lower id
        // always wins; the second statement sets V and P for the whole serie, not only the round.
        f.sav().exec(QStringLiteral(
                         "UPDATE %1 SET PF = CASE WHEN Casa < Ospiti THEN 80 ELSE 70 END, PS = CASE WHEN Casa < Ospiti THEN 70 ELSE 80 END "
                         "WHERE Serie = ? AND (? = 0 OR Gio = ?)")
                         .arg(f.tab(TabCalendario)),
                     {serie, gio, gio});
        f.sav().exec(QStringLiteral("UPDATE %1 SET V = (PF > PS), P = (PS > PF) WHERE Serie = ?").arg(f.tab(TabCalendario)), {serie});
    }
    // Both sides of every game, sorted, so comparisons ignore pairing and home or away; a club in
    // three games appears three times.
    static std::vector<int> squadre(const std::vector<Gara>& g) {
        std::vector<int> r;
        for (const Gara& x : g) r.insert(r.end(), {x.casa, x.ospiti});
        std::sort(r.begin(), r.end());
        return r;
    }
    static int vincitore(const Gara& g) { return std::min(g.casa, g.ospiti); }
    FixtureCarriera f;
};

// The four strongest B2 clubs (200-203) skip round one: the other 52 plus the 12 strongest C1 make
// 64 entrants, 32 games.
TEST_F(CoppaB, RoundOneTakesTheWeakerB2ClubsAndTheStrongestC1Clubs) {
    ASSERT_TRUE(CreaTurnoCoppaB(1));
    const auto g = gare("CBEL", 1);
    ASSERT_EQ(g.size(), 32u);
    std::vector<int> attese;
    for (int i = 4; i < 56; ++i) attese.push_back(200 + i);
    for (int i = 0; i < 12; ++i) attese.push_back(300 + i);
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(squadre(g), attese);  // every entrant once, none of the four strongest B2
    for (const Gara& x : g) {
        EXPECT_EQ(x.data, "2007-09-18");
        // Only the user's game carries his club in Vista; every other game carries 0.
        EXPECT_EQ(x.vista, (x.casa == 305 || x.ospiti == 305) ? 305 : 0);
    }
    EXPECT_FALSE(CreaTurnoCoppaB(1));  // run twice, it creates once
    EXPECT_EQ(gare("CBEL", 1).size(), 32u);
    EXPECT_FALSE(CreaTurnoCoppaB(2));  // round 1 not played yet: nothing
    EXPECT_TRUE(gare("CBEL", 2).empty());
}

// At the season's end the new round is written in the templates' year, the
// year the first season's round was played in: only this season's rows,
// those written after its Serie A calendar, count.
TEST_F(CoppaB, TheFirstSeasonsRoundInTheSameYearDoesNotStopTheNewOne) {
    f.sav().exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabCalendario)));
    f.partita("2007-10-07", "A", 100, 101, 80, 70);  // the first season
    f.partita("2007-09-18", "CBEL", 201, 202, 90, 60, {{"Gio", 1}});
    f.partita("2007-10-07", "A", 100, 101);  // the new season's calendar, still in the templates' year
    ASSERT_TRUE(CreaTurnoCoppaB(1));
    // 33 is the first season's round-one row plus 32 new games, since gare filters by year, not by
    // season.
    EXPECT_EQ(gare("CBEL", 1).size(), 33u);
    EXPECT_FALSE(CreaTurnoCoppaB(1));
}

TEST_F(CoppaB, TheWholeCupFromRoundOneToTheFinal) {
    // Club ids reach the statements only as bound values.
    TestiSql sql(f.sav());
    // Last season's rows are never read.
    f.partita("2006-09-18", "CBEL", 201, 202, 90, 60, {{"Gio", 1}});
    ASSERT_TRUE(CreaTurnoCoppaB(1));
    gioca("CBEL", 1);
    ASSERT_TRUE(CreaTurnoCoppaB(2));
    const auto r2 = gare("CBEL", 2);
    // 28 B1 clubs, the four B2 clubs spared round one and 32 round-one winners make 64 entrants,
    // 32 games.
    ASSERT_EQ(r2.size(), 32u);
    std::vector<int> attese;
    for (int i = 0; i < 28; ++i) attese.push_back(100 + i);
    for (int i = 0; i < 4; ++i) attese.push_back(200 + i);
    for (const Gara& x : gare("CBEL", 1)) attese.push_back(vincitore(x));
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(squadre(r2), attese);
    EXPECT_EQ(r2.front().data, "2007-09-19");

    gioca("CBEL", 2);
    ASSERT_TRUE(CreaTurnoCoppaB(3));
    const auto r3 = gare("CBEL", 3);
    ASSERT_EQ(r3.size(), 16u);
    EXPECT_EQ(r3.front().data, "2007-09-20");
    gioca("CBEL", 3);

    // The 16 round-three winners fill four groups of four in game order: the winner of game 4g+k
    // goes to group g, three games each, six per group.
    ASSERT_TRUE(CreaGironiCoppaB());
    EXPECT_FALSE(CreaGironiCoppaB());
    const char* gruppi[] = {"CBGA", "CBGB", "CBGC", "CBGD"};
    for (int g = 0; g < 4; ++g) {
        const auto righe = gare(gruppi[g]);
        ASSERT_EQ(righe.size(), 6u) << gruppi[g];
        std::vector<int> attesi;
        for (int k = 0; k < 4; ++k) attesi.insert(attesi.end(), 3, vincitore(r3[static_cast<size_t>(4 * g + k)]));
        std::sort(attesi.begin(), attesi.end());
        EXPECT_EQ(squadre(righe), attesi);
        EXPECT_EQ(righe[0].data, "2007-09-22");
        EXPECT_EQ(righe[5].data, "2007-09-24");
    }
    // Place 1 (home in the template's first game) is the winner of game 4,
    // place 4 the winner of game 1.
    const auto a = gare("CBGA");
    EXPECT_EQ(a[0].casa, vincitore(r3[3]));
    EXPECT_EQ(a[0].ospiti, vincitore(r3[0]));

    gioca("CBGA");
    gioca("CBGB");
    gioca("CBGC");
    EXPECT_FALSE(CreaSemifinaliCoppaB());  // group D not played yet
    gioca("CBGD");
    ASSERT_TRUE(CreaSemifinaliCoppaB());
    const auto semi = gare("CBSE");
    ASSERT_EQ(semi.size(), 2u);
    auto primo = [&](const char* g) { return ClassificaGironeCoppaB(QLatin1String(g)).front().squadra; };
    // Semifinals pair the winners of groups A and C, then B and D, with A and B at home.
    EXPECT_EQ(semi[0].casa, primo("CBGA"));
    EXPECT_EQ(semi[0].ospiti, primo("CBGC"));
    EXPECT_EQ(semi[1].casa, primo("CBGB"));
    EXPECT_EQ(semi[1].ospiti, primo("CBGD"));
    EXPECT_EQ(semi[0].data, "2007-09-25");
    EXPECT_EQ(semi[0].gio, 3);

    // V and P stay unset here, yet the final takes the away sides, so the winners come from PF and
    // PS.
    f.sav().exec(QStringLiteral("UPDATE %1 SET PF = 60, PS = 70 WHERE Serie = 'CBSE'").arg(f.tab(TabCalendario)));  // away sides win
    ASSERT_TRUE(CreaFinaleCoppaB());
    const auto fin = gare("CBFI");
    ASSERT_EQ(fin.size(), 1u);
    EXPECT_EQ(fin[0].casa, semi[0].ospiti);
    EXPECT_EQ(fin[0].ospiti, semi[1].ospiti);
    EXPECT_EQ(fin[0].data, "2007-09-26");
    EXPECT_EQ(fin[0].gio, 1);

    // A standalone integer inside a club id range in any traced statement would mean an id was
    // written into the SQL rather than bound.
    const QRegularExpression numero(QStringLiteral("\\b\\d+\\b"));
    ASSERT_FALSE(sql.testi.isEmpty());
    for (const QString& t : sql.testi)
        for (const QRegularExpressionMatch& m : numero.globalMatch(t)) {
            const int n = m.captured().toInt();
            EXPECT_FALSE((n >= 100 && n <= 127) || (n >= 200 && n <= 255) || (n >= 300 && n <= 319)) << t.toStdString();
        }
}

TEST_F(CoppaB, GroupStandingsByWinsThenPointDifference) {
    auto gara = [&](int casa, int ospiti, int pf, int ps) {
        f.partita("2007-09-22", "CBGA", casa, ospiti, pf, ps, {{"Gio", 1}, {"V", pf > ps}, {"P", ps > pf}});
    };
    gara(300, 301, 100, 60);  // 300: one win, +40
    gara(302, 303, 71, 70);
    gara(302, 300, 62, 61);  // 302: two wins by one point
    gara(303, 301, 90, 89);
    f.partita("2007-09-24", "CBGA", 301, 303, 0, 0, {{"Gio", 3}});  // unplayed: counts zero
    const auto c = ClassificaGironeCoppaB("CBGA");
    ASSERT_EQ(c.size(), 4u);
    // 302 leads on two wins with a difference of only +2 (71-70, 62-61).
    EXPECT_EQ(c[0].squadra, 302);
    EXPECT_EQ(c[0].vinte, 2);
    // 300 and 303 each have one win; 300 is ahead on difference, +40 minus the one-point loss
    // giving 39 against 303's 0.
    EXPECT_EQ(c[1].squadra, 300);
    EXPECT_EQ(c[1].differenza(), 39);
    EXPECT_EQ(c[3].squadra, 301);
}

}  // namespace
