// The player career screen's logic on the small career: the status boxes,
// the season table with career line, highs and stars, the valuation chart.
#include "stats/SchedaCarriera.h"
#include "platform/db/Database.h"
#include "stats/AiutoStatistiche.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::Archivio;
using corvana::test::Campi;
using corvana::test::FixtureCarriera;
using corvana::test::Statistiche;

namespace {

// Every test gets a fresh small career fixture, so the rows set or inserted here never reach
// another test.
class SchedaCarrieraTest : public ::testing::Test {
protected:
    FixtureCarriera f;
    // A match of this season with the user's club.
    void gara(int id, const Campi& campi, int anno = 2006) {
        // Serie "A" and round 1 are fixed. Anno defaults to 2006, which this fixture reads as the
        // current season; the chart test shows a 2005 row being left out.
        Campi c{{"Id", id}, {"Anno", anno}, {"Serie", "A"}, {"Giornata", 1}};
        // VAL is not among the zeroed columns, so a game given no VAL is inserted without one. The
        // highs test relies on that for its single -2 valuation.
        for (const char* s :
             {"PG", "MINU", "PT", "T2", "S2", "T3", "S3", "TLT", "TLS", "A", "RI", "PR", "PP", "F", "FS", "ST", "VOTO", "MVP"})
            c.emplace_back(QString::fromLatin1(s), 0);
        for (const auto& [n, v] : campi) {
            bool trovato = false;
            for (auto& [m, w] : c)
                if (m.compare(n, Qt::CaseInsensitive) == 0) {
                    w = v;
                    trovato = true;
                }
            // A name that is not already in the row is appended as a new column rather than
            // dropped, so VAL or any other extra column can still be set.
            if (!trovato) c.emplace_back(n, v);
        }
        f.inserisci(f.tab(TabGiocatoriCarriera), c);
    }
};

TEST_F(SchedaCarrieraTest, StatusBoxesByAgeSigningAndLoan) {
    struct Caso {
        int eta, etaMax, ro, prestito;
        CaselleStato atteso;
    };
    // The cases pin the rules. With RO 0 and no loan, both boxes are enabled below the age limit
    // and neither at it. RO 99 enables only the second box, at any age. A loan value of 4 enables
    // neither.
    const Caso casi[] = {
        {25, 35, 0, 0, {true, true}},   {35, 35, 0, 0, {false, false}},  {36, 35, 99, 0, {false, true}},
        {25, 35, 99, 0, {false, true}}, {25, 35, 99, 4, {false, false}}, {25, 35, 0, 4, {false, false}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(RegoleCaselle(c.eta, c.etaMax, c.ro, c.prestito), c.atteso) << c.eta << " " << c.ro << " " << c.prestito;
    // Ticking both boxes stores 1, because the first box takes precedence over the second.
    EXPECT_EQ(StatoContrattuale(true, true), 1);
    EXPECT_EQ(StatoContrattuale(false, true), 2);
    EXPECT_EQ(StatoContrattuale(false, false), 0);

    // The stored status ticks its box; any other value ticks none.
    struct Stato {
        int cedibile;
        bool ced, pre;
    };
    // Stored value 7 stands for any value other than 1 or 2.
    for (const Stato& s : {Stato{1, true, false}, {2, false, true}, {0, false, false}, {7, false, false}}) {
        f.sav().exec("UPDATE Giocatori_7 SET Cedibile = ? WHERE Id = 2", {s.cedibile});
        const SchedaCarriera c = CaricaSchedaCarriera(2);
        EXPECT_EQ(c.Cedibile, s.ced) << s.cedibile;
        EXPECT_EQ(c.Prestito, s.pre) << s.cedibile;
    }
    // Age 40 with RO 99 repeats the {36, 35, 99, 0} case through the loader, giving {false, true}.
    // The NUM setting for player 2 supplies the shirt number.
    f.sav().exec("UPDATE Giocatori_7 SET RO = 99, Eta = 40 WHERE Id = 2");
    f.impostazione("NUM", "2", "14");
    const SchedaCarriera c = CaricaSchedaCarriera(2);
    EXPECT_EQ(c.Attive, (CaselleStato{false, true}));
    EXPECT_EQ(c.Numero, "14");
    EXPECT_EQ(c.Altezza, "200 cm");
    EXPECT_EQ(c.Peso, "95 kg");
    EXPECT_EQ(c.Classe, "Giocatore Italiano");
    EXPECT_EQ(c.Maglia, "GRAPHICS\\JERSEY\\BLU.ICO");
    // An id with no player row still loads, but its header reports that the player does not exist.
    EXPECT_FALSE(CaricaSchedaCarriera(4242).Testata.Esiste);

    // The saved value is the one StatoContrattuale gives for the same pair.
    SalvaStatoContrattuale(2, false, true);
    EXPECT_EQ(f.valore("SELECT Cedibile FROM Giocatori_7 WHERE Id = 2").toInt(), 2);
    SalvaStatoContrattuale(2, true, true);
    EXPECT_EQ(f.valore("SELECT Cedibile FROM Giocatori_7 WHERE Id = 2").toInt(), 1);
    // Only player 2's row is written; player 3 keeps its 0.
    EXPECT_EQ(f.valore("SELECT Cedibile FROM Giocatori_7 WHERE Id = 3").toInt(), 0);
}

TEST_F(SchedaCarrieraTest, SeasonsByYearWithCareerLineAndStars) {
    // Valuations per game 12.4, 12.3, 11.8, 11.7 and 13.3: the career's is 12.3.
    Archivio(f, 2, "A_@", 2003, 3, 1, {{"PG", 10}, {"VAL", 124}, {"PT", 100}});
    Archivio(f, 2, "A_@", 2004, 3, 2, {{"PG", 10}, {"VAL", 123}});
    Archivio(f, 2, "A_@", 2005, 3, 3, {{"PG", 6}, {"VAL", 70}, {"S3", 2}, {"T3", 3}});
    Archivio(f, 2, "COP_@", 2005, 3, 3, {{"PG", 4}, {"VAL", 48}});  // one line per year: 118 in 10
    Archivio(f, 2, "A_@", 2006, 4, 4, {{"PG", 10}, {"VAL", 117}, {"T2", 5}});
    // The live row becomes the 2007 line: 133 over 10 games gives 13,3. The career line divides
    // the 615 total valuation by the 50 games of all lines, giving 12,3.
    Statistiche(f, 2, {{"PG", 10}, {"VAL", 133}, {"MVP", 2}, {"VOTO", 65}});
    const TabellaCarrieraGiocatore t = CaricaTabellaCarriera(2);
    ASSERT_EQ(t.Stagioni.size(), 5u);
    struct Caso {
        const char* anno;
        const char* val;
        ColoreStella stella;
    };
    // Each season is starred against the career's 12,3. Seasons above it, 12,4 and 13,3, are
    // green. The season equal to it (12,3) and the one 0,5 below (11,8) are yellow. 11,7 is red.
    const Caso casi[] = {{"2003", "12,4", ColoreStella::Verde},
                         {"2004", "12,3", ColoreStella::Gialla},
                         {"2005", "11,8", ColoreStella::Gialla},
                         {"2006", "11,7", ColoreStella::Rossa},
                         {"2007", "13,3", ColoreStella::Verde}};
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(t.Stagioni[k].Celle[carriera::cAnno], casi[k].anno);
        EXPECT_EQ(t.Stagioni[k].Celle[carriera::cVALU], casi[k].val) << k;
        EXPECT_EQ(t.Stagioni[k].Stella, casi[k].stella) << k;
    }
    // Values are formatted with the Italian decimal comma.
    EXPECT_EQ(t.Medie.Celle[carriera::cVALU], "12,3");
    EXPECT_EQ(t.Medie.Celle[carriera::cPG], "50");
    // Two threes in three attempts: 67% on the season, 66% on the career.
    EXPECT_EQ(t.Stagioni[2].Celle[carriera::cT3], "67%");
    EXPECT_EQ(t.Medie.Celle[carriera::cT3], "66%");
    // Attempts without a basket: 00% on the season, 0% on the career; no attempt: empty.
    EXPECT_EQ(t.Stagioni[3].Celle[carriera::cT2], "00%");
    EXPECT_EQ(t.Medie.Celle[carriera::cT2], "0%");
    EXPECT_EQ(t.Stagioni[0].Celle[carriera::cT2], "");
    // The 100 points over 10 games of 2003 give 10,0 per game.
    EXPECT_EQ(t.Stagioni[0].Celle[carriera::cPt], "10,0");
    EXPECT_EQ(t.Stagioni[4].Celle[carriera::cMVP], "2");
    EXPECT_EQ(t.Stagioni[4].Celle[carriera::cVOTO], "6,5");
    EXPECT_EQ(t.Medie.Celle[carriera::cMVP], "");
}

TEST_F(SchedaCarrieraTest, NoGamesYetShowsTheYearAndNothingElse) {
    // Player 3 has no statistics, yet one line for the current year still appears, with its games
    // shown as "0".
    const TabellaCarrieraGiocatore t = CaricaTabellaCarriera(3);
    ASSERT_EQ(t.Stagioni.size(), 1u);
    EXPECT_EQ(t.Stagioni[0].Celle[carriera::cAnno], "2007");
    EXPECT_EQ(t.Stagioni[0].Celle[carriera::cPG], "0");
    EXPECT_EQ(t.Stagioni[0].Celle[carriera::cPt], "");
    EXPECT_EQ(t.Stagioni[0].Stella, ColoreStella::Nessuna);
    EXPECT_EQ(t.Medie.Celle[carriera::cPG], "");
    EXPECT_EQ(t.High.Celle[carriera::cT2], "");
    EXPECT_EQ(t.TotPres, "0");
    EXPECT_EQ(t.TotPts, "0");
}

TEST_F(SchedaCarrieraTest, HighsOfThisSeasonWithTheClub) {
    // The season row's 3 games and 1040 points match the sum of the three games below. The next
    // case shows the totals come from the games, not from this row.
    Statistiche(f, 2, {{"PG", 3}, {"PT", 1040}, {"VAL", 30}});
    gara(2, {{"PG", 1}, {"PT", 22}, {"S2", 7}, {"T2", 9}, {"TLT", 3}, {"A", 4}, {"VAL", -2}});
    gara(2, {{"PG", 1}, {"PT", 18}, {"S2", 8}, {"T2", 12}, {"TLT", 2}, {"T3", 1}, {"MINU", 31}});
    gara(2, {{"PG", 1}, {"PT", 1000}, {"VOTO", 8.5}});
    // Player 5's 9/9 free throws must not leak into player 2's highs.
    gara(5, {{"PG", 1}, {"PT", 40}, {"TLS", 9}, {"TLT", 9}});  // another player
    const TabellaCarrieraGiocatore t = CaricaTabellaCarriera(2);
    EXPECT_EQ(t.High.Celle[carriera::cPt], "1000");
    EXPECT_EQ(t.High.Celle[carriera::cT2], "8/12");  // the two maxima may come from different games
    // A best of zero made shots is shown as nothing before the slash.
    EXPECT_EQ(t.High.Celle[carriera::cT3], "/1");
    EXPECT_EQ(t.High.Celle[carriera::cTL], "/3");
    EXPECT_EQ(t.High.Celle[carriera::cA], "4");
    EXPECT_EQ(t.High.Celle[carriera::cVALU], "-2");  // the other games have no valuation
    EXPECT_EQ(t.High.Celle[carriera::cMin], "31");
    EXPECT_EQ(t.High.Celle[carriera::cVOTO], "8,5");  // a mark with its Italian decimal comma
    EXPECT_EQ(t.TotPres, "3");
    // The total is grouped by thousands with a dot.
    EXPECT_EQ(t.TotPts, "1.040");
    // A career line but no game with the club this season: the separators alone, totals 0.
    Statistiche(f, 4, {{"PG", 3}, {"PT", 30}});
    const TabellaCarrieraGiocatore s = CaricaTabellaCarriera(4);
    EXPECT_EQ(s.High.Celle[carriera::cT2], "/");
    EXPECT_EQ(s.High.Celle[carriera::cT3], "/");
    EXPECT_EQ(s.High.Celle[carriera::cPt], "");
    EXPECT_EQ(s.TotPres, "0");
    EXPECT_EQ(s.TotPts, "0");
}

TEST_F(SchedaCarrieraTest, ValuationChartOfTheSeasonInRecordedOrder) {
    // No match: hidden, the axis 0 to 20.
    GraficoValutazioni g = CaricaGraficoValutazioni(2);
    EXPECT_FALSE(g.Visibile);
    EXPECT_EQ(g.Minimo, 0);
    EXPECT_EQ(g.Massimo, 20);
    // The five valuations are drawn in the order they were inserted, whatever their size.
    for (int v : {8, 12, 25, -3, 0}) gara(2, {{"VAL", v}});
    gara(2, {{"VAL", 50}}, 2005);  // last season's row is not drawn
    g = CaricaGraficoValutazioni(2);
    EXPECT_TRUE(g.Visibile);
    ASSERT_EQ(g.Punti.size(), 30u);
    // With fewer than thirty matches, the chart is padded with zero points up to thirty.
    EXPECT_EQ(std::vector<double>(g.Punti.begin(), g.Punti.begin() + 6), (std::vector<double>{8, 12, 25, -3, 0, 0}));
    EXPECT_EQ(g.Minimo, -3);
    // The lowest value is the minimum. The highest value plus 2 is the maximum: 25 gives 27.
    EXPECT_EQ(g.Massimo, 27);
    // The axis drawn takes round steps: -5 to 30 by 5, not 27 in five uneven parts.
    EXPECT_EQ(g.Asse.minimo, -5);
    EXPECT_EQ(g.Asse.massimo, 30);
    // Seven steps of 5 span -5 to 30.
    EXPECT_EQ(g.Asse.divisioni, 7);
    struct Caso {
        int massimo;
        double asse;
    };
    // The maximum never drops below 20: 18 + 2 gives 20, while 19 + 2 gives 21.
    for (const Caso& c : {Caso{18, 20}, {19, 21}}) {
        f.sav().exec("DELETE FROM Giocatori_Carriera_7");
        gara(2, {{"VAL", c.massimo}});
        gara(2, {{"VAL", Valore::null()}});  // empty: drawn as 0, no bound
        g = CaricaGraficoValutazioni(2);
        EXPECT_EQ(g.Massimo, c.asse);
        EXPECT_EQ(g.Minimo, 0);
        EXPECT_EQ(g.Punti[1], 0);
    }
    // More than thirty matches: one point each.
    f.sav().exec("DELETE FROM Giocatori_Carriera_7");
    for (int k = 0; k < 35; ++k) gara(2, {{"VAL", k}});
    g = CaricaGraficoValutazioni(2);
    // Past thirty matches there is no padding and no trimming: the last point is the last match,
    // 34.
    ASSERT_EQ(g.Punti.size(), 35u);
    EXPECT_EQ(g.Punti.back(), 34);
}

}  // namespace
