// The All-Star game: who is called up, what the call-up writes, and the
// way home after the game.
#include "cups/AllStar.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/AgganciGiornata.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "support/AgganciDiProva.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

// Serie A clubs 3 (the user's unless a test moves him) and 4, A2 club 5, the
// two selections 997 and 998. A Serie A game was played on 09/12/2007.
class AllStar : public ::testing::Test {
protected:
    explicit AllStar(int utente = 3) : f(FixtureCarriera::Opzioni{7, utente, false}) {
        CollegaLogicaGioco();
        f.squadra(3, "Aquile", "Bologna", "A");
        f.squadra(4, "Delfini", "Napoli", "A");
        f.squadra(5, "Falchi", "Pavia", "A2");
        f.squadra(997, "Selezione", "Stranieri", "DALT", {{"Coach", "Coach Stranieri"}});
        f.squadra(998, "Nazionale", "Italiana", "DALT", {{"Coach", "Coach Italiani"}});
        f.partita("2007-12-09", "A", 3, 4, 80, 70, {{"Gio", 11}});
        ctx().NomeAllenatore = "Mister Prova";
    }
    // A player with `pg` league games and a valuation per game of `vpg`.
    void g(int id, int squadra, const char* ruolo, double vpg, const char* nazionale = "ITA", int pg = 10, int forma = 100) {
        f.giocatore(id, squadra, ruolo, 800,
                    {{"PG", pg}, {"VAL", vpg * pg}, {"Nazionale", nazionale}, {"Stato", nazionale}, {"Forma", forma}});
    }
    std::vector<std::pair<int, int>> righeStar() {
        std::vector<std::pair<int, int>> r;
        Cursore c =
            f.sav().query(QStringLiteral("SELECT Valore, Formula FROM %1 WHERE Chiave = 'STAR' AND Valore <> 'COACH' ORDER BY rowid")
                              .arg(f.tab(TabImpostazioni)));
        while (c.next()) r.emplace_back(c.valore(0).toString().toInt(), c.valore(1).toString().toInt());
        return r;
    }
    int squadra(int giocatore) {
        return f.valore(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(f.tab(TabGiocatori)), {giocatore}).toInt();
    }
    QString coach(int club) {
        return f.valore(QStringLiteral("SELECT Coach FROM %1 WHERE Id = ?").arg(f.tab(TabSquadre)), {club}).toString();
    }
    // The Italians: group 1 has a dual-role PM/G, group 5 only one centre.
    void italiani() {
        g(1, 4, "PM", 10);
        g(2, 4, "PM", 30, "ITA", 8);      // eight games: out
        g(3, 4, "PM", 40, "ITA", 20, 0);  // unfit: out
        g(4, 3, "PM/G", 33);              // the best PM, then no G candidate
        g(6, 4, "PM", 5);                 // third PM: no place
        g(7, 4, "G", 20);
        g(8, 4, "G", 10, "ITA", 9);  // nine games: in
        g(9, 4, "AP", 30);
        g(10, 4, "AP", 20);
        g(11, 4, "AP", 10);
        g(12, 4, "AG", 30);
        g(13, 4, "AG/C", 20);
        g(14, 4, "AG", 10);
        g(15, 4, "C", 30);
        g(16, 5, "C", 90);      // A2: out
        g(17, 4, "C", 99, "");  // no national team: in neither
    }
    FixtureCarriera f;
};

TEST_F(AllStar, TheCallUpTakesTheBestFitSerieAPlayersOncePerSelectionAndGroup) {
    italiani();
    g(30, 3, "C", 25, "USA");  // the user's foreigner
    g(31, 4, "PM", 15, "SEN");
    ASSERT_TRUE(ConvocaAllStar());
    // Italians: 4, 1 (group 1); 7, 8 (group 2); 9, 10 (3); 12, 13 (4); 15 (5, short); 11, 14 (places 11, 12).
    // Foreigners: 31 (group 1), 30 (group 5).
    EXPECT_EQ(righeStar(),
              (std::vector<std::pair<int, int>>{
                  {4, 3}, {1, 4}, {7, 4}, {8, 4}, {9, 4}, {10, 4}, {12, 4}, {13, 4}, {15, 4}, {11, 4}, {14, 4}, {31, 4}, {30, 3}}));
    for (int id : {4, 1, 7, 8, 9, 10, 12, 13, 15, 11, 14}) EXPECT_EQ(squadra(id), 998) << id;
    for (int id : {2, 3, 6, 16, 17}) EXPECT_NE(squadra(id), 998) << id;
    EXPECT_EQ(squadra(30), 997);
    EXPECT_EQ(squadra(17), 4);
    // One news item per player of the user's, in slot order.
    Cursore n =
        f.sav().query(QStringLiteral("SELECT Descrizione, Mittente, Oggetto FROM %1 WHERE Tipo = 17 ORDER BY rowid").arg(f.tab(TabNews)));
    QStringList testi;
    while (n.next()) {
        testi << n.valore(0).toString();
        EXPECT_EQ(n.valore(1).toString(), "Comunicato della Lega");
        EXPECT_EQ(n.valore(2).toString(), "Convocazione All Star Game");
    }
    EXPECT_EQ(testi, (QStringList{"Il giocatore Giocatore 4 è stato convocato per la partita dell'All Star Game di Serie A",
                                  "Il giocatore Giocatore 30 è stato convocato per la partita dell'All Star Game di Serie A"}));
    // The user's game, with his name on the foreign selection.
    EXPECT_EQ(
        f.valore(QStringLiteral("SELECT Data || ' ' || Gio || ' ' || Casa || ' ' || Ospiti || ' ' || Vista FROM %1 WHERE Serie = 'STAR'")
                     .arg(f.tab(TabCalendario)))
            .toString(),
        "2007-12-11 1 997 998 3");
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Formula FROM %1 WHERE Chiave = 'STAR' AND Valore = 'COACH'").arg(f.tab(TabImpostazioni)))
                  .toString(),
              "Coach Stranieri");
    EXPECT_EQ(coach(997), "Mister Prova");
    EXPECT_EQ(coach(998), "Coach Italiani");
    ASSERT_EQ(autopilota().schermi().size(), 1);
    EXPECT_EQ(autopilota().schermi()[0].nome, "AllStar");

    // A second call while the game is pending changes nothing.
    const long long tab = f.conta(f.tab(TabImpostazioni)), cal = f.conta(f.tab(TabCalendario)), news = f.conta(f.tab(TabNews));
    EXPECT_FALSE(ConvocaAllStar());
    EXPECT_EQ(f.conta(f.tab(TabImpostazioni)), tab);
    EXPECT_EQ(f.conta(f.tab(TabCalendario)), cal);
    EXPECT_EQ(f.conta(f.tab(TabNews)), news);
    EXPECT_EQ(autopilota().schermi().size(), 1u);
}

class AllStarFuoriA : public AllStar {
protected:
    AllStarFuoriA() : AllStar(5) {}
};

TEST_F(AllStarFuoriA, AUserOutsideSerieANeitherCoachesNorHearsOfIt) {
    italiani();
    ASSERT_TRUE(ConvocaAllStar());
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Vista FROM %1 WHERE Serie = 'STAR'").arg(f.tab(TabCalendario))).toInt(), 0);
    EXPECT_EQ(f.conta(f.tab(TabImpostazioni), "Chiave = 'STAR' AND Valore = 'COACH'"), 0);
    EXPECT_EQ(coach(997), "Coach Stranieri");
    EXPECT_EQ(f.conta(f.tab(TabNews)), 0);
    EXPECT_EQ(squadra(16), 5);
}

TEST_F(AllStar, AfterTheGameEveryoneIsHomeAndTheTotalsAreTheScore) {
    italiani();
    g(30, 3, "C", 25, "USA");  // a foreign selection of two: the line-up makes up the rest
    g(31, 4, "PM", 15, "SEN");
    f.sav().exec(QStringLiteral("UPDATE %1 SET Posiz = Id WHERE Squadra IN (3, 4)").arg(f.tab(TabGiocatori)));
    ASSERT_TRUE(ConvocaAllStar());
    ASSERT_GT(f.conta(f.tab(TabGiocatori), "Squadra = 997"), 2);  // generated players joined

    int ricostruzioni = 0;
    {
        const test::AggancioSostituito ricostruisci(agganciGiornata().aggiornaPannelli, [&] { ++ricostruzioni; });
        autopilota().svuota();
        ctx().DataCorrente = Data(2007, 12, 11);
        statoFrame().InizioGiornataBatch = true;
        GiocaGiornata();
    }

    EXPECT_EQ(ricostruzioni, 1);
    const int pf = f.valore(QStringLiteral("SELECT PF FROM %1 WHERE Serie = 'STAR'").arg(f.tab(TabCalendario))).toInt();
    const int ps = f.valore(QStringLiteral("SELECT PS FROM %1 WHERE Serie = 'STAR'").arg(f.tab(TabCalendario))).toInt();
    ASSERT_GT(pf + ps, 0);
    // The result screen only; no results screen, no report.
    ASSERT_EQ(autopilota().schermi().size(), 1);
    EXPECT_EQ(autopilota().schermi()[0].nome, "AllStarRisu");
    const QVariantList righe = autopilota().schermi()[0].parametri.value("Giocatori").toList();
    ASSERT_EQ(righe.size(), 24);
    int casa = 0, ospiti = 0;
    for (int r = 0; r < 24; ++r) (r < 12 ? casa : ospiti) += righe[r].toMap().value("Punti").toInt();
    EXPECT_EQ(casa, pf);
    EXPECT_EQ(ospiti, ps);

    for (int id : {4, 30}) EXPECT_EQ(squadra(id), 3) << id;
    for (int id : {1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 31}) EXPECT_EQ(squadra(id), 4) << id;
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra IN (997, 998)"), 0);
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra = 4 AND Posiz <> 0 AND Id IN (1, 7, 8, 9, 10, 11, 12, 13, 14, 15, 31)"), 0);
    EXPECT_EQ(f.conta(f.tab(TabImpostazioni), "Chiave = 'STAR'"), 0);
    EXPECT_EQ(coach(997), "Coach Stranieri");
    // The user's players are placed again.
    EXPECT_GT(f.conta(f.tab(TabGiocatori), "Squadra = 3 AND Posiz > 0"), 0);
    // The season has had its game: no second call-up.
    EXPECT_FALSE(ConvocaAllStar());
    EXPECT_EQ(f.conta(f.tab(TabCalendario), "Serie = 'STAR'"), 1);
}

}  // namespace
