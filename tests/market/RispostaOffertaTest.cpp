// The user's answer to a computer club's offer or loan request.
#include "market/FixtureMercato.h"

#include "core/Offerte.h"
#include "market/RispostaOfferta.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// richiesta marks a player as requested by a club: Mercato holds the club and, for a loan, so does
// SqPrestito. It also sets an injury and Forma 40, so the tests can check the move resets them.
class Risposta : public FixtureMercato {
protected:
    void richiesta(int id, int club, bool prestito) {
        fx.sav().exec(
            QStringLiteral("UPDATE %1 SET Mercato = ?, SqPrestito = ?, DATAINF = '2007-12-01', TIPOINF = 2, TERAPIA = 1, Forma = 40 "
                           "WHERE Id = ?")
                .arg(fx.tab(TabGiocatori)),
            {club, prestito ? club : 0, id});
    }
};

TEST_F(Risposta, SaleMovesTheFitPlayerBooksAndLogs) {
    richiesta(2, 4, false);
    // The amount is stored with the offer. ImportoRichiesta reads it back rather than drawing a
    // new one.
    AggiungiOfferta(2, 321);
    ASSERT_EQ(RichiesteAperte().size(), 1u);
    EXPECT_EQ(ImportoRichiesta(2, TipoRichiesta::Vendita), 321);
    EXPECT_EQ(AccettaRichiesta(2, TipoRichiesta::Vendita, 321), EsitoRichiesta::Ceduto);

    // A sale moves the player to the buyer, heals him, restores Forma 100, gives Durata 3 and
    // clears both request flags.
    EXPECT_EQ(Campo(fx, "Squadra", 2).toInt(), 4);
    EXPECT_TRUE(Campo(fx, "DATAINF", 2).isNull());
    EXPECT_EQ(Campo(fx, "TERAPIA", 2).toInt(), 0);
    EXPECT_EQ(Campo(fx, "TIPOINF", 2).toInt(), 0);
    EXPECT_EQ(Campo(fx, "Forma", 2).toInt(), 100);
    EXPECT_EQ(Campo(fx, "Durata", 2).toInt(), 3);
    EXPECT_EQ(Campo(fx, "Mercato", 2).toInt(), 0);
    EXPECT_EQ(Campo(fx, "SqPrestito", 2).toInt(), 0);
    EXPECT_GT(Campo(fx, "Posiz", 2).toInt(), 0);  // the buyer's line-up includes him
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Vendita Giocatori"), 321);
    // A sale books the movement, writes one transfer row from 3 to 4 and posts the news. It also
    // removes the offer, so no request stays open.
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("Gioc = 2 AND Da = 3 AND A = 4 AND Cifra = 321")), 1);
    EXPECT_EQ(Notizie(fx, "Cessione giocatore"), QStringList{"Il giocatore Giocatore 2 è stato venduto."});
    EXPECT_EQ(LeggiOfferta(2), 0);
    EXPECT_TRUE(RichiesteAperte().empty());
}

// A loan gives Squadra to the borrower and keeps the owner, 3, in SqPrestito. It writes no
// transfer row.
TEST_F(Risposta, LoanKeepsTheUserAsOwner) {
    richiesta(2, 4, true);
    EXPECT_EQ(AccettaRichiesta(2, TipoRichiesta::Prestito, 50), EsitoRichiesta::Ceduto);
    EXPECT_EQ(Campo(fx, "Squadra", 2).toInt(), 4);
    EXPECT_EQ(Campo(fx, "SqPrestito", 2).toInt(), 3);
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Prestito Giocatori"), 50);
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti)), 0);
    EXPECT_EQ(Notizie(fx, "Prestito giocatore"), QStringList{"Il giocatore Giocatore 2 è stato ceduto in prestito."});
}

TEST_F(Risposta, FullClubBreaksTheDealOff) {
    // Club 4 already holds 4 players, so 13 more make 17. A signing added after the request brings
    // it to 18, and the deal breaks off.
    for (int i = 0; i < 13; ++i) fx.giocatore(200 + i, 4, "C", 700);  // 4 + 13 = 17
    richiesta(2, 4, true);
    fx.giocatore(300, 4, "C", 700);  // now 18
    AggiungiOfferta(2, 80);
    EXPECT_EQ(AccettaRichiesta(2, TipoRichiesta::Prestito, 80), EsitoRichiesta::Interrotta);
    // The player stays at club 3, the request and offer are cleared, and one message is shown with
    // no movement booked.
    EXPECT_EQ(Campo(fx, "Squadra", 2).toInt(), 3);
    EXPECT_EQ(Campo(fx, "Mercato", 2).toInt(), 0);
    EXPECT_EQ(Campo(fx, "SqPrestito", 2).toInt(), 0);
    EXPECT_EQ(LeggiOfferta(2), 0);
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_EQ(autopilota().messaggi()[0].testo,
              "La trattativa è stata interrotta perchè il giocatore non gradisce la destinazione proposta");
    EXPECT_EQ(ContaMovimenti(fx, "Prestito Giocatori"), 0);
}

// With 17 players the move still goes ahead, reaching 18.
TEST_F(Risposta, SeventeenPlayersStillTakeHim) {
    for (int i = 0; i < 13; ++i) fx.giocatore(200 + i, 4, "C", 700);
    richiesta(2, 4, false);
    EXPECT_EQ(AccettaRichiesta(2, TipoRichiesta::Vendita, 10), EsitoRichiesta::Ceduto);
    EXPECT_EQ(GiocatoriDi(fx, 4), 18);
}

// A refusal clears the request and its offer and leaves the player at his club.
TEST_F(Risposta, RefusalClearsTheRequest) {
    richiesta(2, 4, true);
    AggiungiOfferta(2, 80);
    RifiutaRichiesta(2);
    EXPECT_EQ(Campo(fx, "Mercato", 2).toInt(), 0);
    EXPECT_EQ(Campo(fx, "SqPrestito", 2).toInt(), 0);
    EXPECT_EQ(Campo(fx, "Squadra", 2).toInt(), 3);
    EXPECT_EQ(LeggiOfferta(2), 0);
}

// The first call draws the amount. The second returns the same kept value without a new draw.
TEST_F(Risposta, AmountIsDrawnOnceAndKept) {
    richiesta(2, 4, false);
    Estrazioni e({0.5, 0.0});
    const double prima = ImportoRichiesta(2, TipoRichiesta::Vendita);
    EXPECT_GT(prima, 0);
    EXPECT_EQ(ImportoRichiesta(2, TipoRichiesta::Vendita), prima);
    // The amount is in thousands: 1234 is shown as 1.234.000€.
    EXPECT_EQ(DomandaRichiesta(2, TipoRichiesta::Vendita, 1234),
              "Volete cedere il giocatore Giocatore 2 per la cifra di 1.234.000€ alla squadra Delfini Napoli?");
}

// Mercato values 1 and 2 mark a listing, not a club's request, so neither is listed as open.
TEST_F(Risposta, ListingFlagsAreNotRequests) {
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Mercato = 1 WHERE Id = 1").arg(fx.tab(TabGiocatori)));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Mercato = 2 WHERE Id = 2").arg(fx.tab(TabGiocatori)));
    EXPECT_TRUE(RichiesteAperte().empty());
}

// The policy refuses any message mentioning a loan and accepts the rest. The call returns how many
// requests it answered: 2, then 0 once none remain.
TEST_F(Risposta, AutopilotAnswersEveryRequestByItsPolicy) {
    richiesta(1, 4, false);
    richiesta(2, 21, true);
    autopilota().impostaPolitica(
        [](const MessaggioRegistrato& m) { return m.testo.contains("in prestito") ? QStringLiteral("NO") : QStringLiteral("SI"); });
    EXPECT_EQ(RispondiRichiesteAperte(), 2);
    EXPECT_EQ(Campo(fx, "Squadra", 1).toInt(), 4);
    EXPECT_EQ(Campo(fx, "Squadra", 2).toInt(), 3);
    EXPECT_EQ(Campo(fx, "SqPrestito", 2).toInt(), 0);
    EXPECT_TRUE(RichiesteAperte().empty());
    EXPECT_EQ(RispondiRichiesteAperte(), 0);
}

}  // namespace
}  // namespace corvana::test
