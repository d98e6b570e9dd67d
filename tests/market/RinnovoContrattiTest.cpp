// The renewal talks at the season end: the answers, the retry, the release
// with the youth who replaces him, each its own transaction.
#include "clubupdate/AiutoClub.h"

#include "core/Autopilota.h"
#include "market/RinnovoContratti.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// Each test starts from player 1 with Durata 0, so his contract is up for renewal, and with cm 204
// and kg 101; the 204 shows up again in the youth who replaces him.
class Rinnovo : public ::testing::Test {
protected:
    void SetUp() override {
        fx.sav().exec(QStringLiteral("UPDATE %1 SET Durata = 0, cm = 204, kg = 101 WHERE Id = 1").arg(fx.tab(TabGiocatori)));
    }
    // Builds the screen parameters for player 1 with the given asked salary and a one-year term.
    ParametriSchermo parametri(double richiesta) {
        return {{QStringLiteral("id"), 1}, {QStringLiteral("richiesta"), richiesta}, {QStringLiteral("anni"), 1}};
    }
    FixtureCarriera fx;
};

// The asked salary is whole: 100000.4 is stored as 100000. One year is the floor and three the
// ceiling. Each extra year raises the base ask: 100000 × 1.03 = 103000 for two years and 100000 ×
// 1.05 = 105000 for three. The retry raises the current ask by a tenth, 105000 × 1.1 = 115500, and
// fixes the term.
TEST_F(Rinnovo, TheAskedSalaryFollowsTheYearsUntilTheRetryFixesThem) {
    TrattativaRinnovo t = TrattativaRinnovo::daParametri(parametri(100000.4));
    EXPECT_EQ(t.richiesta, 100000);
    CambiaAnni(t, -1);
    EXPECT_EQ(t.anni, 1);
    CambiaAnni(t, +1);
    EXPECT_EQ(t.richiesta, 103000);
    CambiaAnni(t, +1);
    EXPECT_EQ(t.richiesta, 105000);
    CambiaAnni(t, +1);
    EXPECT_EQ(t.anni, 3);
    Ritratta(t);
    EXPECT_EQ(t.richiesta, 115500);
    CambiaAnni(t, -1);
    EXPECT_EQ(t.anni, 3);  // fixed after the retry
    EXPECT_EQ(t.richiesta, 115500);
}

// The talks' states: each answer, from each proposal.
TEST_F(Rinnovo, EachAnswerLeadsWhereTheTalksSay) {
    // The first draw decides the first answer. The second draw decides the answer after the retry,
    // and only counts when the scripted reply is SI. messaggi is the total number of messages
    // recorded.
    struct Caso {
        std::vector<double> draws;  // r × 1000 below 700 is yes
        const char* retry;          // the person's answer to the retry
        bool firmato;
        int messaggi;  // retry question, agreement, definitive refusal, youth
    };
    // 0.69 gives 690, an immediate yes with one message. 0.70 gives 700, which is not below 700,
    // so the retry follows: 0.1 signs, 0.9 refuses. Replying NO skips the second draw.
    const Caso casi[] = {{{0.69}, "SI", true, 1}, {{0.70, 0.1}, "SI", true, 2}, {{0.70, 0.9}, "SI", false, 3}, {{0.70}, "NO", false, 2}};
    const QString g = fx.tab(TabGiocatori);
    for (const Caso& c : casi) {
        // Each case resets the state: it deletes any youth an earlier case created above Id 20 and
        // restores player 1 to club 3, expiring, with Forza 900.
        fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Id > 20").arg(g));
        fx.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 3, Durata = 0, Forza = 900 WHERE Id = 1").arg(g));
        // Clears the recorded messages and scripts the reply to the retry question.
        autopilota().svuota();
        autopilota().impostaRisposta(QLatin1String(c.retry));
        {
            // The braces limit the scripted draws to the single ConduciRinnovo call. A missing
            // second draw becomes 0.0.
            Estrazioni s({c.draws[0], c.draws.size() > 1 ? c.draws[1] : 0.0}, 0.5);
            EXPECT_EQ(ConduciRinnovo(parametri(100000)), c.firmato) << c.draws[0];
        }
        EXPECT_EQ(autopilota().messaggi().size(), static_cast<qsizetype>(c.messaggi)) << c.draws[0];
        // A player who does not sign leaves for Squadra 999. One who signs stays at club 3.
        EXPECT_EQ(fx.valore(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = 1").arg(g)).toInt(), c.firmato ? 3 : 999);
        EXPECT_EQ(fx.conta(g, QStringLiteral("Id > 20 AND Squadra = 3 AND Giovane = 1")), c.firmato ? 0 : 1);
        if (c.firmato) {
            const double attesa = c.draws.size() > 1 ? 110000 : 100000;
            // The stored Stipendio is the yearly ask over 36. After a successful retry the ask is
            // 100000 × 1.1 = 110000.
            EXPECT_DOUBLE_EQ(fx.valore(QStringLiteral("SELECT Stipendio FROM %1 WHERE Id = 1").arg(g)).toDouble(), attesa / 36);
            EXPECT_EQ(fx.valore(QStringLiteral("SELECT Durata FROM %1 WHERE Id = 1").arg(g)).toInt(), 1);
        }
    }
}

TEST_F(Rinnovo, TheReleasedPlayerLeavesAYouthInHisPlace) {
    fx.sav().exec(
        QStringLiteral("UPDATE %1 SET Forza = 900, Posiz = 3, Forma = 40, DATAINF = '2008-07-01', TIPOINF = 2, TERAPIA = 1 WHERE Id = 1")
            .arg(fx.tab(TabGiocatori)));
    // The returned name is the surname given to the youth, checked at Cognome below.
    const QString nome = InterrompiTrattativa(1);
    Cursore c = fx.sav().query(
        QStringLiteral("SELECT Squadra, Posiz, Forma, DATAINF, TIPOINF, TERAPIA, Durata FROM %1 WHERE Id = 1").arg(fx.tab(TabGiocatori)));
    ASSERT_TRUE(c.next());
    // The released player also loses his line-up place, his injury fields and his low Forma, and
    // gets Durata 3.
    EXPECT_EQ(c.valore(0).toInt(), 999);
    EXPECT_EQ(c.valore(1).toInt(), 0);
    EXPECT_EQ(c.valore(2).toInt(), 100);
    EXPECT_TRUE(c.valore(3).isNull());
    EXPECT_EQ(c.valore(4).toInt(), 0);
    EXPECT_EQ(c.valore(5).toInt(), 0);
    EXPECT_EQ(c.valore(6).toInt(), 3);

    // The youth takes the next Id, 21.
    Cursore y = fx.sav().query(
        QStringLiteral("SELECT Id, Squadra, Posiz, Cognome, Ruolo, Stato, Nascita, Nazionale, Forza, Eta, Stipendio, Durata, "
                       "EtaMax, Giovane, cm, kg, PG, Mercato FROM %1 WHERE Id = 21")
            .arg(fx.tab(TabGiocatori)));
    ASSERT_TRUE(y.next());
    EXPECT_EQ(y["Squadra"].toInt(), 3);
    EXPECT_EQ(y["Posiz"].toInt(), 0);
    EXPECT_EQ(y["Cognome"].toString(), nome);
    EXPECT_EQ(y["Ruolo"].toString(), "PM");
    EXPECT_EQ(y["Stato"].toString(), "ITA");
    EXPECT_EQ(y["Nazionale"].toString(), "ITA");
    // Forza 675 and Stipendio 3750 follow from the released player's Forza 900. Forza 800 gives
    // the 500 at the end of this test.
    EXPECT_DOUBLE_EQ(y["Forza"].toDouble(), 675);
    EXPECT_EQ(y["Eta"].toInt(), 18);
    EXPECT_DOUBLE_EQ(y["Stipendio"].toDouble(), 3750);
    EXPECT_EQ(y["Durata"].toInt(), 3);
    // EtaMax varies, but always stays between 33 and 37.
    EXPECT_GE(y["EtaMax"].toInt(), 33);
    EXPECT_LE(y["EtaMax"].toInt(), 37);
    EXPECT_EQ(y["Giovane"].toInt(), 1);
    // Height is copied from the released player (204, set in SetUp).
    EXPECT_EQ(y["cm"].toInt(), 204);
    EXPECT_EQ(y["PG"].toInt(), 0);
    EXPECT_EQ(y["Mercato"].toInt(), 0);
    // a weaker one: the least salary
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Forza = 800, Squadra = 3 WHERE Id = 2").arg(fx.tab(TabGiocatori)));
    // The second youth takes Id 22.
    InterrompiTrattativa(2);
    EXPECT_DOUBLE_EQ(fx.valore(QStringLiteral("SELECT Stipendio FROM %1 WHERE Id = 22").arg(fx.tab(TabGiocatori))).toDouble(), 500);
}

// A quit between two answers keeps the answers given: each is committed.
TEST_F(Rinnovo, AnAnswerGivenStaysWhenTheTalksStopThere) {
    // Player 2 is also expiring, so the test can show his record stays untouched.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Durata = 0 WHERE Id = 2").arg(fx.tab(TabGiocatori)));
    // 0.1 gives 100, below 700: a yes.
    Estrazioni e({0.1});
    TrattativaRinnovo t = TrattativaRinnovo::daParametri(parametri(72000));
    // Two years: 72000 × 1.03 = 74160, stored as 74160 / 36.
    CambiaAnni(t, +1);
    EXPECT_EQ(ProponiAccordo(t), RispostaRinnovo::Accordo);
    // the second player's talks are never answered (the game quits here)
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT Durata FROM %1 WHERE Id = 1").arg(fx.tab(TabGiocatori))).toInt(), 2);
    EXPECT_DOUBLE_EQ(fx.valore(QStringLiteral("SELECT Stipendio FROM %1 WHERE Id = 1").arg(fx.tab(TabGiocatori))).toDouble(), 74160.0 / 36);
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT Durata FROM %1 WHERE Id = 2").arg(fx.tab(TabGiocatori))).toInt(), 0);
}

}  // namespace
}  // namespace corvana::test
