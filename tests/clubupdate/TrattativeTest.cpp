// Answers to the user's offers for other clubs' players and to his
// contract-extension proposals.
#include "clubupdate/AiutoClub.h"

#include "clubupdate/Collegamenti.h"
#include "clubupdate/Trattative.h"
#include "core/Staff.h"
#include "matchday/CollegaGioco.h"
#include "support/ScritturaRifiutata.h"

#include <functional>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// Fixture for the user's offers: the user's club is 3 and the selling club is 4, as the transfer
// rows below show, and the user's funds start at 5000.
class Offerte : public ::testing::Test {
protected:
    // Each test starts from the same state. The links are restored, the general manager has 3
    // stars, and fx holds the selling club's roster, which the tests below name by player Id.
    void SetUp() override {
        CollegaLogicaGioco();
        RipristinaCollegamenti();
        staff().StelleGM = 3;
        RosaCedente(fx);
    }
    // Writes one offer as two rows: a market row and a MERXATO setting keyed "g1_g2". g1 = 0
    // offers cash only. A positive Settimane keeps the offer from being answered, and the default
    // 0 makes it due at the next VerificaOfferte.
    void offerta(int g1, int g2, double conguaglio, const QString& rapporto, int settimane = 0) {
        fx.inserisci(fx.tab(TabMercato), {{"Giocatore1", g1}, {"Giocatore2", g2}, {"conguaglio", conguaglio}, {"Settimane", settimane}});
        fx.impostazione(QStringLiteral("MERXATO"), rapporto, QStringLiteral("%1_%2").arg(g1).arg(g2));
    }
    // Counts the transfer log rows that match all four values exactly. The result is 1 when a
    // single move of that player, between those clubs and for that sum, was booked.
    long long trasferimenti(int gioc, int da, int a, double cifra) {
        return fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("Gioc = ? AND Da = ? AND A = ? AND Cifra = ?"), {gioc, da, a, cifra});
    }
    FixtureCarriera fx;
};

// Even a draw of 0.999 leaves a 500 cash offer at ratio 1.2 accepted.
TEST_F(Offerte, CashOfferAboveTheValueIsAccepted) {
    offerta(0, 7, 500, QStringLiteral("1.2"));
    offerta(0, 8, 50, QStringLiteral("1.0"), 3);  // not due yet
    Estrazioni e({0.999});
    VerificaOfferte();
    EXPECT_EQ(Campo(fx, "Squadra", 7).toInt(), 3);
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Mercato"), -500);
    // 5000 at the start, less the 500 paid, gives 4500.
    EXPECT_DOUBLE_EQ(fx.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 3").arg(fx.tab(TabSquadre))).toDouble(), 4500);
    EXPECT_EQ(trasferimenti(7, 4, 3, 500), 1);
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti)), 1);
    EXPECT_EQ(Notizie(fx, "Ingaggio giocatore"), QStringList{"Hai ingaggiato il giocatore Giocatore 7 "});
    // The offer not yet due is the only one left, with its MERXATO setting. The answered offer's
    // two rows are both removed.
    EXPECT_EQ(fx.conta(fx.tab(TabMercato)), 1);
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave = 'MERXATO'")), 1);
    EXPECT_GT(Campo(fx, "Posiz", 7).toInt(), 0);  // the user's line-up was set
}

// A day without a due offer writes nothing and undoes nothing: what the
// readers of written rows keep in memory (the line-ups' copy of the roster)
// stays valid, and is not read again in full the next day.
TEST_F(Offerte, ADayWithoutADueOfferLeavesTheWrittenRowsNamed) {
    offerta(0, 8, 50, QStringLiteral("1.0"), 3);  // not due yet
    Database& db = fx.sav();
    const QString log = fx.tab(TabTrasferimenti);
    const QString squadre = fx.tab(TabSquadre);
    const int lettore = 0;
    db.righeScritte(log, &lettore);  // the first look names nothing
    // The day's transaction stays open across VerificaOfferte, so the hand-written row below is
    // its only write.
    Transazione giorno(db);
    // A transfer row written by hand, which the reader must later see named by its rowid.
    db.exec(QStringLiteral("INSERT INTO %1 (Data, Gioc, Da, A, Cifra) VALUES ('2007-10-01', 7, 4, 999, 0)").arg(log));
    const int64_t riga = db.ultimoId();
    const uint64_t versione = db.versioneTabella(squadre);
    VerificaOfferte();
    // An unchanged version of the clubs' table shows that VerificaOfferte wrote nothing to it.
    EXPECT_EQ(db.versioneTabella(squadre), versione);
    const Database::RigheScritte scritte = db.righeScritte(log, &lettore);
    // The reader gets back only the hand-written row, by rowid, and is not told to read the table
    // again in full.
    EXPECT_FALSE(scritte.tutte);
    EXPECT_EQ(scritte.rowid, std::vector<int64_t>{riga});
    giorno.conferma();
}

TEST_F(Offerte, ExchangeByTheDraw) {
    // Ratio 1 with a 3-star manager is worth 515; the player's resistance is 365 + R.
    struct Caso {
        double estrazione;
        bool accettata;
    };
    // 0.44 and 0.46 fall on either side of the point where the player's resistance passes the
    // offer's 515: the lower draw accepts and the higher refuses. Each case builds its own
    // fixture, because an answer consumes the offer.
    for (const Caso& c : {Caso{0.44, true}, Caso{0.46, false}}) {
        FixtureCarriera f;
        RipristinaCollegamenti();
        staff().StelleGM = 3;
        RosaCedente(f);
        // An exchange: the user gives player 6 and adds 40 for player 8.
        f.inserisci(f.tab(TabMercato), {{"Giocatore1", 6}, {"Giocatore2", 8}, {"conguaglio", 40.0}, {"Settimane", 0}});
        f.impostazione(QStringLiteral("MERXATO"), QStringLiteral("1"), QStringLiteral("6_8"));
        Estrazioni e({c.estrazione});
        VerificaOfferte();
        // The offer is removed whether it was accepted or refused.
        EXPECT_EQ(f.conta(f.tab(TabMercato)), 0);
        EXPECT_EQ(f.conta(f.tab(TabImpostazioni), QStringLiteral("Chiave = 'MERXATO'")), 0);
        if (c.accettata) {
            EXPECT_EQ(Campo(f, "Squadra", 8).toInt(), 3);
            EXPECT_EQ(Campo(f, "Squadra", 6).toInt(), 4);
            // The player given moves for 0 and the player bought moves for the balance of 40, so
            // one exchange books two transfers.
            EXPECT_EQ(f.conta(f.tab(TabTrasferimenti), QStringLiteral("Gioc = 6 AND Da = 3 AND A = 4 AND Cifra = 0")), 1);
            EXPECT_EQ(f.conta(f.tab(TabTrasferimenti), QStringLiteral("Gioc = 8 AND Da = 4 AND A = 3 AND Cifra = 40")), 1);
        } else {
            EXPECT_EQ(Campo(f, "Squadra", 8).toInt(), 4);
            EXPECT_EQ(Campo(f, "Squadra", 6).toInt(), 3);
            EXPECT_EQ(Notizie(f, "Offerta rifiutata"),
                      QStringList{"Il giocatore Giocatore 8  ha rifiutato la vostra offerta di contratto."});
            // A refusal books no money.
            EXPECT_EQ(ContaMovimenti(f, "Mercato"), 0);
            EXPECT_EQ(f.conta(f.tab(TabTrasferimenti)), 0);
        }
    }
}

// The fourth argument is the strength: at 1100 the player refuses an offer at ratio 1.0 even on
// the lowest draw, 0.0.
TEST_F(Offerte, StrongPlayerAlwaysRefusesAnEvenOffer) {
    fx.giocatore(101, 4, "C", 1100);
    offerta(0, 101, 10, QStringLiteral("1.0"));
    Estrazioni e({0.0});
    VerificaOfferte();
    EXPECT_EQ(Campo(fx, "Squadra", 101).toInt(), 4);
    EXPECT_EQ(Notizie(fx, "Offerta rifiutata").size(), 1);
}

// The accepted cash offer for player 7 drops the exchange for the same player, 2 for 7. Player 2
// therefore stays at club 3, and only the unrelated offer survives.
TEST_F(Offerte, AcceptanceDropsTheOtherOffersForTheMovedPlayers) {
    offerta(0, 7, 100, QStringLiteral("1.5"));
    offerta(2, 7, 0, QStringLiteral("1.5"));     // the same wanted player
    offerta(6, 8, 0, QStringLiteral("1.5"), 5);  // unrelated, not due
    VerificaOfferte();
    EXPECT_EQ(Notizie(fx, "Ingaggio giocatore").size(), 1);
    EXPECT_EQ(Campo(fx, "Squadra", 2).toInt(), 3);
    EXPECT_EQ(fx.conta(fx.tab(TabMercato)), 1);
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave = 'MERXATO'")), 1);

    // An exchange player who has left since cannot be given.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 21 WHERE Id = 6").arg(fx.tab(TabGiocatori)));
    // Makes the remaining offer due, so the next call answers it.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Settimane = 0").arg(fx.tab(TabMercato)));
    VerificaOfferte();
    EXPECT_EQ(Campo(fx, "Squadra", 6).toInt(), 21);
    EXPECT_EQ(Campo(fx, "Squadra", 8).toInt(), 4);
    EXPECT_EQ(Notizie(fx, "Offerta rifiutata").size(), 1);
}

// At a balance of -30, club 4 pays the user, and the market movement is +30.
TEST_F(Offerte, NegativeBalanceIsIncome) {
    offerta(6, 8, -30, QStringLiteral("2"));
    VerificaOfferte();
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Mercato"), 30);
}

// Each case is answered with a draw of 0.5. A case with an empty text must end in a signing; every
// other case must lapse with exactly that text, using no draw and booking nothing.
TEST_F(Offerte, ANegotiationThatFailsItsChecksTodayLapsesWithItsReasonAndBooksNothing) {
    struct Caso {
        const char* nome;
        std::function<void(FixtureCarriera&)> prepara;
        int g1;  // 0: cash only
        double conguaglio;
        const char* oggetto;
        const char* testo;  // empty: answered (accepted at this ratio)
    };
    // Adds n players from club 21 on loan to club 3, with Ids from 400. Going by the messages, 18
    // bring the user to 24 players under contract and 17 to 23.
    const auto prestati = [](int n) {
        return [n](FixtureCarriera& f) {
            for (int i = 0; i < n; ++i) f.giocatore(400 + i, 21, "AP", 500, {{"SqPrestito", 3}});
        };
    };
    // Builds a preparation that runs sql on the players' table, with the table name filling %1.
    const auto esegui = [](const char* sql) {
        return [sql](FixtureCarriera& f) { f.sav().exec(QString::fromLatin1(sql).arg(f.tab(TabGiocatori))); };
    };
    const auto niente = [](FixtureCarriera&) {};
    const Caso casi[] = {
        {"cash short", niente, 0, 5001, "Trattativa saltata",
         "La trattativa per il giocatore Giocatore 7 è saltata: non ci sono fondi sufficienti!"},
        {"cash enough", niente, 0, 5000, "Ingaggio giocatore", ""},
        {"24 contracts", prestati(18), 0, 100, "Trattativa saltata",
         "La trattativa per il giocatore Giocatore 7 è saltata: avete già 24 giocatori sotto contratto!"},
        {"23 contracts", prestati(17), 0, 100, "Ingaggio giocatore", ""},
        {"24 contracts, an exchange", prestati(18), 6, 100, "Ingaggio giocatore", ""},
        {"gone to another club", esegui("UPDATE %1 SET Squadra = 21 WHERE Id = 7"), 0, 100, "Trattativa saltata",
         "La trattativa per il giocatore Giocatore 7 è saltata: il giocatore non fa più parte della società a cui era stata fatta l'offerta."},
        {"released", esegui("UPDATE %1 SET Squadra = 999 WHERE Id = 7"), 0, 100, "Trattativa saltata",
         "La trattativa per il giocatore Giocatore 7 è saltata: il giocatore non fa più parte della società a cui era stata fatta l'offerta."},
        {"seller with ten", esegui("UPDATE %1 SET Squadra = 995 WHERE Id IN (310, 311)"), 0, 100, "Offerta rifiutata",
         "La Società Delfini Napoli ha rifiutato la vostra offerta per il giocatore Giocatore 7: non può restare con meno di 10 giocatori."},
        {"seller with eleven", esegui("UPDATE %1 SET Squadra = 995 WHERE Id = 311"), 0, 100, "Ingaggio giocatore", ""},
        {"seller with ten, an exchange", esegui("UPDATE %1 SET Squadra = 995 WHERE Id IN (310, 311)"), 6, 100, "Ingaggio giocatore", ""},
    };
    for (const Caso& c : casi) {
        FixtureCarriera f;
        RipristinaCollegamenti();
        staff().StelleGM = 3;
        RosaCedente(f);
        // offered to club 4, where he was
        f.inserisci(f.tab(TabMercato), {{"Giocatore1", c.g1}, {"Giocatore2", 7}, {"conguaglio", c.conguaglio}, {"Settimane", 0}});
        // The fourth value names club 4 as the club the offer was made to. The "gone" and
        // "released" cases move player 7 away from it.
        f.impostazione(QStringLiteral("MERXATO"), QStringLiteral("1.2"), QStringLiteral("%1_7").arg(c.g1), QStringLiteral("4"));
        c.prepara(f);
        // Where player 7 stands after the preparation, so that a lapsed offer can be checked as
        // leaving him there.
        const int dove = Campo(f, "Squadra", 7).toInt();
        Estrazioni e({0.5});
        VerificaOfferte();
        // Every case removes the offer and its setting, answered or lapsed.
        EXPECT_EQ(f.conta(f.tab(TabMercato)), 0) << c.nome;
        EXPECT_EQ(f.conta(f.tab(TabImpostazioni), QStringLiteral("Chiave = 'MERXATO'")), 0) << c.nome;
        const QStringList n = Notizie(f, c.oggetto);
        ASSERT_EQ(n.size(), 1) << c.nome;
        // An empty text means the offer was accepted: player 7 joins club 3, and the market
        // movement equals minus the offered balance.
        if (*c.testo == 0) {
            EXPECT_EQ(Campo(f, "Squadra", 7).toInt(), 3) << c.nome;
            EXPECT_DOUBLE_EQ(Movimenti(f, "Mercato"), -c.conguaglio) << c.nome;
            continue;
        }
        EXPECT_EQ(n[0], QString::fromUtf8(c.testo)) << c.nome;
        EXPECT_EQ(e.usate(), 0u) << c.nome;  // not answered: no draw
        EXPECT_EQ(Campo(f, "Squadra", 7).toInt(), dove) << c.nome;
        EXPECT_EQ(ContaMovimenti(f, "Mercato"), 0) << c.nome;
        // Funds stay at 5000 when the negotiation lapses.
        EXPECT_DOUBLE_EQ(f.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 3").arg(f.tab(TabSquadre))).toDouble(), 5000) << c.nome;
        EXPECT_EQ(f.conta(f.tab(TabTrasferimenti)), 0) << c.nome;
    }
}

// Refusing the INSERT into the transfer log makes the answer throw part-way through. The player,
// the funds, the news and the offer must all be as they were, and a later call must answer the
// offer in full.
TEST_F(Offerte, AnAnswerThatFailsHalfWayLeavesTheNegotiationAndTheMoneyAsTheyWere) {
    offerta(0, 7, 500, QStringLiteral("1.2"));
    RifiutaScrittura(fx.sav(), QStringLiteral("INSERT"), fx.tab(TabTrasferimenti));
    EXPECT_ANY_THROW(VerificaOfferte());
    // Writes are allowed again before the state is checked, so that the retry further down can
    // succeed.
    AmmettiScrittura(fx.sav());
    EXPECT_EQ(Campo(fx, "Squadra", 7).toInt(), 4);
    EXPECT_DOUBLE_EQ(fx.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 3").arg(fx.tab(TabSquadre))).toDouble(), 5000);
    EXPECT_EQ(ContaMovimenti(fx, "Mercato"), 0);
    EXPECT_TRUE(Notizie(fx, "Ingaggio giocatore").isEmpty());
    EXPECT_EQ(fx.conta(fx.tab(TabMercato)), 1);
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave = 'MERXATO'")), 1);
    // and answered whole the next time
    VerificaOfferte();
    EXPECT_EQ(Campo(fx, "Squadra", 7).toInt(), 3);
    EXPECT_EQ(trasferimenti(7, 4, 3, 500), 1);
}

// Fixture for contract extensions, with a general manager of 2 stars.
class Rinnovi : public ::testing::Test {
protected:
    void SetUp() override { staff().StelleGM = 2; }
    // Player 101: Stipendio 1000, Forza 800, age 25 (retires at 35).
    void proposta(double valore, int anni, int eta = 25) {
        fx.giocatore(101, 3, "G", 800, {{"Stipendio", 1000.0}, {"Eta", eta}, {"EtaMax", 35}, {"Cognome", "Rossi"}});
        fx.impostazione(QStringLiteral("PROLUNG_101"), QString::number(valore, 'f', 4), QString::number(anni), QStringLiteral("0"));
    }
    // Descr of the most recently written PROLUNG setting, which the refusal tests expect to be
    // "X".
    QString descr() {
        return fx
            .valore(QStringLiteral("SELECT Descr FROM %1 WHERE Chiave LIKE 'PROLUNG%' ORDER BY rowid DESC").arg(fx.tab(TabImpostazioni)))
            .toString();
    }
    QStringList notizie() { return Notizie(fx, "Prolungamento contratto Rossi"); }
    FixtureCarriera fx;
};

TEST_F(Rinnovi, AcceptedWhenTheOfferReachesTheDemand) {
    // 1630 × 1.02 = 1662.6, which reaches the two-year demand of 1660.
    proposta(1630, 2);  // worth 1662.6 against a demand of 1660 (R = 100)
    Estrazioni e({0.5});
    VerificaRinnovi();
    EXPECT_DOUBLE_EQ(Campo(fx, "Stipendio", 101).toDouble(), 1630);
    EXPECT_EQ(Campo(fx, "Durata", 101).toInt(), 2);
    // One setting is left under PROLUNG_XXXX once the extension is accepted.
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave = 'PROLUNG_XXXX'")), 1);
    EXPECT_EQ(notizie(), QStringList{"Il giocatore Rossi ha accettato la proposta di rinnovo contratto ed è contento di indossare questa "
                                     "maglia anche per i prossimi 2 anni."});
}

TEST_F(Rinnovi, TooFarAndBrokenOffAfterTheSecondRefusal) {
    // 1620 × 1.02 = 1652.4, short of 1660 and too far for any answer.
    proposta(1620, 2);  // worth 1652.4: too far, no fewer-years answer for two years
    Estrazioni e({0.5, 0.5});
    VerificaRinnovi();
    EXPECT_EQ(descr(), "X");
    EXPECT_DOUBLE_EQ(Campo(fx, "Stipendio", 101).toDouble(), 1000);
    // A second proposal on the same terms draws the second refusal. The second news item repeats
    // the first and adds the break-off.
    fx.impostazione(QStringLiteral("PROLUNG_101"), QStringLiteral("1620"), QStringLiteral("2"), QStringLiteral("0"));
    VerificaRinnovi();
    const QStringList n = notizie();
    ASSERT_EQ(n.size(), 2);
    EXPECT_EQ(n[0],
              "Il giocatore Rossi ritiene che la proposta di contratto, sia molto lontana dalle sue aspettative. (58.300€ per 2 anni).");
    EXPECT_EQ(n[1], n[0] + "\nDa questo momento le trattative sono interrotte.");
}

TEST_F(Rinnovi, FewerYearsClosesWithoutChangingTheContract) {
    // Dividing by 1.02 makes the offer worth exactly 1700. That is between the 1660 asked for two
    // years and the 1940 asked for three, so the player answers that fewer years could be agreed.
    proposta(1700 / 1.02, 3);  // worth 1700: below 1940 for three years, above 1660 for two
    Estrazioni e({0.5});
    VerificaRinnovi();
    EXPECT_DOUBLE_EQ(Campo(fx, "Stipendio", 101).toDouble(), 1000);
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave = 'PROLUNG_XXXX'")), 1);
    ASSERT_EQ(notizie().size(), 1);
    EXPECT_TRUE(notizie()[0].contains("ci si possa accordare per un numero inferiore di anni (la proposta effettuata era di 3 anni)."));
    EXPECT_TRUE(notizie()[0].contains("(60.000€)"));
}

TEST_F(Rinnovi, RetirementRefusesWhateverTheMoney) {
    // 33 plus 3 years runs past EtaMax 35. The refusal comes without a draw, whatever the sum.
    proposta(99999, 3, 33);
    Estrazioni e({0.5});
    VerificaRinnovi();
    EXPECT_EQ(e.usate(), 0u);
    EXPECT_EQ(descr(), "X");
    EXPECT_TRUE(notizie().value(0).endsWith("pensa di ritirarsi dall'attività cestistica prima della scadenza proposta."));
}

TEST_F(Rinnovi, YearlyAmountCutToTheHundred) {
    struct Caso {
        double valore;
        const char* testo;
    };
    // The two values fall on either side of a hundred in the yearly amount shown: 2777.5 gives
    // 99.900€ and 2777.775 gives 100.000€.
    for (const Caso& c : {Caso{2777.5, "(99.900€ per 1 anni)"}, Caso{2777.775, "(100.000€ per 1 anni)"}}) {
        FixtureCarriera f;
        staff().StelleGM = 0;
        f.giocatore(101, 3, "G", 2000, {{"Stipendio", 50000.0}, {"Cognome", "Rossi"}});
        // Four decimals keep 2777.775 whole in the stored proposal.
        f.impostazione(QStringLiteral("PROLUNG_101"), QString::number(c.valore, 'f', 4), QStringLiteral("1"), QStringLiteral("0"));
        Estrazioni e({0.5});
        VerificaRinnovi();
        EXPECT_TRUE(Notizie(f, "Prolungamento contratto Rossi").value(0).contains(c.testo)) << c.valore;
    }
}

}  // namespace
}  // namespace corvana::test
