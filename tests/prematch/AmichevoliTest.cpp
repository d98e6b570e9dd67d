/*
 * Tests the pre-season friendlies planner on a sample career held by FixtureCarriera: the dates it
 * offers, what confirming a choice writes to the calendar and the context, the guard that keeps
 * days from running while the planner is open, the path taken with no planner shown, and the club
 * lists with their captions. Results are read back from the save database, mostly through the
 * fixture's amichevoli() query, from ctx(), and from the screens the autopilot holds.
 */
#include "prematch/Amichevoli.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "support/FixtureCarriera.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

class Amichevoli : public ::testing::Test {
protected:
    // One calendar row, with fields in the order of the SELECT below, so the brace initialiser in
    // the loop must keep that column order.
    struct Riga {
        QString data;
        int gio, casa, ospiti, vista, pf, ps, v, p;
    };
    std::vector<Riga> amichevoli() {
        std::vector<Riga> r;
        // Keeps FRIE rows dated 10 to 19 September 2007 or after 30 September, ordered by rowid
        // rather than by date.
        Cursore c = f.sav().query(
            QStringLiteral("SELECT Data, Gio, Casa, Ospiti, Vista, PF, PS, V, P FROM %1 WHERE Serie = 'FRIE' AND Data > '2007-09-30' "
                           "OR Serie = 'FRIE' AND Data LIKE '2007-09-1%' ORDER BY rowid")
                .arg(f.tab(TabCalendario)));
        while (c.next())
            r.push_back({c.valore(0).toString(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toInt(), c.valore(4).toInt(),
                         c.valore(5).toInt(), c.valore(6).toInt(), c.valore(7).toInt(), c.valore(8).toInt()});
        return r;
    }
    bool frameAperto() {
        // The frame counts as open once the autopilot holds a screen named AggiornaPannelli.
        for (const SchermoRegistrato& s : autopilota().schermi())
            if (s.nome == QLatin1String("AggiornaPannelli")) return true;
        return false;
    }
    FixtureCarriera f;
};

TEST_F(Amichevoli, DatesTakeTheYearOfTheEarliestUnplayedGame) {
    const auto d = DateAmichevoli();
    EXPECT_EQ(d[0].testo(), "13/09/2007");
    EXPECT_EQ(d[4].testo(), "30/09/2007");
    // Moving every unplayed game to 2009 moves the offered dates to that year, so index 2 goes
    // from 16/09/2007 to 16/09/2009.
    f.sav().exec(QStringLiteral("UPDATE %1 SET Data = '2009-01-10' WHERE PF = 0").arg(f.tab(TabCalendario)));
    EXPECT_EQ(DateAmichevoli()[2].testo(), "16/09/2009");
}

TEST_F(Amichevoli, ContinueWritesTheChosenFriendliesAndHandsOverToTheFrame) {
    // the sample's played games belong to the season before: every date is ahead
    f.sav().exec(QStringLiteral("UPDATE %1 SET Data = '2007-06-10' WHERE PF <> 0").arg(f.tab(TabCalendario)));
    // Both flags start set so the test can see that confirming clears them.
    ctx().ModalitaNazionale = true;
    ctx().StagioneFinita = true;
    // Each pair is an opponent and a side: {4, true} wrote club 3 at home to 4, and {21, false}
    // wrote 21 at home to 3. The repeated 4 still gets its own date.
    ConfermaAmichevoli({{4, true}, {21, false}, {4, true}});
    const auto r = amichevoli();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].data, "2007-09-13");
    EXPECT_EQ(r[1].data, "2007-09-15");
    EXPECT_EQ(r[2].data, "2007-09-16");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[static_cast<size_t>(i)].gio, i + 1);
        EXPECT_EQ(r[static_cast<size_t>(i)].vista, 3);
        EXPECT_EQ(r[static_cast<size_t>(i)].pf + r[static_cast<size_t>(i)].ps + r[static_cast<size_t>(i)].v + r[static_cast<size_t>(i)].p,
                  0);
    }
    EXPECT_EQ(r[0].casa, 3);
    EXPECT_EQ(r[0].ospiti, 4);
    EXPECT_EQ(r[1].casa, 21);
    EXPECT_EQ(r[1].ospiti, 3);
    EXPECT_FALSE(ctx().ModalitaNazionale);
    EXPECT_FALSE(ctx().StagioneFinita);
    EXPECT_TRUE(frameAperto());
    EXPECT_EQ(ctx().DataCorrente, Data(2007, 9, 13));  // the first friendly is the first game left
}

// A friendly never lands on a day the career has left behind: the chosen
// ones fill the dates after the last played day, in order, each with its
// own round; those beyond the dates left are dropped.
TEST_F(Amichevoli, TheFriendliesTakeOnlyTheDatesAfterTheLastPlayedDay) {
    f.sav().exec(QStringLiteral("UPDATE %1 SET Data = '2007-06-10' WHERE PF <> 0").arg(f.tab(TabCalendario)));
    // The offered dates are 13, 15, 16, 28 and 30 September, and each friendly takes its date's
    // position as its round. After a game on the 13th, the three land on rounds 2 to 4; after the
    // 27th, only two fit.
    const struct {
        const char* giocata;  // the last day played ("" none this season)
        const char* scritte;
    } casi[] = {{"", "2007-09-13/1 2007-09-15/2 2007-09-16/3"},
                {"2007-09-13", "2007-09-15/2 2007-09-16/3 2007-09-28/4"},
                {"2007-09-27", "2007-09-28/4 2007-09-30/5"},
                {"2007-09-30", ""}};
    for (const auto& c : casi) {
        // Clears the previous case's friendlies and played game, so every case starts from the
        // same calendar.
        f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Serie IN ('FRIE', 'CBEL')").arg(f.tab(TabCalendario)));
        if (*c.giocata) f.partita(QLatin1String(c.giocata), "CBEL", 4, 21, 80, 70, {{"Gio", 1}});
        ConfermaAmichevoli({{4, true}, {21, false}, {4, true}});
        Cursore q = f.sav().query(QStringLiteral("SELECT Data, Gio FROM %1 WHERE Serie = 'FRIE' ORDER BY rowid").arg(f.tab(TabCalendario)));
        QStringList scritte;
        while (q.next()) scritte << q.valore(0).toString() + u'/' + q.valore(1).toString();
        EXPECT_EQ(scritte.join(u' '), QLatin1String(c.scritte)) << c.giocata;
    }
}

// While the planner is open no day runs: the advance brings the planner back
// and plays nothing, and the desk's rebuild stops continue-until.
TEST_F(Amichevoli, NoDayRunsWhileThePlannerIsOpen) {
    // Stands in for the screen port: it counts openings of the planner and passes every other
    // screen on to the autopilot.
    struct PlannerAperto : PortaSchermi {
        int aperture = 0;
        void apri(const QString& nome, const ParametriSchermo& p) override {
            if (nome == QLatin1String("Amichevoli")) ++aperture;
            else autopilota().apri(nome, p);
        }
    } planner;
    CollegaLogicaGioco();
    porte().schermi = &planner;
    MostraAmichevoli();
    ASSERT_EQ(planner.aperture, 1);
    const auto giocate = [this] { return f.conta(f.tab(TabCalendario), "PF <> 0"); };
    // Played games are counted before and after, so any day that ran would show as a higher count.
    const long long prima = giocate();
    RicostruisciPannelli();
    const Data oggi = ctx().DataCorrente;
    EXPECT_EQ(ProseguiGiornata(), EsitoProsegui::Fermato);
    EXPECT_EQ(planner.aperture, 2);
    // With continue-until set, the rebuild itself must report that it does not continue.
    statoFrame().ContinuaFinoAllaFine = true;
    EXPECT_FALSE(RicostruisciPannelli().continua);
    EXPECT_EQ(ContinuaFinoAllaProssimaPartita(), 0);
    EXPECT_EQ(giocate(), prima);
    EXPECT_EQ(ctx().DataCorrente, oggi);
    // The port points at a local, so it is cleared before that local goes out of scope.
    porte().schermi = nullptr;
}

TEST_F(Amichevoli, HeadlessTheAutopilotContinuesWithNoFriendly) {
    // With no planner to answer, MostraAmichevoli writes no friendly, opens the frame and clears
    // the season flag.
    ctx().StagioneFinita = true;
    MostraAmichevoli();
    EXPECT_TRUE(amichevoli().empty());
    EXPECT_TRUE(frameAperto());
    EXPECT_FALSE(ctx().StagioneFinita);
    EXPECT_EQ(ctx().DataCorrente, Data(2007, 10, 21));
}

TEST_F(Amichevoli, ListsLeaveTheUsersClubOutAndTheUlebListPages) {
    const auto a = SquadreAmichevoli({"A"});
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].id, 4);
    // Forty clubs, U00 to U39, take ids 700 to 739. Pages hold 32, so page 2 starts at 732 and
    // holds the last 8.
    for (int i = 0; i < 40; ++i) f.squadra(700 + i, QStringLiteral("U%1").arg(i, 2, 10, QLatin1Char('0')), "X", "ULE");
    const auto p1 = SquadreAmichevoli({"ULE"}, 1);
    const auto p2 = SquadreAmichevoli({"ULE"}, 2);
    ASSERT_EQ(p1.size(), 32u);
    ASSERT_EQ(p2.size(), 8u);
    EXPECT_EQ(p1.front().id, 700);
    EXPECT_EQ(p2.front().id, 732);
    EXPECT_EQ(SquadreAmichevoli({"ULE", "A"}, 2).size(), 32u);  // only the ULEB list pages
}

TEST_F(Amichevoli, ListsAreCaptionedWithTheBaseDataNamesWithoutTheGroup) {
    const struct {
        QStringList serie;
        const char* titolo;
    } casi[] = {{{"A"}, "Serie A"},           {{"A2"}, "Serie A2"}, {{"B2A", "B2B"}, "Serie B2"},
                {{"C1A", "C1B"}, "Serie C1"}, {{"XYZ"}, ""},        {{}, ""}};
    for (const auto& c : casi) EXPECT_EQ(TitoloElencoAmichevoli(c.serie), QString::fromUtf8(c.titolo)) << c.serie.join(',').toStdString();
}

}  // namespace
