// Play-off and play-out series after each of their games.
#include "aftermath/SeriePlayoff.h"
#include "core/Contesto.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::FixtureCarriera;

FixtureCarriera::Opzioni Vuota() {
    FixtureCarriera::Opzioni o;
    o.esempio = false;
    return o;
}

struct Serie {
    FixtureCarriera& f;
    void riga(const QString& serie, int casa, int ospiti, int v = 0, int p = 0, int passa = 0, int progr = 1) {
        f.inserisci(f.tab(TabSeriePlayoff),
                    {{"Serie", serie}, {"Progr", progr}, {"Casa", casa}, {"Ospiti", ospiti}, {"V", v}, {"P", p}, {"Passa", passa}});
    }
    // Plays a game: marks the calendar row and runs the bookkeeping.
    void gioca(const QString& data, const QString& serie, int casa, int ospiti, int pc, int po) {
        f.sav().exec("UPDATE Calendario_7 SET PF = ?, PS = ? WHERE Data = ? AND Casa = ? AND Ospiti = ?", {pc, po, data, casa, ospiti});
        AggiornaSeriePlayoff(serie, casa, ospiti, pc, po);
    }
    Valore campo(const QString& serie, const QString& c) {
        return f.valore(QStringLiteral("SELECT %1 FROM Playoff_7 WHERE Serie = ?").arg(c), {serie});
    }
};

TEST(SeriePlayoff, VittorieContateNelVersoDellaSerie) {
    FixtureCarriera f(Vuota());
    Serie s{f};
    s.riga("QP", 10, 20);
    f.partita("2008-05-01", "QP", 10, 20);
    f.partita("2008-05-03", "QP", 20, 10);
    s.gioca("2008-05-01", "QP", 10, 20, 70, 80);  // the series' second club wins away
    s.gioca("2008-05-03", "QP", 20, 10, 70, 80);  // the first club wins away
    EXPECT_EQ(s.campo("QP", "V").toInt(), 1);
    EXPECT_EQ(s.campo("QP", "P").toInt(), 1);
    EXPECT_EQ(s.campo("QP", "Passa").toInt(), 0);
}

TEST(SeriePlayoff, DecisaAlleVittorieNecessarieTogliePartiteInutili) {
    struct Caso {
        const char* serie;
        int v, p;
        int vittorieCasa;
        int giocate;
    };
    // A quarter-final at 2-2 decided by game 5; a B2 first round at 2-0; a
    // final at 3-1 decided by game 5 (4-1) drops games 6 and 7.
    const Caso casi[] = {{"QP", 2, 2, 1, 5}, {"B2QP", 1, 0, 1, 2}, {"FP", 3, 1, 1, 5}, {"B1O1", 0, 1, 0, 2}};
    for (const Caso& c : casi) {
        FixtureCarriera f(Vuota());
        Serie s{f};
        s.riga(c.serie, 10, 20, c.v, c.p);
        s.riga(c.serie, 30, 40, 1, 1, 0, 2);
        for (int g = 1; g <= 7; ++g)
            f.partita(QStringLiteral("2008-05-%1").arg(g, 2, 10, QChar('0')), c.serie, g % 2 ? 10 : 20, g % 2 ? 20 : 10);
        f.partita("2008-05-20", "CIQ", 10, 20);    // another competition between the same clubs
        f.partita("2008-05-02", c.serie, 30, 40);  // another series of the round
        const QString data = QStringLiteral("2008-05-%1").arg(c.giocate, 2, 10, QChar('0'));
        const int casa = c.giocate % 2 ? 10 : 20, ospiti = c.giocate % 2 ? 20 : 10;
        const bool vinceCasaSerie = c.vittorieCasa == 1;
        // The series' first club (10) wins the game, wherever it is played.
        const int pc = (casa == 10) == vinceCasaSerie ? 80 : 70;
        s.gioca(data, c.serie, casa, ospiti, pc, 150 - pc);
        const int attesa = vinceCasaSerie ? 10 : 20;
        EXPECT_EQ(s.campo(c.serie, "Passa").toInt(), attesa) << c.serie;
        EXPECT_EQ(f.conta(TabCalendario(7), "Serie = ? AND Casa IN (10, 20) AND PF = 0", {c.serie}), 0) << c.serie;
        EXPECT_EQ(f.conta(TabCalendario(7), "Serie = 'CIQ'"), 1) << c.serie;
        EXPECT_EQ(f.conta(TabCalendario(7), "Serie = ? AND Casa = 30", {c.serie}), 1) << c.serie;
    }
}

TEST(SeriePlayoff, SerieApertaNonTogliePartite) {
    FixtureCarriera f(Vuota());
    Serie s{f};
    s.riga("SP", 10, 20, 1, 0);
    for (int g = 1; g <= 5; ++g) f.partita(QStringLiteral("2008-05-0%1").arg(g), "SP", g % 2 ? 10 : 20, g % 2 ? 20 : 10);
    s.gioca("2008-05-02", "SP", 20, 10, 70, 80);
    EXPECT_EQ(s.campo("SP", "V").toInt(), 2);
    EXPECT_EQ(s.campo("SP", "Passa").toInt(), 0);
    EXPECT_EQ(f.conta(TabCalendario(7), "PF = 0"), 4);
}

// The two B1 finals: B1FP 50 v 60, B1RP 70 v 80, played on 4 and 6 June.
struct FinaliB1 {
    FixtureCarriera f{Vuota()};
    Serie s{f};
    FinaliB1() {
        ctx().IdSquadraUtente = 80;
        ctx().DataCorrente = Data(2008, 6, 6);
        f.inserisci(f.tab(TabAlbo), {{"Id", 1}, {"Serie", "CI"}, {"Anno", "2007"}});
        f.inserisci(f.tab(TabAlbo), {{"Id", 2}, {"Serie", "CI"}, {"Anno", "2008"}});
        s.riga("B1FP", 50, 60, 0, 0, 0, 19);
        s.riga("B1RP", 70, 80, 0, 0, 0, 20);
        f.partita("2008-06-04", "B1FP", 50, 60);
        f.partita("2008-06-06", "B1FP", 60, 50);
        f.partita("2008-06-04", "B1RP", 70, 80);
        f.partita("2008-06-06", "B1RP", 80, 70);
        f.partita("2008-06-20", "FRIE", 80, 50);  // another unplayed game of the user's club
    }
};

TEST(SeriePlayoff, FinaliB1AllAggregatoConSpareggioCreatoUnaVolta) {
    FinaliB1 b;
    b.s.gioca("2008-06-04", "B1RP", 70, 80, 80, 70);
    EXPECT_EQ(b.s.campo("B1RP", "Passa").toInt(), 0);  // one game: still open
    b.s.gioca("2008-06-06", "B1RP", 80, 70, 85, 75);   // 155-155: a level aggregate goes to the second club
    EXPECT_EQ(b.s.campo("B1RP", "Passa").toInt(), 80);
    EXPECT_EQ(b.f.conta(TabSeriePlayoff(7), "Serie = 'B1XP'"), 0);  // B1FP still open

    b.s.gioca("2008-06-04", "B1FP", 50, 60, 90, 70);
    b.s.gioca("2008-06-06", "B1FP", 60, 50, 85, 70);  // 160-155 for club 50
    EXPECT_EQ(b.s.campo("B1FP", "Passa").toInt(), 50);

    ASSERT_EQ(b.f.conta(TabSeriePlayoff(7), "Serie = 'B1XP'"), 1);
    EXPECT_EQ(b.s.campo("B1XP", "Casa").toInt(), 80);
    EXPECT_EQ(b.s.campo("B1XP", "Ospiti").toInt(), 60);
    EXPECT_EQ(b.s.campo("B1XP", "Progr").toInt(), 21);
    Cursore c = b.f.sav().query("SELECT Data, Gio, Casa, Ospiti, Vista FROM Calendario_7 WHERE Serie = 'B1XP' ORDER BY Data");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.valore(0).toString(), QStringLiteral("2008-06-08"));
    EXPECT_EQ(c.valore(1).toInt(), 1);
    EXPECT_EQ(c.valore(2).toInt(), 80);
    EXPECT_EQ(c.valore(4).toInt(), 80);  // the user's club plays it
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.valore(0).toString(), QStringLiteral("2008-06-10"));
    EXPECT_EQ(c.valore(2).toInt(), 60);
    EXPECT_EQ(b.f.valore("SELECT Vista FROM Calendario_7 WHERE Serie = 'FRIE'").toInt(), 80);

    // Running the last game's bookkeeping again creates nothing new.
    AggiornaSeriePlayoff("B1FP", 60, 50, 85, 70);
    EXPECT_EQ(b.f.conta(TabSeriePlayoff(7), "Serie = 'B1XP'"), 1);
    EXPECT_EQ(b.f.conta(TabCalendario(7), "Serie = 'B1XP'"), 2);

    // The tie-break itself is decided on aggregate and creates nothing.
    b.s.gioca("2008-06-08", "B1XP", 80, 60, 70, 72);
    b.s.gioca("2008-06-10", "B1XP", 60, 80, 60, 70);  // 140-132 for club 80
    EXPECT_EQ(b.s.campo("B1XP", "Passa").toInt(), 80);
    EXPECT_EQ(b.f.conta(TabSeriePlayoff(7)), 3);
}

// The two-game ties are read and dated in the year of the latest played game:
// a Serie A cup title row that is missing, or from an older season, stalls
// nothing.
TEST(SeriePlayoff, FinaliB1NellAnnoDellUltimaPartitaGiocata) {
    for (const char* annoCoppa : {"", "2005", "2010"}) {
        FixtureCarriera f(Vuota());
        Serie s{f};
        ctx().DataCorrente = Data(2009, 6, 6);
        if (*annoCoppa) f.inserisci(f.tab(TabAlbo), {{"Id", 1}, {"Serie", "CI"}, {"Anno", annoCoppa}});
        s.riga("B1FP", 50, 60, 0, 0, 0, 8);
        s.riga("B1RP", 70, 80, 1, 0, 80, 8);              // decided earlier
        f.partita("2008-06-04", "B1FP", 50, 60, 99, 50);  // last season's tie between the same clubs
        f.partita("2009-06-04", "B1FP", 50, 60);
        f.partita("2009-06-06", "B1FP", 60, 50);
        s.gioca("2009-06-04", "B1FP", 50, 60, 70, 72);
        s.gioca("2009-06-06", "B1FP", 60, 50, 70, 80);  // 150-142 for club 50
        EXPECT_EQ(s.campo("B1FP", "Passa").toInt(), 50) << annoCoppa;
        ASSERT_EQ(f.conta(TabCalendario(7), "Serie = 'B1XP'"), 2) << annoCoppa;
        EXPECT_EQ(f.conta(TabCalendario(7), "Serie = 'B1XP' AND Data IN ('2009-06-08', '2009-06-10')"), 2) << annoCoppa;
    }
}

}  // namespace
}  // namespace corvana
