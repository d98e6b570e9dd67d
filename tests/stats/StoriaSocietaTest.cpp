// The club history page on the small career: the coach's seasons and rating,
// the won-lost record, the club records and runs, the board's verdict.
#include "stats/StoriaSocieta.h"
#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "stats/AiutoStatistiche.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::Archivio;
using corvana::test::FixtureCarriera;
using corvana::test::Statistiche;

namespace {

class StoriaSocietaTest : public ::testing::Test {
protected:
    FixtureCarriera f;
    void albo(const QString& serie, int anno, int id, int player) {
        f.inserisci(f.tab(TabAlbo), {{"Serie", serie}, {"Anno", QString::number(anno)}, {"Id", id}, {"Player", player}});
    }
    // A coached season: league row, play-off row, European row.
    void stagione(int anno, const QString& lega, int posto, int playoff = 99, int club = 3) {
        albo("X_" + lega, anno, posto, club);
        albo("X_PO", anno, playoff, 0);
        albo("X_CO", anno, 999, 0);
    }
    void storico(int id, int anno, const char* comp, const char* piaz) {
        f.inserisci(f.tab(TabSquadreStorico), {{"Id", id}, {"Anno", anno}, {"Comp", comp}, {"piaz", piaz}});
    }
};

TEST_F(StoriaSocietaTest, TheRatingCountsEveryCoachedSeasonAndTheTitles) {
    // Positions 5, 2 and 1 and one lower-series cup: (15 + 18 + 19 + 1) / 3.
    stagione(2008, "C1A", 5);
    stagione(2009, "B2A", 2);
    stagione(2010, "B1A", 1);
    albo("CB", 2009, 3, 1);
    albo("CB", 2008, 4, 0);  // somebody else's cup
    CarrieraAllenatore c = CaricaCarrieraAllenatore();
    ASSERT_EQ(c.Stagioni.size(), 3u);
    EXPECT_EQ(c.Valutazione, "17.7");
    EXPECT_EQ(c.Trofei[ItaB], 1);
    EXPECT_EQ(c.Stagioni[0].Posizione, "Serie C1, pos 5");
    EXPECT_EQ(c.Stagioni[1].Posizione, "Serie B2, pos 2");
    EXPECT_EQ(c.Stagioni[2].Posizione, "Serie B1, pos 1");
    EXPECT_EQ(c.Stagioni[0].Team, "Aquile Bologna");

    // Twelve seasons: one rating whatever page the table shows.
    for (int a = 2011; a < 2020; ++a) stagione(a, "A", a == 2011 ? 18 : 1);
    c = CaricaCarrieraAllenatore();
    ASSERT_EQ(c.Stagioni.size(), 12u);
    EXPECT_EQ(c.Stagioni.front().Anno, "2008");
    EXPECT_EQ(c.Stagioni.back().Anno, "2019");
    // (15 + 18 + 19 + 2 + 8 × 19 + 1) / 12 = 207 / 12
    EXPECT_EQ(c.Valutazione, "17.3");

    // Titles and their weights: a title alone gives no rating without a season.
    f.sav().exec("DELETE FROM Albo_7");
    albo("SUP", 2008, 3, 1);
    c = CaricaCarrieraAllenatore();
    EXPECT_EQ(c.Trofei[SuperC], 1);
    EXPECT_EQ(c.Valutazione, "n.d.");
    stagione(2008, "A", 10);
    albo("X_CO", 2008, 200, 0);  // the ULEB-level cup won
    albo("NAOL", 2008, 901, 1);
    albo("A", 2008, 3, 1);
    c = CaricaCarrieraAllenatore();
    EXPECT_EQ(c.Trofei[Uleb], 1);
    EXPECT_EQ(c.Trofei[Olimpiadi], 1);
    EXPECT_EQ(c.Trofei[Scud], 1);
    EXPECT_EQ(c.Valutazione, "29.0");  // 10 + 1 + 3 + 11 + 4
}

TEST_F(StoriaSocietaTest, SeasonTextsOfLeagueCupsPlayOffsAndNationalTeams) {
    struct Caso {
        const char* lega;
        int posto;
        int playoff;
        const char* comp;
        const char* piaz;
        const char* posizione;
        const char* testoPlayoff;
        const char* coppe;
    };
    const Caso casi[] = {
        {"A", 18, 99, "EU", "EU1B", "Serie A, pos 18", "Non disputati", "Coppa dei Club Europei - Prima fase"},
        {"A2", 3, 4, "UL", "WIN", "Serie A2, pos 3", "Quarti di Finale", "Trofeo Continentale - Vincitrice"},
        {"B1B", 2, 2, "EU", "EU2E", "Serie B1, pos 2", "Semifinali", "Coppa dei Club Europei - Top 16"},
        {"B2C", 4, 1, "UL", "ULP16", "Serie B2, pos 4", "Finale", "Trofeo Continentale - 16mi di finale"},
        {"C1H", 1, 0, "", "", "Serie C1, pos 1", "Vincitore", "Non disputate"},
        {"A", 2, 7, "EU", "EUQU", "Serie A, pos 2", "", "Coppa dei Club Europei - Quarti di finale"},
    };
    int anno = 2008;
    for (const Caso& c : casi) {
        stagione(anno, c.lega, c.posto, c.playoff);
        if (*c.comp) storico(3, anno, c.comp, c.piaz);
        storico(3, anno, "A", "5");  // the league record is no cup
        ++anno;
    }
    const CarrieraAllenatore r = CaricaCarrieraAllenatore();
    ASSERT_EQ(r.Stagioni.size(), std::size(casi));
    for (size_t k = 0; k < std::size(casi); ++k) {
        EXPECT_EQ(r.Stagioni[k].Posizione, casi[k].posizione) << k;
        EXPECT_EQ(r.Stagioni[k].PlayOff, casi[k].testoPlayoff) << k;
        EXPECT_EQ(r.Stagioni[k].Coppe, casi[k].coppe) << k;
    }
    // A league code without a caption shows no place and counts nothing.
    f.sav().exec("DELETE FROM Albo_7");
    albo("X_AX", 2008, 1, 3);
    albo("X_A", 2009, 10, 3);
    const CarrieraAllenatore s = CaricaCarrieraAllenatore();
    ASSERT_EQ(s.Stagioni.size(), 2u);
    EXPECT_EQ(s.Stagioni[0].Posizione, "");
    EXPECT_EQ(s.Valutazione, "10.0");
}

TEST_F(StoriaSocietaTest, TheNationalColumnNamesTheTournamentThatOpenedTheSeason) {
    // Season 2009 opened with the European championship of September 2008,
    // coached by the user: his games of 2008, the archive row of 2009.
    f.partita("2008-09-05", "NE1A", 901, 4, 80, 70, {{"Vista", 901}});
    f.partita("2009-09-05", "NM1A", 901, 4, 80, 70, {{"Vista", 901}});  // the next summer's: another season
    struct Caso {
        const char* piaz;
        const char* testo;
        bool campione;
    };
    const Caso casi[] = {{"NE1C", "EURO - Fase 1", false},     {"NE2F", "EURO - Fase 2", false}, {"NEQU", "EURO - Quarti", false},
                         {"NESE", "EURO - Semifinali", false}, {"NEFI", "EURO - Finale", false}, {"WIN", "EURO - Campione", true}};
    stagione(2009, "A", 3);
    for (const Caso& c : casi) {
        f.sav().exec("DELETE FROM Squadre_Storico_7");
        storico(901, 2010, "NM", "WIN");  // the tournament after the season
        storico(901, 2009, "NE", c.piaz);
        const StagioneAllenatore s = CaricaCarrieraAllenatore().Stagioni.at(0);
        EXPECT_EQ(s.Nazion, c.testo) << c.piaz;
        EXPECT_EQ(s.Campione, c.campione) << c.piaz;
        EXPECT_EQ(s.Bandiera, "Graphics\\Flags\\ITA.ICO");
    }
    // Coached, no archive row: the flag and an empty text.
    f.sav().exec("DELETE FROM Squadre_Storico_7");
    EXPECT_EQ(CaricaCarrieraAllenatore().Stagioni.at(0).Nazion, "");
    // Not coached: the kind of the September tournament, no flag; a year without one: empty.
    f.sav().exec("DELETE FROM Albo_7");
    f.sav().exec("DELETE FROM Tab_7 WHERE Chiave = 'NAZIO'");
    f.impostazione("NAZIO", "2010", "MOND");
    f.impostazione("NAZIO", "2011", "OLIM");
    stagione(2011, "A", 3);
    stagione(2012, "A", 3);
    stagione(2013, "A", 3);
    const CarrieraAllenatore r = CaricaCarrieraAllenatore();
    EXPECT_EQ(r.Stagioni[0].Nazion, "MOND");
    EXPECT_EQ(r.Stagioni[1].Nazion, "OLIM");
    EXPECT_EQ(r.Stagioni[2].Nazion, "");
    EXPECT_EQ(r.Stagioni[0].Bandiera, "");
}

TEST_F(StoriaSocietaTest, TheRecordLeavesOutFriendliesAndUnplayedGames) {
    // The sample: a friendly won, a home win, an away defeat, two unplayed.
    f.partita("2008-01-10", "CIQ", 4, 3, 70, 80);    // away win
    f.partita("2008-01-20", "A", 3, 21, 60, 61);     // home defeat
    f.partita("2008-01-27", "FRIE", 21, 3, 50, 90);  // friendly: not counted
    const CarrieraAllenatore r = CaricaCarrieraAllenatore();
    EXPECT_EQ(r.RecordCasa, "1V 1P");
    EXPECT_EQ(r.RecordFuori, "1V 1P");
    EXPECT_EQ(r.RecordTot, "2V 2P");
    EXPECT_EQ(r.Stagioni.size(), 0u);
    EXPECT_EQ(r.Valutazione, "n.d.");
}

TEST_F(StoriaSocietaTest, PointsAndAppearancesOfFormerAndCurrentPlayers) {
    Statistiche(f, 1, {{"PT", 300}, {"PG", 20}});
    Statistiche(f, 2, {{"PT", 250}, {"PG", 22}});
    Statistiche(f, 2, {{"PT", 100}, {"PG", 6}}, TabGiocatoriCoppe);  // cup figures add
    // Player 7 (now with club 4) scored 1200 for the user's club years ago.
    Archivio(f, 7, "A_@", 2006, 3, 1, {{"PT", 1200}, {"PG", 25}});
    // Player 1's season with another club adds nothing.
    Archivio(f, 1, "A_@", 2006, 4, 1, {{"PT", 5000}, {"PG", 90}});
    Archivio(f, 2, "A_@", 2006, 3, 1, {{"PT", 10}, {"PG", 30}});
    const RecordSocieta r = CaricaRecordSocieta();
    EXPECT_EQ(r.Punti, "Giocatore 7, 1.200 punti");
    EXPECT_EQ(r.PuntiAtt, "Giocatore 2, 360 punti");
    EXPECT_EQ(r.Presenze, "Giocatore 2, 58 presenze");
    EXPECT_EQ(r.PresenzeAtt, "Giocatore 2, 58 presenze");

    // No current player: the all-time records only.
    f.sav().exec("UPDATE Giocatori_7 SET Squadra = 4 WHERE Squadra = 3");
    const RecordSocieta s = CaricaRecordSocieta();
    EXPECT_EQ(s.Punti, "Giocatore 7, 1.200 punti");
    EXPECT_EQ(s.PuntiAtt, "");
    EXPECT_EQ(s.PresenzeAtt, "");
    // Nobody ever: the whole block stays empty.
    f.sav().exec("DELETE FROM Giocatori_Storico_7");
    f.sav().exec("DELETE FROM Giocatori_Coppe_7");
    const RecordSocieta v = CaricaRecordSocieta();
    EXPECT_EQ(v.Punti, "");
    EXPECT_EQ(v.BestCasa, "");
}

TEST_F(StoriaSocietaTest, ResultsOfPlayedGamesCrowdAndTakings) {
    // Before the first home defeat the worst home result is the narrowest win, never an unplayed 0-0.
    RecordSocieta r = CaricaRecordSocieta();
    EXPECT_EQ(r.BestCasa, "vs. Delfini Napoli 80-70 (07/10/2007)");
    EXPECT_EQ(r.WorstCasa, "vs. Delfini Napoli 80-70 (07/10/2007)");
    EXPECT_EQ(r.HighSpett, "");
    EXPECT_EQ(r.HighIncasso, "");
    f.partita("2007-11-04", "A", 21, 3, 78, 95);      // away win by 17: home points first
    f.partita("2007-11-11", "A", 4, 3, 100, 70);      // away defeat by 30
    f.partita("2007-11-18", "A", 3, 21, 61, 90);      // home defeat by 29
    f.partita("2007-11-25", "FRIE", 3, 21, 150, 40);  // friendlies are no record
    f.impostazione("HI_SP", "12345");
    f.impostazione("HI_IN", "45230");
    r = CaricaRecordSocieta();
    EXPECT_EQ(r.BestCasa, "vs. Delfini Napoli 80-70 (07/10/2007)");
    EXPECT_EQ(r.WorstCasa, "vs. Falchi Pavia 61-90 (18/11/2007)");
    EXPECT_EQ(r.BestFuori, "vs. Falchi Pavia 78-95 (04/11/2007)");
    EXPECT_EQ(r.WorstFuori, "vs. Delfini Napoli 100-70 (11/11/2007)");
    EXPECT_EQ(r.HighSpett, "12.345");
    EXPECT_EQ(r.HighIncasso, "45.230 €");
}

TEST_F(StoriaSocietaTest, RunsKeepTheLongestAsTheDeskDoes) {
    const auto nuovo = [&] { f.sav().exec("DELETE FROM Calendario_7"); };
    const auto gara = [&](const char* data, int nostri, int loro, const char* serie = "A") { f.partita(data, serie, 3, 4, nostri, loro); };
    const auto tab = [&](const char* k) {
        return f.valore(QStringLiteral("SELECT Valore FROM Tab_7 WHERE Chiave = '%1'").arg(QLatin1String(k))).toString();
    };
    // Nothing played: zeros, nothing written.
    nuovo();
    StrisceRisultati s = CaricaSerieRisultati();
    EXPECT_EQ(s.AttV, "0");
    EXPECT_EQ(s.AttN, "0");
    EXPECT_EQ(s.HighV, "0");
    EXPECT_EQ(s.HighN, "0");
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave IN ('SER_V', 'SER_N')"), 0);
    // A friendly won between two defeats: a run of 2 defeats.
    gara("2007-10-01", 60, 70);
    gara("2007-10-02", 90, 10, "FRIE");
    gara("2007-10-03", 60, 70);
    s = CaricaSerieRisultati();
    EXPECT_EQ(s.AttV, "-");
    EXPECT_EQ(s.AttN, "2");
    EXPECT_EQ(s.HighN, "2");
    // Five wins, then a defeat: the run is the defeat; a stored 5 stays.
    nuovo();
    f.sav().exec("DELETE FROM Tab_7 WHERE Chiave IN ('SER_V', 'SER_N')");
    f.impostazione("SER_V", "5");
    for (int d = 1; d <= 5; ++d) gara(qPrintable(QStringLiteral("2007-10-%1").arg(d, 2, 10, QLatin1Char('0'))), 80, 70);
    gara("2007-10-06", 70, 80);
    s = CaricaSerieRisultati();
    EXPECT_EQ(s.AttV, "-");
    EXPECT_EQ(s.AttN, "1");
    EXPECT_EQ(s.HighV, "5");
    EXPECT_EQ(s.HighN, "1");
    // A stored 7 against a run of 7: unchanged; a run of 8 is the record
    // shown, and the one kept is still the day's to write: the history
    // only reads.
    nuovo();
    f.sav().exec("UPDATE Tab_7 SET Valore = '7' WHERE Chiave = 'SER_V'");
    for (int d = 1; d <= 7; ++d) gara(qPrintable(QStringLiteral("2007-11-%1").arg(d, 2, 10, QLatin1Char('0'))), 80, 70);
    s = CaricaSerieRisultati();
    EXPECT_EQ(s.AttV, "7");
    EXPECT_EQ(s.AttN, "-");
    EXPECT_EQ(s.HighV, "7");
    EXPECT_EQ(tab("SER_V"), "7");
    gara("2007-11-08", 80, 70);
    s = CaricaSerieRisultati();
    EXPECT_EQ(s.HighV, "8");
    EXPECT_EQ(tab("SER_V"), "7");
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'SER_V'"), 1);
}

TEST_F(StoriaSocietaTest, TheBoardComparesThePlaceWithTheStrengthPlace) {
    const QString prefisso = QStringLiteral("La Dirigenza della società  ");
    struct Caso {
        int d;
        const char* inizio;
    };
    const Caso casi[] = {{-14, "ritiene che la squadra stia facendo un campionato strepitoso"},
                         {-10, "ritiene che la squadra stia facendo un campionato strepitoso"},
                         {-9, "ritiene che la squadra stia facendo un ottimo campionato"},
                         {-7, "ritiene che la squadra stia facendo un ottimo campionato"},
                         {-6, "è molto soddisfatta"},
                         {-4, "è molto soddisfatta"},
                         {-3, "è sicura che la squadra stia giocando molto bene"},
                         {-2, "è sicura che la squadra stia giocando molto bene"},
                         {-1, "ritiente che la squadra si stia comportando"},
                         {0, "ritiente che la squadra si stia comportando"},
                         {2, "ritiente che la squadra si stia comportando"},
                         {3, "è sicura che la squadra possa ottenere"},
                         {5, "è sicura che la squadra possa ottenere"},
                         {6, "non è convita al 100%"},
                         {9, "non è convita al 100%"},
                         {10, "non è per nulla contenta"},
                         {13, "non è per nulla contenta"},
                         {14, "è imbarazzata"},
                         {17, "è imbarazzata"}};
    for (const Caso& c : casi) {
        const QString t = TestoDirigenza(20 + c.d, 20);
        EXPECT_TRUE(t.startsWith(prefisso + QString::fromUtf8(c.inizio))) << c.d << " " << t.toStdString();
    }
    EXPECT_TRUE(TestoDirigenza(5, 5).endsWith("nelle prossime partite"));  // no full stop
    EXPECT_EQ(TestoDirigenza(0, 3),
              "La Dirigenza della società ti fa i migliori auguri per la prossima stagione, e attende con trepidazione i primi risultati.");

    // The sample league: clubs 3 (players 1-6) and 4 (7-10) in Serie A.
    f.sav().exec("UPDATE Giocatori_7 SET Posiz = 1");
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 900 WHERE Squadra = 4");
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 700 WHERE Squadra = 3");
    f.sav().exec("UPDATE Squadre_7 SET Posizione = 0 WHERE Id = 3");
    EXPECT_TRUE(MessaggioDirigenza().contains("migliori auguri"));
    f.sav().exec("UPDATE Squadre_7 SET Posizione = 1 WHERE Id = 3");
    EXPECT_TRUE(MessaggioDirigenza().contains("ritiente"));  // 1 - 2 = -1
    f.sav().exec("UPDATE Squadre_7 SET Posizione = 6 WHERE Id = 3");
    EXPECT_TRUE(MessaggioDirigenza().contains("possa ottenere"));  // 6 - 2 = 4
    // No player in a slot under 13: not ranked, the place alone counts.
    f.sav().exec("UPDATE Giocatori_7 SET Posiz = 13 WHERE Squadra = 3");
    EXPECT_TRUE(MessaggioDirigenza().contains("non è convita"));  // 6 - 0
    // Equal means rank by club id: the user's club 3 before club 4.
    f.sav().exec("UPDATE Giocatori_7 SET Posiz = 1, Forza = 800");
    f.sav().exec("UPDATE Squadre_7 SET Posizione = 4 WHERE Id = 3");
    EXPECT_TRUE(MessaggioDirigenza().contains("possa ottenere"));  // 4 - 1 = 3
}

}  // namespace
