// The statistics leaders on the small career: the qualifier, the order of the
// rankings and their figures, the stints a player closed this season, the
// European cups, the clubs' figures and the national tournament.
#include "stats/ClassificheMigliori.h"
#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "stats/AiutoStatistiche.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::Archivio;
using corvana::test::FixtureCarriera;
using corvana::test::Statistiche;

namespace {

class Migliori : public ::testing::Test {
protected:
    FixtureCarriera f;
    std::vector<int> ids(const ClassificaMigliori& c) {
        std::vector<int> r;
        for (const RigaMigliori& x : c.Righe) r.push_back(x.Id);
        return r;
    }
};

constexpr int kPunti = 3, kDue = 0;

TEST(MiglioriQualificatore, HalfTheMostGamesRoundedToEven) {
    const std::pair<int, int> casi[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 2}, {7, 4}, {30, 15}};
    for (const auto& [massimo, n] : casi) EXPECT_EQ(QualificatoreMigliori(massimo), n) << massimo;
}

TEST_F(Migliori, TheQualifierAdmitsPlayersWithMoreGamesAndShotsThanItAsks) {
    // max games, the qualifier: a player with N games is left out, one with N + 1 ranked;
    // shots need more than 2N attempts.
    const std::pair<int, int> casi[] = {{0, 0}, {1, 0}, {2, 1}, {5, 2}, {7, 4}, {30, 15}};
    for (const auto& [massimo, n] : casi) {
        SCOPED_TRACE(massimo);
        Statistiche(f, 1, {{"PG", massimo}, {"PT", 10 * massimo}, {"S2", massimo}, {"T2", 2 * n + 1}});
        Statistiche(f, 2, {{"PG", n}, {"PT", 10 * n}, {"S2", 1}, {"T2", 2 * n + 1}});
        Statistiche(f, 7, {{"PG", std::min(n + 1, massimo)}, {"PT", 5}, {"S2", 1}, {"T2", 2 * n}});
        const ClassificaMigliori punti = ClassificaGiocatori("A", kPunti);
        EXPECT_EQ(punti.Qualificatore, n);
        std::vector<int> attesi;
        if (massimo > n) attesi = {1, 7};
        EXPECT_EQ(ids(punti), attesi);
        // 2N attempts are not enough, 2N + 1 are; nobody ranks before a game is played.
        EXPECT_EQ(ids(ClassificaGiocatori("A", kDue)), massimo > n ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST_F(Migliori, RatiosRankAsRealNumbersAndEqualRatiosByMadeShots) {
    Statistiche(f, 1, {{"PG", 1}, {"S2", 3}, {"T2", 4}});
    Statistiche(f, 2, {{"PG", 1}, {"S2", 7}, {"T2", 9}});
    Statistiche(f, 7, {{"PG", 1}, {"S2", 6}, {"T2", 8}});
    const ClassificaMigliori c = ClassificaGiocatori("A", kDue);
    ASSERT_EQ(ids(c), (std::vector<int>{2, 7, 1}));  // 77.8% above 75%; 6/8 above 3/4
    EXPECT_EQ(c.Righe[0].TestoUno, "7");
    EXPECT_EQ(c.Righe[0].TestoDue, "9");
    EXPECT_EQ(c.Righe[0].TestoTre, "77,8");
    EXPECT_EQ(c.Righe[0].Nome, "Giocatore 2");
    EXPECT_EQ(c.Righe[0].NomeSquadra, "Aquile Bologna");
    EXPECT_EQ(c.Righe[0].Logo, "L003.gif");
    EXPECT_EQ(c.Righe[1].NomeSquadra, "Delfini Napoli");

    Statistiche(f, 11, {{"PG", 12}, {"PT", 95}});
    Statistiche(f, 12, {{"PG", 12}, {"PT", 100}});
    Statistiche(f, 13, {{"PG", 6}, {"PT", 90}});  // 15 a game, but not more games than the qualifier (6)
    const ClassificaMigliori a2 = ClassificaGiocatori("A2", kPunti);
    ASSERT_EQ(ids(a2), (std::vector<int>{12, 11}));
    EXPECT_EQ(a2.Righe[1].TestoUno, "95");
    EXPECT_EQ(a2.Righe[1].TestoDue, "12");
    EXPECT_EQ(a2.Righe[1].TestoTre, "7,9");
    // "A" is exactly Serie A: nobody of A2 there.
    for (int id : ids(ClassificaGiocatori("A", kPunti))) EXPECT_LT(id, 11);
    // Fouls too rank the most first.
    Statistiche(f, 11, {{"F", 30}});
    Statistiche(f, 12, {{"F", 24}});
    EXPECT_EQ(ids(ClassificaGiocatori("A2", 5)), (std::vector<int>{11, 12}));
}

TEST_F(Migliori, SecondFlagOnlyForADifferentRecordedBirthCountry) {
    f.sav().exec("UPDATE Giocatori_7 SET Nascita = 'USA' WHERE Id = 1");
    f.sav().exec("UPDATE Giocatori_7 SET Nascita = NULL WHERE Id = 2");
    for (int id : {1, 2, 3}) Statistiche(f, id, {{"PG", 1}, {"PT", 10 * id}});
    const ClassificaMigliori c = ClassificaGiocatori("A", kPunti);
    ASSERT_EQ(ids(c), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(c.Righe[2].Nascita, "USA");
    EXPECT_EQ(c.Righe[1].Nascita, "");
    EXPECT_EQ(c.Righe[0].Stato, "USA");  // player 3 is American-born American: one flag
    EXPECT_EQ(c.Righe[0].Nascita, "");
}

TEST_F(Migliori, StintsClosedThisSeasonInTheSameLeagueAddUp) {
    // The calendar's last date is in 2007: this season's archive rows carry 2007.
    Statistiche(f, 7, {{"PG", 5}, {"PT", 50}});
    Archivio(f, 7, "A", 2007, 3, 1, {{"PG", 5}, {"PT", 100}});     // moved from club 3 to club 4 in the winter
    Archivio(f, 7, "A_@", 2007, 4, 2, {{"PG", 10}, {"PT", 999}});  // a season-end copy: never added
    Archivio(f, 7, "A", 2006, 3, 0, {{"PG", 30}, {"PT", 900}});    // another season: not added
    Statistiche(f, 11, {{"PG", 4}, {"PT", 40}});
    Archivio(f, 11, "A", 2007, 3, 1, {{"PG", 6}, {"PT", 120}});  // from A to A2
    Statistiche(f, 1, {{"PG", 6}, {"PT", 60}});

    const ClassificaMigliori a = ClassificaGiocatori("A", kPunti);
    ASSERT_EQ(ids(a), (std::vector<int>{7, 1}));  // max live games 6: qualifier 3
    EXPECT_EQ(a.Righe[0].TestoUno, "150");
    EXPECT_EQ(a.Righe[0].TestoDue, "10");
    EXPECT_EQ(a.Righe[0].TestoTre, "15,0");
    EXPECT_EQ(a.Righe[0].NomeSquadra, "Delfini Napoli");

    const ClassificaMigliori a2 = ClassificaGiocatori("A2", kPunti);
    ASSERT_EQ(ids(a2), std::vector<int>{11});
    EXPECT_EQ(a2.Righe[0].TestoUno, "40");  // his A2 figures only
    EXPECT_EQ(a2.Righe[0].TestoDue, "4");

    // Clubs: the stint counts for the club he plays for now.
    const ClassificaMigliori squadre = ClassificaSquadre("A", kPunti);
    ASSERT_EQ(ids(squadre), (std::vector<int>{4, 3}));
    EXPECT_EQ(squadre.Righe[0].TestoUno, "150");
    EXPECT_EQ(squadre.Righe[0].TestoDue, "10");
}

TEST_F(Migliori, ACupRanksOnlyThePlayersOfItsEntrants) {
    f.inserisci(f.tab(TabCoppe), {{"Id", 601}, {"Compet", "EUR"}});
    f.inserisci(f.tab(TabCoppe), {{"Id", 4}, {"Compet", "ULE"}});
    Statistiche(f, 16, {{"PG", 4}, {"PT", 80}, {"S2", 7}, {"T2", 9}}, TabGiocatoriCoppe);
    Statistiche(f, 17, {{"PG", 2}, {"PT", 10}}, TabGiocatoriCoppe);  // not more than the qualifier (2)
    Statistiche(f, 7, {{"PG", 3}, {"PT", 45}}, TabGiocatoriCoppe);
    Statistiche(f, 1, {{"PG", 6}, {"PT", 300}}, TabGiocatoriCoppe);  // his club is not entered
    Statistiche(f, 16, {{"PG", 20}, {"PT", 900}});                   // league figures do not count
    Archivio(f, 16, "COP", 2007, 4, 1, {{"PG", 9}, {"PT", 500}});    // cup stints do not say which cup

    const ClassificaMigliori eur = ClassificaGiocatori("EUR", kPunti);
    ASSERT_EQ(ids(eur), std::vector<int>{16});
    EXPECT_EQ(eur.Righe[0].TestoUno, "80");
    EXPECT_EQ(eur.Righe[0].TestoTre, "20,0");
    EXPECT_EQ(eur.Righe[0].NomeSquadra, "Titani Atene");
    EXPECT_EQ(ids(ClassificaGiocatori("ULE", kPunti)), std::vector<int>{7});
    EXPECT_EQ(ids(ClassificaSquadre("EUR", kPunti)), std::vector<int>{601});
    EXPECT_EQ(ids(ClassificaSquadre("EUR", kDue)), std::vector<int>{601});
    EXPECT_EQ(ClassificaSquadre("EUR", kDue).Righe[0].TestoTre, "77,8");
}

TEST_F(Migliori, ClubFiguresSumTheirPlayersOverTheMostGames) {
    const int pg[] = {10, 12, 12, 8, 3};
    const int pt[] = {200, 250, 230, 170, 100};  // 950
    const int s2[] = {100, 90, 80, 72, 70};      // 412
    const int t2[] = {200, 180, 160, 140, 120};  // 800
    for (int i = 0; i < 5; ++i) Statistiche(f, i + 1, {{"PG", pg[i]}, {"PT", pt[i]}, {"S2", s2[i]}, {"T2", t2[i]}, {"F", 10 * pg[i]}});
    Statistiche(f, 7, {{"PG", 12}, {"PT", 600}, {"S2", 40}, {"T2", 100}, {"F", 300}});
    Statistiche(f, 8, {{"PG", 0}, {"PT", 0}});

    const ClassificaMigliori punti = ClassificaSquadre("A", kPunti);
    ASSERT_EQ(ids(punti), (std::vector<int>{3, 4}));
    EXPECT_EQ(punti.Righe[0].TestoUno, "950");
    EXPECT_EQ(punti.Righe[0].TestoDue, "12");
    EXPECT_EQ(punti.Righe[0].TestoTre, "79,2");
    EXPECT_EQ(punti.Righe[0].Nome, "Aquile Bologna");
    EXPECT_EQ(punti.Righe[0].Stato, "ITA");
    const ClassificaMigliori tiri = ClassificaSquadre("A", kDue);
    ASSERT_EQ(ids(tiri), (std::vector<int>{3, 4}));
    EXPECT_EQ(tiri.Righe[0].TestoUno, "412");
    EXPECT_EQ(tiri.Righe[0].TestoDue, "800");
    EXPECT_EQ(tiri.Righe[0].TestoTre, "51,5");
    // Fouls: the most per game first (450/12 = 37.5 against 300/12 = 25).
    EXPECT_EQ(ids(ClassificaSquadre("A", 5)), (std::vector<int>{3, 4}));
    // Before any game nobody is listed; a code of no competition ranks nothing.
    EXPECT_TRUE(ClassificaSquadre("C1A", kPunti).Righe.empty());
    EXPECT_TRUE(ClassificaSquadre("DALT", kPunti).Righe.empty());
    EXPECT_TRUE(ClassificaGiocatori("XYZ", kPunti).Righe.empty());
}

TEST_F(Migliori, NationalModeRanksOnlyTheTournamentsPlayers) {
    ctx().ModalitaNazionale = true;
    f.squadra(902, "Stati Uniti", "", "NAZ_WO_HI", {{"Stato", "USA"}});
    f.squadra(903, "Spagna", "", "NAZ_EU_HI", {{"Stato", "ESP"}});
    f.sav().exec("UPDATE Giocatori_7 SET Squadra = 901 WHERE Id IN (1, 2)");
    f.sav().exec("UPDATE Giocatori_7 SET Squadra = 902 WHERE Id IN (3, 5)");
    f.sav().exec("UPDATE Giocatori_7 SET Squadra = 903 WHERE Id = 6");
    f.partita("2006-07-01", "NM1A", 903, 901, 80, 70);  // an earlier tournament
    f.partita("2008-07-01", "NE1A", 901, 902, 90, 80);
    f.partita("2008-07-03", "NE1A", 902, 901);
    EXPECT_EQ(TitoloMigliori("NAZ"), "Campionato Europeo - ");
    const std::pair<int, int> partite[] = {{1, 1}, {2, 1}, {3, 0}, {5, 2}, {6, 9}, {7, 9}};  // id, games
    for (const auto& [id, pg] : partite) Statistiche(f, id, {{"PG", pg}, {"PT", 10 * id}});
    // Spain's and the clubs' players are not in the tournament; the qualifier
    // comes from the tournament's players (2 games: 1).
    const ClassificaMigliori c = ClassificaGiocatori("NAZ", kPunti);
    EXPECT_EQ(c.Qualificatore, 1);
    EXPECT_EQ(ids(c), std::vector<int>{5});
    Statistiche(f, 2, {{"PG", 2}});
    EXPECT_EQ(ids(ClassificaGiocatori("NAZ", kPunti)), (std::vector<int>{5, 2}));
    EXPECT_EQ(ids(ClassificaSquadre("NAZ", kPunti)), (std::vector<int>{902, 901}));
    // With the tournament played out the prefix is left empty.
    f.sav().exec("UPDATE Calendario_7 SET PF = 70, PS = 60 WHERE Serie = 'NE1A'");
    EXPECT_EQ(TitoloMigliori("NAZ"), "");
}

TEST_F(Migliori, TitlePrefixesNameTheCompetitions) {
    const std::pair<const char*, const char*> casi[] = {{"A", "Serie A - "},
                                                        {"A2", "Serie A2 - "},
                                                        {"B1B", "Serie B1 Girone B - "},
                                                        {"B2C", "Serie B2 Girone C - "},
                                                        {"C1H", "Serie C1 Girone H - "},
                                                        {"EUR", "Coppa dei Club Europei - "},
                                                        {"ULE", "Trofeo Continentale - "}};
    for (const auto& [serie, titolo] : casi) EXPECT_EQ(TitoloMigliori(serie), titolo) << serie;
    EXPECT_EQ(QString::fromUtf8(CategorieMigliori()[3].Didascalia), "Punti Realizzati");
    EXPECT_EQ(QString::fromLatin1(CategorieMigliori()[8].Intestazioni[2]), "Rpg");
}

TEST_F(Migliori, AFailedBuildIsReportedNotRankedFromAnOldTable) {
    Statistiche(f, 16, {{"PG", 4}, {"PT", 80}}, TabGiocatoriCoppe);
    f.inserisci(f.tab(TabCoppe), {{"Id", 601}, {"Compet", "EUR"}});
    ASSERT_EQ(ClassificaGiocatori("EUR", kPunti).Righe.size(), 1u);
    f.sav().exec("ALTER TABLE Giocatori_Coppe_7 RENAME TO Altro");
    EXPECT_THROW(ClassificaGiocatori("EUR", kPunti), ErroreDb);
    EXPECT_THROW(ClassificaSquadre("EUR", kPunti), ErroreDb);
}

}  // namespace
