// The team card on the small career: strength, record, head-to-head, the
// roster's figures, ids without a club row, the season history and the
// transfers.
#include "stats/SchedaSquadra.h"
#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "stats/AiutoStatistiche.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;
using corvana::test::Statistiche;

namespace {

// Each TEST_F gets its own instance of this class, built before the test body runs; the helpers
// below only insert rows through f and assert nothing themselves.
class SchedaSquadraTest : public ::testing::Test {
protected:
    // The tests lean on clubs and players that f already holds (clubs 3, 4, 21, 443, 601, 901 and
    // the players of club 3), so the expected names, flags and figures follow from its sample
    // data.
    FixtureCarriera f;
    // A club of `serie` with `n` available players of strength `forza`.
    void club(int id, const QString& serie, int n, double forza, int primo) {
        f.squadra(id, QStringLiteral("Club%1").arg(id), "Citta", serie);
        for (int i = 0; i < n; ++i) f.giocatore(primo + i, id, "G", forza, {{"Posiz", i + 1}});
    }
    // The year is passed as text and Player is always 0 here, so these rows credit a title to a
    // club, never to a player.
    void albo(const char* serie, const char* anno, int id) {
        f.inserisci(f.tab(TabAlbo), {{"Serie", serie}, {"Anno", anno}, {"Id", id}, {"Player", 0}});
    }
    // One archived season line of a club: the competition code and the placing, where the placing
    // can also be a code such as WIN or R.
    void storico(int id, int anno, const char* comp, const char* piaz) {
        f.inserisci(f.tab(TabSquadreStorico), {{"Id", id}, {"Anno", anno}, {"Comp", comp}, {"piaz", piaz}});
    }
};

TEST_F(SchedaSquadraTest, StrengthFigureWeighsTenPlayersAtLeastAndTheBarShowsTheMean) {
    club(31, "A2", 10, 745, 100);
    club(32, "A2", 11, 750, 200);
    club(33, "A2", 8, 800, 300);
    // Not available: injured, unfit, or outside the twelve.
    f.giocatore(320, 33, "C", 990, {{"Posiz", 9}, {"DATAINF", "2008-01-10"}});
    f.giocatore(321, 33, "C", 990, {{"Posiz", 10}, {"Forma", 0}});
    f.giocatore(322, 33, "C", 990, {{"Posiz", 13}});
    struct Caso {
        int id;
        int forza;
        int barra;
        int posizione;
    };
    // Expected figures: 7450 / 10 = 745 and 8250 / 11 = 750, but club 33's eight players give 6400
    // / 10 = 640, since fewer than ten still divide by ten. The bar follows the mean instead: four
    // times its excess over 500, so 745 gives 980, 750 gives 1000 and 800 gives 1200. The strength
    // place orders the figures 750, 745, 640, 198.
    const Caso casi[] = {{31, 745, 980, 2}, {32, 750, 1000, 1}, {33, 640, 1200, 3}, {21, 198, 640, 4}};
    for (const Caso& c : casi) {
        const RiepilogoSquadra r = CaricaRiepilogoSquadra(c.id);
        ASSERT_TRUE(r.Forza) << c.id;
        EXPECT_EQ(*r.Forza, c.forza);
        EXPECT_EQ(r.LarghezzaBarra, c.barra);
        EXPECT_TRUE(r.Posizione.endsWith(QStringLiteral("Forza Pos. %1").arg(c.posizione))) << r.Posizione.toStdString();
    }
    // 6400 over 8 players would be 800 as a plain mean; the divisor is raised to ten.
    EXPECT_EQ(FiguraForza(7450, 10), 745);
    EXPECT_EQ(FiguraForza(8250, 11), 750);
    EXPECT_EQ(FiguraForza(6400, 8), 640);
    // No available player: no figure, no bar, no strength place.
    f.sav().exec("UPDATE Giocatori_7 SET Forma = 0 WHERE Squadra = 443");
    const RiepilogoSquadra lupi = CaricaRiepilogoSquadra(443);
    EXPECT_FALSE(lupi.Forza);
    EXPECT_EQ(lupi.LarghezzaBarra, 0);
    EXPECT_EQ(lupi.Posizione, "0 Posizione (0 punti) - ");
}

TEST_F(SchedaSquadraTest, SummaryRecordAndHeadToHead) {
    // The points in the position line come out as 2 × (Vinte + VinteF) = 2 × 5 = 10.
    f.sav().exec("UPDATE Squadre_7 SET Posizione = 2, Vinte = 3, VinteF = 2 WHERE Id = 3");
    f.partita("2007-08-25", "FRIE", 3, 4, 60, 70);  // before the season began
    // Per-game VAL picks the MVP: player 2 has 50 / 4 = 12.5 and player 3 has 40 / 3 = 13.3.
    Statistiche(f, 2, {{"PG", 4}, {"VAL", 50}});
    Statistiche(f, 3, {{"PG", 3}, {"VAL", 40}});
    // Two league titles go to index 0 and the Supercup to index 2; the CB row belongs to club 4
    // and adds nothing to club 3.
    albo("A", "2006", 3);
    albo("A", "2007", 3);
    albo("SUP", "2002", 3);
    albo("CB", "2003", 4);

    const RiepilogoSquadra r = CaricaRiepilogoSquadra(3);
    EXPECT_TRUE(r.Esiste);
    EXPECT_EQ(r.Nome, "Aquile");
    EXPECT_EQ(r.Citta, "Bologna");
    EXPECT_EQ(r.Coach, "Allenatore 3");
    EXPECT_EQ(r.Bandiera, "GRAPHICS\\FLAGS\\ITA.ICO");
    EXPECT_EQ(r.Maglia, "GRAPHICS\\JERSEY\\BLU.ICO");
    EXPECT_EQ(r.LogoSerie, "Graphics\\Competizioni\\Comp_A1.gif");
    EXPECT_EQ(r.Serie, "Serie A");
    EXPECT_EQ(r.Posizione, "2 Posizione (10 punti) - Forza Pos. 1");
    // Since 1 September of the newest title's year (2007): the friendly and the
    // two league games of the autumn, whatever the competition; not August's friendly.
    EXPECT_EQ(r.Record, "2 Vinte, 1 Perse");
    EXPECT_EQ(r.Mvp, "Giocatore 3 (13,3 Val)");  // 40/3 above 50/4
    EXPECT_EQ(r.Trofei, (std::array<int, 7>{2, 0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(r.TitoloPrecedenti, "Precedenti con Aquile Bologna");
    EXPECT_EQ(r.PrecCasa, "0 Vinte, 0 Perse");  // the user's own club
    EXPECT_EQ(r.PrecFuori, "0 Vinte, 0 Perse");

    const RiepilogoSquadra d = CaricaRiepilogoSquadra(4);
    EXPECT_EQ(d.PrecCasa, "1 Vinte, 0 Perse");   // 75-72 at home
    EXPECT_EQ(d.PrecFuori, "1 Vinte, 1 Perse");  // the friendly in August and 70-80 in October
    // Club 4 still gets a place line: place and points 0, strength place 2 behind club 3.
    EXPECT_EQ(d.Posizione, "0 Posizione (0 punti) - Forza Pos. 2");
    EXPECT_EQ(d.Mvp, "");  // nobody has played

    // A national team, a foreign club, a club outside the series.
    const RiepilogoSquadra naz = CaricaRiepilogoSquadra(901);
    // A national team gets the fixed selection label, the FIBA logo and no position line.
    EXPECT_EQ(naz.Serie, "Selezione Nazionale");
    EXPECT_EQ(naz.Posizione, "");
    EXPECT_EQ(naz.LogoSerie, "Graphics\\Competizioni\\Comp_FIBA.gif");
    // Player 16 has both a league row and a cup row, so the expected MVP text shows which one the
    // foreign club's card reads.
    Statistiche(f, 16, {{"PG", 20}, {"VAL", 400}});
    Statistiche(f, 16, {{"PG", 2}, {"VAL", 30}}, TabGiocatoriCoppe);
    EXPECT_EQ(CaricaRiepilogoSquadra(601).Mvp, "");  // not entered in a cup this season
    f.inserisci(f.tab(TabCoppe), {{"Id", 601}, {"Compet", "EUR"}});
    const RiepilogoSquadra estero = CaricaRiepilogoSquadra(601);
    // 15,0 is 30 / 2 from the cup row alone; the league row's 400 / 20 would give 20,0.
    EXPECT_EQ(estero.Mvp, "Giocatore 16 (15,0 Val)");
    EXPECT_EQ(estero.Posizione, "");
    EXPECT_EQ(estero.LogoSerie, "Graphics\\Competizioni\\Comp_EU.gif");
    // Club 591 has no competition logo, yet it is still ranked by strength, first.
    const RiepilogoSquadra dalt = CaricaRiepilogoSquadra(591);
    EXPECT_EQ(dalt.LogoSerie, "");
    EXPECT_EQ(dalt.Posizione, "0 Posizione (0 punti) - Forza Pos. 1");
}

TEST_F(SchedaSquadraTest, IdsWithoutAClubRowOpenWithEmptyFields) {
    // Squad 997 has no club row but gets one player with 20 points in one game, so its roster has
    // something to show.
    f.giocatore(50, 997, "C", 800, {{"Posiz", 1}, {"PG", 1}, {"PT", 20}});
    // The three ids cover a squad with a player, the pool and an id with nothing at all; each must
    // load without throwing.
    for (int id : {999, 997, 4242}) {
        SchedaSquadra s;
        ASSERT_NO_THROW(s = CaricaSchedaSquadra(id)) << id;
        EXPECT_EQ(s.Rosa.Prossima, "Nessuna gara in programma!");
    }
    const SchedaSquadra stelle = CaricaSchedaSquadra(997);
    // Without a club row the summary's Esiste is false and its texts stay empty, while the roster
    // is still read by squad id.
    EXPECT_FALSE(stelle.Riepilogo.Esiste);
    EXPECT_EQ(stelle.Riepilogo.Nome, "");
    EXPECT_EQ(stelle.Riepilogo.Serie, "");
    ASSERT_EQ(stelle.Rosa.Righe.size(), 1u);
    EXPECT_EQ(stelle.Rosa.Righe[0].Pts, "20,0");
    // The pool's code has no competition row: an empty series line.
    EXPECT_EQ(CaricaSchedaSquadra(999).Riepilogo.Serie, "");
    EXPECT_EQ(CaricaSchedaSquadra(999).Rosa.Righe.size(), 1u);
}

TEST_F(SchedaSquadraTest, EveryPlayerWithHisOwnFiguresInLineUpOrder) {
    f.squadra(40, "Venti", "Roma", "A2");
    // Players 401 to 420 get strength 700 + i, i games, 10 × i points and age 20 + i % 10; slot 21
    // - i puts 404 in slot 17 and 420 in slot 1.
    for (int i = 1; i <= 20; ++i)  // line-up slots 20, 19, ..., with three players sharing slot 0
        f.giocatore(400 + i, 40, "AP", 700 + i, {{"Posiz", i <= 3 ? 0 : 21 - i}, {"PG", i}, {"PT", 10 * i}, {"Eta", 20 + i % 10}});
    const RosaSquadra r = CaricaRosaSquadra(40);
    ASSERT_EQ(r.Righe.size(), 20u);
    // The order is slot ascending, ties by id: 401, 402 and 403 share slot 0, then 420 (slot 1)
    // down to 404 (slot 17).
    std::vector<int> attesi{401, 402, 403};
    for (int i = 20; i >= 4; --i) attesi.push_back(400 + i);
    for (size_t k = 0; k < 20; ++k) {
        const RigaRosa& x = r.Righe[k];
        const int id = attesi[k];
        EXPECT_EQ(x.Id, id);
        EXPECT_EQ(x.Nome, QStringLiteral("Giocatore %1 (%2)").arg(id).arg(20 + (id - 400) % 10));
        EXPECT_EQ(x.PG, QString::number(id - 400));
        EXPECT_EQ(x.Pts, "10,0");
        // The bar grows four units per strength point above 700, so player 401 gets 4 and player
        // 420 gets 80.
        EXPECT_EQ(x.LarghezzaForza, 4 * (id - 400));
    }
    // The total games are the most any player has played (20), not the sum of 210.
    EXPECT_EQ(r.Totali.PG, "20");
    EXPECT_EQ(r.Totali.Pts, "105,0");  // 2100 points over the club's 20 games
}

TEST_F(SchedaSquadraTest, RosterAddsTheCupToTheLeagueAndTotalsOverTheMostGames) {
    f.sav().exec("UPDATE Giocatori_7 SET Nascita = 'USA', spec = 'R3', DATAINF = '2007-11-30' WHERE Id = 1");
    // Player 1's cup row is added to his league row: 20 + 4 = 24 games and 300 + 60 points.
    Statistiche(
        f, 1, {{"PG", 20}, {"PT", 300}, {"RI", 100}, {"S2", 5}, {"T2", 10}, {"S3", 0}, {"T3", 0}, {"TLS", 7}, {"TLT", 13}, {"MINU", 500}});
    Statistiche(f, 1, {{"PG", 4}, {"PT", 60}, {"RI", 20}, {"S2", 2}, {"T2", 4}, {"MINU", 100}}, TabGiocatoriCoppe);
    Statistiche(f, 2, {{"PG", 10}, {"PT", 100}, {"S2", 10}, {"T2", 20}, {"S3", 3}, {"T3", 9}});
    const RosaSquadra r = CaricaRosaSquadra(3);
    ASSERT_EQ(r.Righe.size(), 6u);
    const RigaRosa& a = r.Righe[0];
    EXPECT_EQ(a.PG, "24");
    EXPECT_EQ(a.Pts, "15,0");  // (300 + 60) / 24
    // Rebounds (100 + 20) / 24 = 5,0; free throws 7 / 13 = 53.8% shown rounded as 54%; minutes
    // (500 + 100) / 24 = 25,0.
    EXPECT_EQ(a.RI, "5,0");
    EXPECT_EQ(a.T2, "50%");  // 7 of 14
    EXPECT_EQ(a.T3, "");     // no attempt
    EXPECT_EQ(a.TL, "54%");  // 7 of 13
    EXPECT_EQ(a.MIN, "25,0");
    EXPECT_EQ(a.Nascita, "USA");
    EXPECT_EQ(a.Spec, "R3");
    EXPECT_EQ(a.Infortunio, "Infortunato fino al 30/11/2007");
    EXPECT_EQ(a.LarghezzaForza, 480);
    EXPECT_EQ(r.Righe[5].PG, "");  // no games: empty cells, still his row
    EXPECT_EQ(r.Righe[5].Pts, "");
    EXPECT_EQ(r.Righe[5].Infortunio, "");
    EXPECT_EQ(r.Righe[5].LarghezzaForza, 0);  // strength 700
    EXPECT_EQ(r.Totali.PG, "24");
    // 460 is player 1's 360 plus player 2's 100, over the 24 games of the busiest player.
    EXPECT_EQ(r.Totali.Pts, "19,2");  // 460 / 24
    // 17 = 7 + 10 made of 34 = 14 + 20 attempted; the threes count player 2's 3 of 9 only.
    EXPECT_EQ(r.Totali.T2, "50%");    // 17 of 34
    EXPECT_EQ(r.Totali.T3, "33%");    // only the player with attempts
    EXPECT_EQ(r.Prossima, "21/10/2007: Aquile Bologna-Delfini Napoli (Serie A)");
    // The next game is the same fixture seen from either club, so club 4 gets the identical line.
    EXPECT_EQ(CaricaRosaSquadra(4).Prossima, "21/10/2007: Aquile Bologna-Delfini Napoli (Serie A)");
    // A club without games: "0" games and nothing else.
    const RosaSquadra l = CaricaRosaSquadra(443);
    // A club with no games shows "0" for games and leaves every average empty.
    EXPECT_EQ(l.Totali.PG, "0");
    EXPECT_EQ(l.Totali.Pts, "");
    EXPECT_EQ(l.Totali.T2, "");
}

TEST_F(SchedaSquadraTest, HistoryRowsByArchiveRecord) {
    // One game dated May 2025 makes 2025 the season in play, which is why the history stops at
    // 2024.
    f.partita("2025-05-01", "A", 3, 4);  // the season being played closes in 2025
    struct Riga {
        int anno;
        const char* comp;
        const char* piaz;
    };
    // A year can hold several archive rows: the league line plus OFF (play-off), OUT (play-out),
    // EU or UL (European) or ND; 2016 has none.
    const Riga archivio[] = {{2008, "A", "17"},    {2009, "A2", "1"},    {2010, "A2", "15"},    {2011, "B2A", "1"},  {2012, "A", "1"},
                             {2012, "OFF", "WIN"}, {2013, "A2", "3"},    {2013, "OFF", "A2SP"}, {2014, "B1A", "2"},  {2014, "OUT", "R"},
                             {2015, "ND", "ND"},   {2015, "EU", "EU2D"}, {2017, "A", "5"},      {2017, "UL", "WIN"}, {2018, "A", "16"},
                             {2019, "B1B", "1"},   {2019, "OFF", "WIN"}, {2020, "B2C", "9"},    {2020, "OUT", "S"},  {2021, "A", "4"},
                             {2021, "OFF", "FP"},  {2021, "EU", "EUQU"}, {2022, "C1A", "3"},    {2023, "A2", "14"},  {2024, "A", "2"}};
    for (const Riga& r : archivio) storico(3, r.anno, r.comp, r.piaz);
    // The Italian cup of 2012 goes to trophy index 1 of the 2012 line.
    albo("CI", "2012", 3);
    albo("SUP", "2011", 3);  // played in October 2011: the season closing in 2012
    albo("CB", "2014", 3);   // stored under the year of the season it opened
    albo("SUP", "2013", 4);  // another club's
    albo("F4", "2023", 3);

    const StoriaSquadra s = CaricaStoriaSquadra(3);
    ASSERT_EQ(s.Righe.size(), 17u);  // 2008 … 2024; the season being played is not listed
    // Green is read from the context at run time and red is a fixed constant, so the expected
    // styles follow the context's current colour.
    const unsigned verde = ctx().ColoreEvidenza, rosso = ColoreRetrocessione;
    struct Atteso {
        int anno;
        const char* serie;
        const char* pos;
        const char* post;
        StileStoria stilePost;
        const char* fiba;
        std::vector<int> trofei;
    };
    // The placing alone decides the post text: 17 in A and 15 in A2 give relegation while 16 in A
    // and 14 in A2 give none, and first in B2 gives no promotion line; OFF, OUT, EU and UL codes
    // map to their play-off, play-out and European texts.
    const Atteso attesi[] = {
        {2008, "Serie A", "17", "Retrocessione", {true, rosso}, "", {}},
        {2009, "Serie A2", "1", "Promozione", {true, verde}, "", {}},
        {2010, "Serie A2", "15", "Retrocessione", {true, rosso}, "", {}},
        {2011, "Serie B2 Gir. A", "1", "", {}, "", {}},
        {2012, "Serie A", "1", "Campione d'Italia", {true, verde}, "", {0, 1, 2}},
        {2013, "Serie A2", "3", "Playoff - Semifinale", {}, "", {}},
        {2014, "Serie B1 Gir. A", "2", "Playout - Retrocessione", {true, rosso}, "", {4}},
        {2015, "n.d.", "", "", {}, "Coppa dei Club Europei - Top 16", {}},
        {2016, "n.d.", "", "", {}, "", {}},
        {2017, "Serie A", "5", "", {}, "Trofeo Continentale - Vincitrice", {6}},
        {2018, "Serie A", "16", "", {}, "", {}},
        {2019, "Serie B1 Gir. B", "1", "Playoff - Promozione", {true, verde}, "", {}},
        {2020, "Serie B2 Gir. C", "9", "Playout - Salvezza", {}, "", {}},
        {2021, "Serie A", "4", "Playoff - Finale", {}, "Coppa dei Club Europei - Quarti di finale", {}},
        {2022, "Serie C1 Gir. A", "3", "", {}, "", {}},
        {2023, "Serie A2", "14", "", {}, "", {3}},
        {2024, "Serie A", "2", "", {}, "", {}},
    };
    for (size_t k = 0; k < s.Righe.size(); ++k) {
        const RigaStoria& r = s.Righe[k];
        const Atteso& a = attesi[k];
        SCOPED_TRACE(a.anno);
        EXPECT_EQ(r.Anno, a.anno);
        EXPECT_EQ(r.Serie, a.serie);
        EXPECT_EQ(r.Pos, a.pos);
        EXPECT_EQ(r.Post, a.post);
        EXPECT_EQ(r.StilePost, a.stilePost);
        EXPECT_EQ(r.Fiba, a.fiba);
        for (size_t t = 0; t < 7; ++t)
            EXPECT_EQ(!r.Trofei[t].isEmpty(), std::find(a.trofei.begin(), a.trofei.end(), static_cast<int>(t)) != a.trofei.end()) << t;
    }
    // The series column of 2008 and the FIBA column of 2015 have a first field of true and colour
    // 0; the FIBA column of the 2017 winner is green.
    EXPECT_EQ(s.Righe[0].StileSerie, (StileStoria{true, 0}));
    EXPECT_EQ(s.Righe[9].StileFiba, (StileStoria{true, verde}));
    EXPECT_EQ(s.Righe[7].StileFiba, (StileStoria{true, 0}));
}

TEST_F(SchedaSquadraTest, HistoryOfANationalTeamCountsItsTitles) {
    // Here the season in play closes in 2018, so the years 2008 to 2017 give ten lines, those
    // without an archive row shown as n.d.
    f.partita("2018-05-01", "A", 3, 4);
    storico(901, 2008, "NE", "NE1A");
    storico(901, 2009, "NE", "NE2E");
    storico(901, 2010, "NM", "WIN");
    storico(901, 2012, "NO", "WIN");
    storico(901, 2014, "NM", "NMOT");
    storico(901, 2016, "NO", "WIN");
    const StoriaSquadra s = CaricaStoriaSquadra(901);
    ASSERT_EQ(s.Righe.size(), 10u);
    EXPECT_EQ(s.Righe[0].Fiba, "Europei - Prima Fase");
    EXPECT_EQ(s.Righe[0].Serie, "n.d.");
    EXPECT_EQ(s.Righe[1].Fiba, "Europei - Fase 2");
    EXPECT_EQ(s.Righe[2].Fiba, "Mondiali - Campione");
    EXPECT_EQ(s.Righe[2].StileFiba, (StileStoria{true, ctx().ColoreEvidenza}));
    EXPECT_EQ(s.Righe[2].Trofei[1], "Graphics\\Competizioni\\Blank_Mondiali.gif");
    EXPECT_EQ(s.Righe[4].Trofei[0], "Graphics\\Competizioni\\Blank_Olimpiadi.gif");
    EXPECT_EQ(s.Righe[6].Fiba, "Mondiali - Ottavi di Finale");
    EXPECT_EQ(s.Righe[3].Serie, "n.d.");
    // Only WIN rows count: two Olympics and one World Cup, since the 2014 World Cup row is NMOT
    // and the European rows are not WIN.
    EXPECT_EQ(s.WinOlim, 2);
    EXPECT_EQ(s.WinMond, 1);
    EXPECT_EQ(s.WinEuro, 0);
    // During the first season nothing is listed.
    f.sav().exec("DELETE FROM Calendario_7 WHERE Data >= '2008-01-01'");
    EXPECT_TRUE(CaricaStoriaSquadra(901).Righe.empty());
}

TEST_F(SchedaSquadraTest, TransfersNineInNineOutNewestFirst) {
    f.sav().exec("UPDATE Giocatori_7 SET Nascita = 'SEN', Stato = 'ITA' WHERE Id = 2");
    // Twelve purchases by club 3 in 2008 at 100 × m; only the nine newest are kept, so December to
    // April, and the fee of 1200 is shown as 1.200.000€.
    for (int m = 1; m <= 12; ++m)
        f.inserisci(f.tab(TabTrasferimenti), {{"Data", QStringLiteral("2008-%1-01").arg(m, 2, 10, QLatin1Char('0'))},
                                              {"Gioc", m},
                                              {"Da", 4},
                                              {"A", 3},
                                              {"Cifra", 100.0 * m}});
    // Player 2's January arrival is older than April, so it falls outside club 3's nine purchases
    // but is club 601's only sale.
    f.inserisci(f.tab(TabTrasferimenti), {{"Data", "2008-01-01"}, {"Gioc", 2}, {"Da", 601}, {"A", 3}, {"Cifra", 1500.0}});
    // Three sales in autumn 2007: a release to 999 with fee 0, one to club 21 and one of a player
    // id with no player row.
    f.inserisci(f.tab(TabTrasferimenti), {{"Data", "2007-10-01"}, {"Gioc", 4}, {"Da", 3}, {"A", 999}, {"Cifra", 0.0}});
    f.inserisci(f.tab(TabTrasferimenti), {{"Data", "2007-09-01"}, {"Gioc", 5}, {"Da", 3}, {"A", 21}, {"Cifra", 250.0}});
    f.inserisci(f.tab(TabTrasferimenti), {{"Data", "2007-11-01"}, {"Gioc", 777}, {"Da", 3}, {"A", 995}, {"Cifra", 0.0}});
    // Eight sales of 2006 bring club 3 to eleven; the nine newest end at March 2006, dropping
    // January and February.
    for (int m = 1; m <= 8; ++m)
        f.inserisci(f.tab(TabTrasferimenti), {{"Data", QStringLiteral("2006-%1-01").arg(m, 2, 10, QLatin1Char('0'))},
                                              {"Gioc", 20 + m},
                                              {"Da", 3},
                                              {"A", 4},
                                              {"Cifra", 10.0}});
    const TrasferimentiSquadra t = CaricaTrasferimentiSquadra(3);
    ASSERT_EQ(t.Acquisti.size(), 9u);
    EXPECT_EQ(t.Acquisti[0].Mese, "12/2008");
    EXPECT_EQ(t.Acquisti[0].Nome, "Giocatore 12");
    EXPECT_EQ(t.Acquisti[0].Squadra, "Delfini Napoli");
    EXPECT_EQ(t.Acquisti[0].BandieraSquadra, "GRAPHICS\\FLAGS\\ITA.ICO");
    EXPECT_EQ(t.Acquisti[0].Importo, "1.200.000€");
    EXPECT_EQ(t.Acquisti[8].Mese, "04/2008");
    ASSERT_EQ(t.Cessioni.size(), 9u);
    EXPECT_EQ(t.Cessioni[8].Mese, "03/2006");
    EXPECT_EQ(t.Cessioni[0].Mese, "11/2007");
    EXPECT_EQ(t.Cessioni[0].Nome, "");  // a player without a row
    EXPECT_EQ(t.Cessioni[0].Stato, "");
    EXPECT_EQ(t.Cessioni[1].Mese, "10/2007");  // a release: no club flag, no fee
    EXPECT_EQ(t.Cessioni[1].BandieraSquadra, "");
    EXPECT_EQ(t.Cessioni[1].Importo, "0€");
    EXPECT_EQ(t.Cessioni[2].Squadra, "Falchi Pavia");
    // The Greek club's arrival of January, with the player's two flags.
    const TrasferimentiSquadra d = CaricaTrasferimentiSquadra(601);
    ASSERT_EQ(d.Cessioni.size(), 1u);
    EXPECT_EQ(d.Cessioni[0].Mese, "01/2008");
    EXPECT_EQ(d.Cessioni[0].Importo, "1.500.000€");
    // These are the values written for player 2 at the start of this test: state ITA, birth SEN.
    EXPECT_EQ(d.Cessioni[0].Stato, "ITA");
    EXPECT_EQ(d.Cessioni[0].Nascita, "SEN");
    // Club 443 has no transfer rows, so both lists stay empty.
    EXPECT_TRUE(CaricaTrasferimentiSquadra(443).Acquisti.empty());
}

}  // namespace
