// Random club events, the line-up refresh, the transfer headlines and the
// month's training results.
#include "clubupdate/AiutoClub.h"

#include "clubupdate/BloccoMensile.h"
#include "clubupdate/Collegamenti.h"
#include "clubupdate/EventiClub.h"
#include "clubupdate/GiornataClub.h"
#include "core/Contesto.h"
#include "core/Staff.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// Fixture for the club-event tests. It calls RipristinaCollegamenti before and after each test, so
// a hook a test installs, such as the line-up callback, does not carry over into the next test.
class Eventi : public ::testing::Test {
protected:
    void SetUp() override { RipristinaCollegamenti(); }
    void TearDown() override { RipristinaCollegamenti(); }
    // Sets the money and the capacity of club 3. That is the club whose fine, capacity, deal and
    // balance these tests read back.
    void club(double soldi, int capienza) {
        fx.sav().exec(QStringLiteral("UPDATE %1 SET Soldi = ?, Capienza = ? WHERE Id = 3").arg(fx.tab(TabSquadre)), {soldi, capienza});
    }
    double soldi() { return fx.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 3").arg(fx.tab(TabSquadre))).toDouble(); }
    int capienza() { return fx.valore(QStringLiteral("SELECT Capienza FROM %1 WHERE Id = 3").arg(fx.tab(TabSquadre))).toInt(); }
    FixtureCarriera fx;
};

// Each of the three draws is high enough to set off its event. The fine comes first, so the
// marketing deal is worked out on 970: 10 % of 970 is 97.
TEST_F(Eventi, AllThreeOnOneDay) {
    club(1000, 5000);
    Estrazioni e({0.971, 0.990, 0.991});
    EventiCasualiClub();
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Multe Tifosi"), -30);
    EXPECT_EQ(Notizie(fx, "Tifoseria indisciplinata"),
              QStringList{"A causa di danneggiamenti dei tifosi siete costretti a pagare 30.000€ di danni"});
    // 5000 seats lose 450, and the news gives the result as 4.550 with a thousands dot.
    EXPECT_EQ(capienza(), 4550);
    EXPECT_EQ(Notizie(fx, "Riduzione capienza"),
              QStringList{"450 posti sono in cattivo stato e devono essere ricostruiti. La capienza attuale è di 4.550 posti"});
    // The deal is worth 10 % of the money left after the fine.
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Accordi Marketing"), 97);
    EXPECT_EQ(Notizie(fx, "Accordo di Marketing"),
              QStringList{"Gli sponsor vi hanno offerto un accordo di Marketing per la somma di 97.000€"});
    // 1000 − 30 + 97 = 1067.
    EXPECT_DOUBLE_EQ(soldi(), 1000 - 30 + 97);
}

// With money at −100 the deal still pays 100, so it is not a share of a negative balance.
TEST_F(Eventi, ThresholdsAndClubsInDebt) {
    club(-100, 3333);
    Estrazioni e({0.970, 0.9895, 0.9905});
    EventiCasualiClub();
    // The draws 0.9895 and 0.9905 still set off the other two events, so their thresholds lie
    // below those draws.
    EXPECT_EQ(ContaMovimenti(fx, "Multe Tifosi"), 0);  // 970 is not above 970
    EXPECT_EQ(capienza(), 3033);
    EXPECT_TRUE(Notizie(fx, "Riduzione capienza").value(0).startsWith("300 posti"));
    EXPECT_TRUE(Notizie(fx, "Riduzione capienza").value(0).endsWith("è di 3.033 posti"));
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Accordi Marketing"), 100);

    // The club is reset before the second run. The new draw list takes over, and the fine at 0.99
    // is 250, against 30 in the test above.
    club(-100, 3333);
    Estrazioni f({0.99});
    EventiCasualiClub();
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Multe Tifosi"), -250);
}

// October's monthly block is marked as done, so only the daily steps run. An empty draw list with
// 0.999 makes every draw high enough for all three events.
TEST_F(Eventi, DrawnOnlyAfterAMatchOfTheUser) {
    SegnaMeseElaborato(Data(2007, 10, 1));
    GiornoGiocato g = GiornoDaCalendario(Data(2007, 10, 14));
    Estrazioni e({}, 0.999);
    ElaboraGiornata(g);
    EXPECT_EQ(
        fx.conta(fx.tab(TabNews), QStringLiteral("Oggetto IN ('Tifoseria indisciplinata', 'Riduzione capienza', 'Accordo di Marketing')")),
        0);
    // The same day, processed again as a day on which the user played, now draws all three events.
    g.partitaUtente = true;
    ElaboraGiornata(g);
    EXPECT_EQ(
        fx.conta(fx.tab(TabNews), QStringLiteral("Oggetto IN ('Tifoseria indisciplinata', 'Riduzione capienza', 'Accordo di Marketing')")),
        3);
}

// The hook records the id of each club that AggiornaFormazioniAltriClub gives a line-up, in the
// order of the calls.
TEST_F(Eventi, LineUpsOfEveryOtherClub) {
    std::vector<int> chiamate;
    ImpostaFormazioneAutomatica([&](int id) { chiamate.push_back(id); });
    AggiornaFormazioniAltriClub();
    // No user's club, no pools, no national team without players.
    EXPECT_EQ(chiamate, (std::vector<int>{4, 21, 443, 591, 601}));

    // Club 901 appears in the list once it has a player.
    fx.giocatore(150, 901, "PM", 700);
    chiamate.clear();
    AggiornaFormazioniAltriClub();
    EXPECT_EQ(chiamate, (std::vector<int>{4, 21, 443, 591, 601, 901}));

    chiamate.clear();
    // In national mode only 901 is set up.
    ctx().ModalitaNazionale = true;
    AggiornaFormazioniAltriClub();
    EXPECT_EQ(chiamate, std::vector<int>{901});

    chiamate.clear();
    ctx().ModalitaNazionale = false;
    // With the STAR setting at 1, no club gets a line-up.
    fx.impostazione(QStringLiteral("STAR"), QStringLiteral("1"));
    AggiornaFormazioniAltriClub();
    EXPECT_TRUE(chiamate.empty());
}

// Reuses the Eventi fixture for the functions of the monthly block.
class Mensile : public Eventi {};

// Only moves dated on the day passed to TitoliMercato count. Amounts are in thousands, so 6600 is
// shown as 6.600.000€.
TEST_F(Mensile, HeadlinesOfTheUsersLeague) {
    const QString t = fx.tab(TabTrasferimenti);
    auto mossa = [&](int gioc, int da, int a, double cifra, const char* data = "2007-10-14") {
        fx.inserisci(t, {{"Data", data}, {"Gioc", gioc}, {"Da", da}, {"A", a}, {"Cifra", cifra}});
    };
    mossa(7, 4, 21, 6600);                 // Serie A to A2: a sale only
    mossa(8, 4, 601, 7000);                // Serie A to a European club: sale and signing
    mossa(9, 4, 601, 6500);                // not above the threshold
    mossa(10, 4, 21, 9000, "2007-10-07");  // another day
    TitoliMercato(Data(2007, 10, 14));
    // The two sales by Delfini Napoli are those of players 7 and 8. The 6500 move and the move
    // from the other day make no headline.
    const QStringList cessioni = Notizie(fx, "Mercato: Delfini Napoli");
    ASSERT_EQ(cessioni.size(), 2);
    EXPECT_EQ(cessioni[0], "La Società Delfini Napoli ha ceduto il giocatore Giocatore 7 alla Falchi Pavia per la cifra di 6.600.000€.");
    EXPECT_EQ(
        Notizie(fx, "Mercato: Titani Atene"),
        QStringList{"La Società Titani Atene ha effettuato un colpo di mercato mettendo sotto contratto il giocatore Giocatore 8, preso "
                    "dalla Delfini Napoli per la cifra di 7.000.000€."});
    // Three headlines are written: two sales and one signing. All of them are stored with Tipo 16
    // and letto = 1.
    EXPECT_EQ(fx.conta(fx.tab(TabNews), QStringLiteral("Tipo = 16 AND letto = 1")), 3);
}

// Only club 4's 1001 sale, within the user's group B2A, is headlined. The 5000 move from club 21,
// in group B2B, is not.
TEST_F(Mensile, HeadlinesOfAB2GroupOnly) {
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'B2A' WHERE Id IN (3, 4)").arg(fx.tab(TabSquadre)));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'B2B' WHERE Id = 21").arg(fx.tab(TabSquadre)));
    fx.inserisci(fx.tab(TabTrasferimenti), {{"Data", "2007-10-14"}, {"Gioc", 11}, {"Da", 21}, {"A", 443}, {"Cifra", 5000.0}});
    fx.inserisci(fx.tab(TabTrasferimenti), {{"Data", "2007-10-14"}, {"Gioc", 7}, {"Da", 4}, {"A", 443}, {"Cifra", 1001.0}});
    TitoliMercato(Data(2007, 10, 14));
    EXPECT_EQ(fx.conta(fx.tab(TabNews), QStringLiteral("Tipo = 16")), 1);
}

// Four-star trainer and three-star assistant. Player 3 is injured until December and player 7 is
// another club's, so neither of their forms changes.
TEST_F(Mensile, TrainingResults) {
    staff().StellePreparatore = 4;
    staff().StelleVice = 3;
    const QString g = fx.tab(TabGiocatori);
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Forma = 95 WHERE Id = 1").arg(g));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Forma = 50 WHERE Id = 2").arg(g));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Forma = 50, DATAINF = '2007-12-01' WHERE Id = 3").arg(g));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Forma = 50 WHERE Id = 7").arg(g));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Mercato = 2 WHERE Id = 4").arg(g));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Mercato = 4 WHERE Id = 5").arg(g));
    // Each SCHEMA row keeps its mastery in Descr, the fourth argument, and padronanza reads it
    // back by Valore.
    fx.impostazione(QStringLiteral("SCHEMA"), QStringLiteral("0"), QStringLiteral("Uomo"), QStringLiteral("50"));
    fx.impostazione(QStringLiteral("SCHEMA"), QStringLiteral("1"), QStringLiteral("Zona"), QStringLiteral("90"));
    fx.impostazione(QStringLiteral("SCHEMA"), QStringLiteral("2"), QStringLiteral("Press"), QStringLiteral("1"));
    for (int i = 0; i < 3; ++i) fx.impostazione(QStringLiteral("ALLENA"), QString::number(i), QStringLiteral("0"));
    for (int i = 0; i < 3; ++i) fx.impostazione(QStringLiteral("ALLENA"), QString::number(i), QStringLiteral("1"));
    fx.sav().exec(QStringLiteral("UPDATE UTENTI SET Allenamento = 1"));

    SessioniAllenamento();

    // 95 is capped at 100, and 50 rises by 8 to 58.
    EXPECT_EQ(Campo(fx, "Forma", 1).toInt(), 100);
    EXPECT_EQ(Campo(fx, "Forma", 2).toInt(), 58);
    EXPECT_EQ(Campo(fx, "Forma", 3).toInt(), 50);
    EXPECT_EQ(Campo(fx, "Forma", 7).toInt(), 50);
    auto padronanza = [&](const char* v) {
        return fx.valore(QStringLiteral("SELECT Descr FROM %1 WHERE Chiave = 'SCHEMA' AND Valore = ?").arg(fx.tab(TabImpostazioni)), {v})
            .toString();
    };
    // Uomo rises from 50 to 65 and Zona is capped at 100. Press, at 1, drops to 0.
    EXPECT_EQ(padronanza("0"), "65");
    EXPECT_EQ(padronanza("1"), "100");
    EXPECT_EQ(padronanza("2"), "0");
    EXPECT_EQ(Campo(fx, "Mercato", 4).toInt(), 0);
    EXPECT_EQ(Campo(fx, "Mercato", 5).toInt(), 4);  // an offer stays
    // The session resets the user's Allenamento flag.
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT Allenamento FROM UTENTI")).toInt(), 0);

    // With a 5-star assistant an unpractised scheme keeps its mastery.
    staff().StelleVice = 5;
    // The second call still raises Uomo, from 65 to 92, even though the first call reset
    // Allenamento to 0.
    SessioniAllenamento();
    EXPECT_EQ(padronanza("2"), "0");
    EXPECT_EQ(padronanza("0"), "92");
}

}  // namespace
}  // namespace corvana::test
