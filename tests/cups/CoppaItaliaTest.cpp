// The half-season cups: the Serie A cup's final eight and the second-level
// final four, written from the standings and moved on from their results.
#include "cups/CoppaItalia.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "support/FixtureCarriera.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

// Serie A clubs 1-18 placed by id; A2 clubs 101-116 likewise. The user
// coaches club 8 (placed 8th). Serie A round 17 was played on 13/01/2008.
class Coppe : public ::testing::Test {
protected:
    // Serie A clubs get a Posizione equal to their id and away points (PFF) of 500 + id, so among
    // places 5-8 the 8th has the most away points unless a test rewrites PFF. A2 clubs get only a
    // position. The single scored round-17 game of 13/01/2008 is the last Serie A game the cup
    // code can find, and the cup games below fall on 16-18/01 and 02-03/02.
    Coppe() : f(FixtureCarriera::Opzioni{7, 8, false}) {
        for (int i = 1; i <= 18; ++i) f.squadra(i, QStringLiteral("A%1").arg(i), "X", "A", {{"Posizione", i}, {"PFF", 500 + i}});
        for (int i = 1; i <= 16; ++i) f.squadra(100 + i, QStringLiteral("B%1").arg(i), "Y", "A2", {{"Posizione", i}});
        f.partita("2008-01-13", "A", 1, 2, 80, 70, {{"Gio", 17}});
    }
    // One calendar row as read back. The defaulted == lets a whole round be compared in one
    // EXPECT_EQ. In the expectations, Vista is 8 on the user's game and 0 on every other game.
    struct Gara {
        QString data;
        int casa, ospiti, vista;
        bool operator==(const Gara&) const = default;
    };
    // Reads the rows in rowid order, so the expected vectors also fix the order in which the games
    // were written, and that order is what the next round's pairing follows.
    std::vector<Gara> gare(const QString& serie) {
        std::vector<Gara> r;
        Cursore c = f.sav().query(
            QStringLiteral("SELECT Data, Casa, Ospiti, Vista FROM %1 WHERE Serie = ? ORDER BY rowid").arg(f.tab(TabCalendario)), {serie});
        while (c.next()) r.push_back({c.valore(0).toString(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt()});
        return r;
    }
    // Plays every unplayed game of `serie`: the home side wins unless it is in `perdenti`.
    void gioca(const QString& serie, std::initializer_list<int> perdenti = {}) {
        // Picks only rows still at PF = 0, so scored games are left alone and a second call on the
        // same series changes nothing. The rows are collected before any UPDATE runs, so the
        // cursor is never read while the table changes. A losing home side scores 70-80; otherwise
        // the home side wins 90-75.
        Cursore c =
            f.sav().query(QStringLiteral("SELECT rowid, Casa FROM %1 WHERE Serie = ? AND PF = 0").arg(f.tab(TabCalendario)), {serie});
        std::vector<std::pair<long, bool>> righe;
        while (c.next())
            righe.emplace_back(c.valore(0).toLong(), std::find(perdenti.begin(), perdenti.end(), c.valore(1).toInt()) != perdenti.end());
        for (auto [id, perde] : righe)
            f.sav().exec(QStringLiteral("UPDATE %1 SET PF = ?, PS = ? WHERE rowid = ?").arg(f.tab(TabCalendario)),
                         {perde ? 70 : 90, perde ? 80 : 75, id});
    }
    // Counts the winner pop-ups with this Codice among the screens queued on the autopilot, so a
    // test can check that a title is announced once and only after its final.
    int annunci(const QString& codice) {
        int n = 0;
        for (const SchermoRegistrato& s : autopilota().schermi())
            if (s.nome == "AlboVincitore" && s.parametri.value("Codice").toString() == codice) ++n;
        return n;
    }
    // Each premium becomes a chosen sponsor with ids 1, 2 and so on. A further unchosen sponsor of
    // 999 follows, so any payment that counted it would come out far off the expected sum.
    void sponsor(std::initializer_list<double> premi) {
        int id = 1;
        for (double p : premi) f.inserisci(f.tab(TabSponsor), {{"Id", id++}, {"fina_inc", p}, {"Scelto", 1}});
        f.inserisci(f.tab(TabSponsor), {{"Id", id}, {"fina_inc", 999.0}, {"Scelto", 0}});
    }
    // COALESCE makes "no payment rows" read as 0 instead of NULL.
    double premiSponsor() {
        return f.valore(QStringLiteral("SELECT COALESCE(SUM(Importo), 0) FROM %1 WHERE Tipo = 'Premi Sponsor'").arg(f.tab(TabFinanze)))
            .toDouble();
    }
    FixtureCarriera f;
};

TEST_F(Coppe, TheFinalEightSeedsPlacesFiveToEightByAwayPointsAndPlaysItsBracketOnConsecutiveDays) {
    // Away points of the 5th-8th: 700, 650, 720, 600.
    const int pff[] = {700, 650, 720, 600};
    // Places 5-8 get 700, 650, 720 and 600. In descending away points that is 7 (720), 5 (700), 6
    // (650) and 8 (600). These go against places 1, 2, 3 and 4, which gives 1-7, 2-5, 3-6 and 4-8.
    // The rows are written as 1-7, 4-8, 3-6, 2-5.
    for (int i = 0; i < 4; ++i) f.sav().exec(QStringLiteral("UPDATE %1 SET PFF = ? WHERE Id = ?").arg(f.tab(TabSquadre)), {pff[i], 5 + i});
    ASSERT_TRUE(CreaTurnoCoppaItalia(4));
    // Slots 5-8: the 8th, 6th, 5th, 7th; the leader meets the 7th; the user (8th) away to the 4th.
    EXPECT_EQ(gare("CIQ"),
              (std::vector<Gara>{{"2008-01-16", 1, 7, 0}, {"2008-01-16", 4, 8, 8}, {"2008-01-16", 3, 6, 0}, {"2008-01-16", 2, 5, 0}}));
    // The cup rows carry no Gio, so they cannot be taken for a league round.
    EXPECT_EQ(f.valore(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'CIQ' AND Gio IS NULL").arg(f.tab(TabCalendario))).toInt(), 4);

    // The winners in row order are 1, 4, 6 and 2. The first two rows' winners meet, and so do the
    // last two's, each time with the earlier row's winner at home. Each round is dated the day
    // after the last.
    gioca("CIQ", {3});  // 6 beats 3 away
    AvanzaFinalEight();
    EXPECT_EQ(gare("CIS"), (std::vector<Gara>{{"2008-01-17", 1, 4, 0}, {"2008-01-17", 6, 2, 0}}));
    gioca("CIS", {1});
    AvanzaFinalEight();
    // After 1 loses at home to 4 and 6 beats 2, the final is 4-6, and no title is announced while
    // it is unplayed.
    EXPECT_EQ(gare("CIF"), (std::vector<Gara>{{"2008-01-18", 4, 6, 0}}));
    EXPECT_EQ(annunci("CI"), 0);
    gioca("CIF", {4});
    AvanzaFinalEight();
    // 6 wins away, so the roll of honour stores club 6 for 2008, and one pop-up follows.
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Id || '/' || Anno FROM %1 WHERE Serie = 'CI'").arg(f.tab(TabAlbo))).toString(), "6/2008");
    EXPECT_EQ(annunci("CI"), 1);
}

TEST_F(Coppe, EachRoundAndTitleOnceASeasonWhateverCallsItAgain) {
    ASSERT_TRUE(CreaTurnoCoppaItalia(4));
    ASSERT_TRUE(CreaTurnoFinalFour(2));
    // A second trigger day of another level, before and after the round is played.
    EXPECT_FALSE(CreaTurnoCoppaItalia(4));
    EXPECT_FALSE(CreaTurnoFinalFour(2));
    gioca("CIQ");
    EXPECT_FALSE(CreaTurnoCoppaItalia(4));
    AvanzaFinalEight();
    // A second advance after the quarter-finals must not write a second pair of semi-finals.
    AvanzaFinalEight();  // the semi-finals once
    EXPECT_EQ(gare("CIS").size(), 2u);
    gioca("CIS");
    AvanzaFinalEight();
    EXPECT_FALSE(CreaTurnoCoppaItalia(2));
    AvanzaFinalEight();
    EXPECT_EQ(gare("CIF").size(), 1u);
    gioca("CIF");
    AvanzaFinalEight();
    // Repeated advances after the final add neither a second CI title nor a second pop-up.
    AvanzaFinalEight();  // the driver's advance run again after the final
    EXPECT_FALSE(CreaTurnoCoppaItalia(4));
    EXPECT_EQ(f.conta(f.tab(TabAlbo), "Serie = 'CI'"), 1);
    EXPECT_EQ(annunci("CI"), 1);

    gioca("A24S");
    AvanzaFinalFour();
    AvanzaFinalFour();
    EXPECT_EQ(gare("A24F").size(), 1u);
    gioca("A24F");
    AvanzaFinalFour();
    AvanzaFinalFour();
    EXPECT_EQ(f.conta(f.tab(TabAlbo), "Serie = 'F4'"), 1);
    EXPECT_EQ(annunci("F4"), 1);
    // 4 + 2 + 1 Serie A cup games and 2 + 1 final-four games make 10, so no round was written
    // twice.
    EXPECT_EQ(f.conta(f.tab(TabCalendario), "Serie IN ('CIQ', 'CIS', 'CIF', 'A24S', 'A24F')"), 10);
}

TEST_F(Coppe, TheFinalFourPairsOneWithFourAndTwoWithThreeOnTheSecondOfFebruary) {
    ASSERT_TRUE(CreaTurnoFinalFour(2));
    // 1st against 4th and 2nd against 3rd.
    EXPECT_EQ(gare("A24S"), (std::vector<Gara>{{"2008-02-02", 101, 104, 0}, {"2008-02-02", 102, 103, 0}}));
    gioca("A24S", {101});
    AvanzaFinalFour();
    // 101 loses at home to 104, and 102 beats 103. The final is 104-102 the next day, and no title
    // exists before it is played.
    EXPECT_EQ(gare("A24F"), (std::vector<Gara>{{"2008-02-03", 104, 102, 0}}));
    EXPECT_EQ(f.conta(f.tab(TabAlbo)), 0);
}

TEST_F(Coppe, WithoutASerieAGameTheAdvanceDoesNothing) {
    // Every calendar row is removed, and one already-scored quarter-final is left. With no Serie A
    // game to go by, both advances must write nothing, so the count stays at 1.
    f.sav().exec(QStringLiteral("DELETE FROM %1").arg(f.tab(TabCalendario)));
    f.partita("2008-01-16", "CIQ", 1, 8, 80, 70);
    AvanzaFinalEight();
    AvanzaFinalFour();
    EXPECT_EQ(f.conta(f.tab(TabCalendario)), 1);
}

TEST(CoppeSponsor, TheUsersTitleBringsHisSponsorsCupPremium) {
    struct Caso {
        const char* nome;
        std::initializer_list<double> premi;
        bool finaleA;  // the Serie A cup (full) or the final four (half)
        double atteso;
        const char* testo;
    };
    const Caso casi[] = {
        {"cup", {100, 150, 250}, true, 500, "Avete ricevuto 500.000 dagli Sponsor per la vittoria in Coppa di Lega"},
        {"final four", {100, 150, 251}, false, 250.5, nullptr},
        {"no sponsor", {}, true, 0, "Avete ricevuto 0.000 dagli Sponsor per la vittoria in Coppa di Lega"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case gets a fresh career, so finance, news and roll rows never carry over from one
        // case to the next.
        FixtureCarriera g(FixtureCarriera::Opzioni{7, 8, false});
        g.squadra(8, "U", "X", "A");
        g.squadra(9, "V", "X", "A");
        int id = 1;
        // This is the sponsor() helper inlined, because this test has no fixture.
        for (double p : c.premi) g.inserisci(g.tab(TabSponsor), {{"Id", id++}, {"fina_inc", p}, {"Scelto", 1}});
        g.inserisci(g.tab(TabSponsor), {{"Id", id}, {"fina_inc", 999.0}, {"Scelto", 0}});
        g.partita("2008-01-13", "A", 8, 9, 80, 70, {{"Gio", 17}});
        const double prima = g.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 8").arg(g.tab(TabSquadre))).toDouble();
        // All three rounds are written already scored, with the user winning the final away 80-70,
        // so one advance must reach the title. The cup pays the full sum of the chosen premiums:
        // 100 + 150 + 250 = 500. The final four pays half: (100 + 150 + 251) / 2 = 250.5. With no
        // sponsor the payment is 0, yet the news is still written.
        if (c.finaleA) {
            g.partita("2008-01-16", "CIQ", 8, 9, 80, 70);
            g.partita("2008-01-17", "CIS", 8, 9, 80, 70);
            g.partita("2008-01-18", "CIF", 9, 8, 70, 80);
            AvanzaFinalEight();
        } else {
            g.partita("2008-02-02", "A24S", 8, 9, 80, 70);
            g.partita("2008-02-03", "A24F", 8, 9, 80, 70);
            AvanzaFinalFour();
        }
        EXPECT_DOUBLE_EQ(g.valore(QStringLiteral("SELECT Importo FROM %1 WHERE Tipo = 'Premi Sponsor'").arg(g.tab(TabFinanze))).toDouble(),
                         c.atteso);
        EXPECT_DOUBLE_EQ(g.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 8").arg(g.tab(TabSquadre))).toDouble(), prima + c.atteso);
        // Player = 1 marks the title as the user's.
        EXPECT_EQ(g.valore(QStringLiteral("SELECT Player FROM %1").arg(g.tab(TabAlbo))).toInt(), 1);
        if (c.testo) {
            EXPECT_EQ(g.valore(QStringLiteral("SELECT Descrizione FROM %1 WHERE Oggetto = 'Incasso dagli sponsor'").arg(g.tab(TabNews)))
                          .toString(),
                      QString::fromUtf8(c.testo));
        }
    }
}

TEST_F(Coppe, AnotherClubsTitlePaysTheUserNothing) {
    ASSERT_TRUE(CreaTurnoCoppaItalia(4));
    sponsor({100});
    // 4 loses at home to 8. The semi-finals are then 1-8 and 3-2. The user, away at 1, loses
    // there, and 1 beats 3 in the final, so a title exists but no premium is paid.
    gioca("CIQ", {4});
    AvanzaFinalEight();
    gioca("CIS", {8});
    AvanzaFinalEight();
    gioca("CIF");
    AvanzaFinalEight();
    EXPECT_EQ(f.conta(f.tab(TabAlbo), "Serie = 'CI'"), 1);
    EXPECT_DOUBLE_EQ(premiSponsor(), 0);
}

}  // namespace
