// The contracts of the user's club: status of each row, wage bill, release
// and extension proposals.
#include "market/FixtureMercato.h"

#include "core/Offerte.h"
#include "market/Contratti.h"
#include "market/RispostaOfferta.h"
#include "market/TrattativeInCorso.h"
#include "squad/Rosa.h"
#include "support/ScritturaRifiutata.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// Contract-page helpers on top of the market fixture: raw writes into a player row, lookup of one
// contract row by id, and a count of stored extension proposals.
class ContrattiLogica : public FixtureMercato {
protected:
    // The fields are spliced into the UPDATE as text, so quoting inside them is the caller's job;
    // only values given in p are bound as parameters.
    void imposta(int id, const QString& campi, const Parametri& p = {}) {
        fx.sav().exec(QStringLiteral("UPDATE %1 SET %2 WHERE Id = %3").arg(fx.tab(TabGiocatori), campi).arg(id), p);
    }
    // On a missing id the test records a failure and goes on with a default row, so the
    // expectations after it fail too rather than crash.
    RigaContratto riga(int id) {
        for (const RigaContratto& r : RigheContratti())
            if (r.id == id) return r;
        ADD_FAILURE() << "no row " << id;
        return {};
    }
    // Each extension proposal is a settings row keyed PROLUNG_<id>; its Descr holds the proposal's
    // state ("2" while the player weighs it, "X" after a break-off in these tests), so this counts
    // proposals in one state.
    long long proposte(int id, const char* descr) {
        return fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave = ? AND Descr = ?"),
                        {QStringLiteral("PROLUNG_%1").arg(id), QLatin1String(descr)});
    }
};

// Each of the first five players is set up for one status; player 6 gets his status only from the
// pending negotiation written below.
TEST_F(ContrattiLogica, StatusOfEachRowAndItsIcons) {
    imposta(1, "Eta = 35, EtaMax = 35, Durata = 0");  // retires: lock only
    imposta(2, "RO = 99, Mercato = 4");               // bound, but an offer shows over it
    imposta(3, "Mercato = 21, SqPrestito = 21");      // a loan request: no release, no extension
    imposta(4, "Durata = -1");                        // no years left: extension possible, shows 0
    imposta(5, "Durata = 2, Mercato = 1");            // a listing flag is no request
    // A negotiation that offers nothing in exchange (Giocatore1 0) for player 6, with 100 as the
    // balance and three weeks to wait.
    fx.inserisci(fx.tab(TabMercato), {{"Giocatore1", 0}, {"Giocatore2", 6}, {"Conguaglio", 100}, {"Settimane", 3}});
    struct Atteso {
        int id;
        StatoContratto stato;
        bool taglio, rinnovo;
        int anni;
    };
    // taglio and rinnovo say whether the release and the extension are offered on the row; anni is
    // the years shown, which never goes below 0 (player 4 has Durata -1 and shows 0).
    const Atteso attesi[] = {{1, StatoContratto::Ritiro, false, false, 0},
                             {2, StatoContratto::Offerta, false, false, 1},
                             {3, StatoContratto::RichiestaPrestito, false, false, 1},
                             {4, StatoContratto::Nessuno, true, true, 0},
                             {5, StatoContratto::Nessuno, true, false, 2},
                             {6, StatoContratto::Nessuno, false, false, 1}};  // in a pending negotiation
    // The user's club holds six players in this fixture, one row each.
    ASSERT_EQ(RigheContratti().size(), 6u);
    for (const Atteso& a : attesi) {
        const RigaContratto r = riga(a.id);
        EXPECT_EQ(r.statoContratto, a.stato) << a.id;
        EXPECT_EQ(r.taglio, a.taglio) << a.id;
        EXPECT_EQ(r.rinnovo, a.rinnovo) << a.id;
        EXPECT_EQ(r.anni, a.anni) << a.id;
    }
    EXPECT_EQ(DidascaliaStato(StatoContratto::Offerta), "C'è un'offerta per questo giocatore!");
    EXPECT_EQ(ImmagineStato(StatoContratto::RichiestaPrestito), "GRAPHICS\\Form\\Prestamelo.gif");
    // Player 6 counts as in a negotiation only because of the market row above; player 5's listing
    // flag alone does not.
    EXPECT_TRUE(InTrattativa(6));
    EXPECT_FALSE(InTrattativa(5));
}

// The annual salary is the monthly one times 36, cut down to the hundred: 1004 × 36 = 36,144 gives
// 36,100, while 10000 × 36 = 360,000 is already round.
TEST_F(ContrattiLogica, SalariesAndTheWageBillRoundDownToTheHundred) {
    EXPECT_EQ(StipendioAnnuo(1004), 36100);
    EXPECT_EQ(StipendioAnnuo(10000), 360000);
    EXPECT_EQ(riga(1).stipendioAnnuo, 7200);  // 200 × 36
    // Five of the six players at 167 and player 6 at 169 make a monthly total of 5 × 167 + 169 =
    // 1004, so the bill is 36,100 and not the sum of six rounded salaries.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Stipendio = 167 WHERE Squadra = 3").arg(fx.tab(TabGiocatori)));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Stipendio = 169 WHERE Id = 6").arg(fx.tab(TabGiocatori)));
    EXPECT_EQ(MonteIngaggi(), 36100);  // 1004 × 36 = 36,144
}

TEST_F(ContrattiLogica, ReleaseIsOneActionWithPenaltyLogAndNews) {
    // An injured, unfit, listed player with a line-up place, so the release has every field to
    // reset.
    imposta(2, "Stipendio = 10000, Mercato = 4, DATAINF = '2007-12-01', TIPOINF = 2, TERAPIA = 1, Forma = 40, Posiz = 2");
    AggiungiOfferta(2, 500);
    const double soldi = fx.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 3").arg(fx.tab(TabSquadre))).toDouble();
    // With a monthly salary of 10000 (360,000 a year) the penalty for this row comes to 144,000,
    // and the question shows it with a dot as the thousands separator.
    EXPECT_EQ(PenaleTaglio(2), 144000);
    EXPECT_EQ(DomandaTaglio(2), "Siete sicuri di voler tagliare il giocatore Giocatore 2 pagando una penale di 144.000?");
    // After the release he is at club 999 with no line-up place, full form, no injury or therapy,
    // a three-year Durata and no offer open, while his salary field is left as it was.
    ASSERT_TRUE(TagliaGiocatore(2));
    EXPECT_EQ(Campo(fx, "Squadra", 2).toInt(), 999);
    EXPECT_EQ(Campo(fx, "Posiz", 2).toInt(), 0);
    EXPECT_EQ(Campo(fx, "Forma", 2).toInt(), 100);
    EXPECT_TRUE(Campo(fx, "DATAINF", 2).isNull());
    EXPECT_EQ(Campo(fx, "TERAPIA", 2).toInt(), 0);
    EXPECT_EQ(Campo(fx, "Durata", 2).toInt(), 3);
    EXPECT_EQ(Campo(fx, "Stipendio", 2).toDouble(), 10000);  // the salary field stays
    EXPECT_EQ(Campo(fx, "Mercato", 2).toInt(), 0);           // he leaves with no offer open
    EXPECT_EQ(LeggiOfferta(2), 0);
    // The finance entry and the club's cash both move by 144: the penalty is stored in thousands
    // there.
    EXPECT_DOUBLE_EQ(Movimenti(fx, "Taglio Giocatori"), -144);
    EXPECT_DOUBLE_EQ(fx.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 3").arg(fx.tab(TabSquadre))).toDouble(), soldi - 144);
    // The transfer log gets one row from club 3 to club 999 with no fee.
    EXPECT_EQ(fx.conta(fx.tab(TabTrasferimenti), QStringLiteral("Gioc = 2 AND Da = 3 AND A = 999 AND Cifra = 0")), 1);
    EXPECT_EQ(Notizie(fx, "Taglio giocatore"), QStringList{"Il giocatore Giocatore 2 è stato tagliato."});
    // only a player of the user's club whose row allows it
    EXPECT_FALSE(TagliaGiocatore(2));
    // Player 7 belongs to another club, so no release.
    EXPECT_FALSE(TagliaGiocatore(7));
    imposta(3, "Mercato = 21, SqPrestito = 21");
    // A row under a loan request offers no release, and the refusal leaves the player at club 3.
    EXPECT_FALSE(TagliaGiocatore(3));
    EXPECT_EQ(Campo(fx, "Squadra", 3).toInt(), 3);
}

// A release, a sale and a loan are each one action: when the last write (the
// news item) fails, nothing of it stays.
TEST_F(ContrattiLogica, EachAnswerAndReleaseIsOneTransaction) {
    // A listed player with an open offer, for the sale, and a loan request, for the loan.
    imposta(2, "Mercato = 4");
    imposta(3, "Mercato = 21, SqPrestito = 21");
    AggiungiOfferta(2, 300);
    // A snapshot of players 1 to 6 (club, listing flag, loan club) with the number of finance,
    // transfer and OFFERTA rows: whatever a failed action half-wrote would change it.
    const auto stato = [&] {
        return fx.valore(QStringLiteral(
                             "SELECT group_concat(Id || ':' || Squadra || ':' || Mercato || ':' || SqPrestito) FROM %1 WHERE Id <= 6")
                             .arg(fx.tab(TabGiocatori)))
                   .toString() +
               QStringLiteral("|%1|%2|%3")
                   .arg(fx.conta(fx.tab(TabFinanze)))
                   .arg(fx.conta(fx.tab(TabTrasferimenti)))
                   .arg(fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave = 'OFFERTA'")));
    };
    const QString prima = stato();
    // From here every INSERT into the news table fails, and the news item is written last by each
    // action.
    RifiutaScrittura(fx.sav(), QStringLiteral("INSERT"), fx.tab(TabNews));
    EXPECT_THROW(TagliaGiocatore(4), ErroreDb);
    EXPECT_THROW(AccettaRichiesta(2, TipoRichiesta::Vendita, 300), ErroreDb);
    EXPECT_THROW(AccettaRichiesta(3, TipoRichiesta::Prestito, 50), ErroreDb);
    // All three failures left the snapshot as it was.
    EXPECT_EQ(stato(), prima);
    AmmettiScrittura(fx.sav());
    // Once writes are allowed again the same release goes through.
    EXPECT_TRUE(TagliaGiocatore(4));
    EXPECT_EQ(Campo(fx, "Squadra", 4).toInt(), 999);
}

TEST_F(ContrattiLogica, ExtensionProposalsAndTheirRefusals) {
    EXPECT_TRUE(RinnovoProponibile(4));
    // A negative wage, five years and one year are all refused; three and, further down, two years
    // are taken.
    EXPECT_FALSE(ProponiRinnovo(4, -1, 3));
    EXPECT_FALSE(ProponiRinnovo(4, 600000, 5));
    EXPECT_FALSE(ProponiRinnovo(4, 600000, 1));
    // The refused proposals stored nothing.
    EXPECT_EQ(proposte(4, "2"), 0);
    ASSERT_TRUE(ProponiRinnovo(4, 600000, 3));
    Cursore c =
        fx.sav().query(QStringLiteral("SELECT Valore, Formula, Descr FROM %1 WHERE Chiave = 'PROLUNG_4'").arg(fx.tab(TabImpostazioni)));
    ASSERT_TRUE(c.next());
    // The stored value is the annual wage over 36 (600,000 / 36 ≈ 16,666.67), Formula holds the
    // years and Descr the state "2".
    EXPECT_NEAR(c.valore(0).toDouble(), 16666.6667, 1e-3);
    EXPECT_EQ(c.valore(1).toString(), "3");
    EXPECT_EQ(c.valore(2).toString(), "2");
    // A proposal that goes through shows no message.
    EXPECT_TRUE(autopilota().messaggi().isEmpty());

    // while it is weighed, no second proposal
    EXPECT_FALSE(RinnovoProponibile(4));
    EXPECT_FALSE(ProponiRinnovo(4, 700000, 2));
    // The refusal of a second proposal is the autopilot's only message so far.
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_EQ(autopilota().messaggi().back().testo, "Il giocatore sta valutando l'offerta di contratto proposta");
    EXPECT_EQ(autopilota().messaggi().back().titolo, "Rinnovo");

    // one break-off leaves the talks open, two close them for the season
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Descr = 'X' WHERE Chiave = 'PROLUNG_4'").arg(fx.tab(TabImpostazioni)));
    EXPECT_TRUE(RinnovoProponibile(4));
    ASSERT_TRUE(ProponiRinnovo(4, 700000, 2));
    // The second proposal, stored as a new row, is broken off as well; with two break-offs the
    // talks close, so both rows carry X.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Descr = 'X' WHERE Chiave = 'PROLUNG_4'").arg(fx.tab(TabImpostazioni)));
    EXPECT_FALSE(RinnovoProponibile(4));
    EXPECT_TRUE(autopilota().messaggi().back().testo.startsWith("Il giocatore ritiene di aver concluso le trattative di rinnovo"));
    EXPECT_FALSE(ProponiRinnovo(4, 800000, 2));
    EXPECT_EQ(proposte(4, "X"), 2);
    // a player whose row shows no extension icon gets no proposal
    imposta(5, "Durata = 3");
    EXPECT_FALSE(ProponiRinnovo(5, 100000, 2));
}

TEST_F(ContrattiLogica, LoansPageListsTheLentPlayersWithTheirAverages) {
    // Player 5 plays for club 21 while owned by club 3: 50 points over 4 games give 12.5 a game
    // and 98 minutes give 24.5.
    imposta(5, "Squadra = 21, SqPrestito = 3, PG = 4, PT = 50, VAL = 42, MINU = 98, VOTO = 26");
    // Player 6, lent to club 4, has no games, so his row shows 0 and no averages.
    imposta(6, "Squadra = 4, SqPrestito = 3");
    const std::vector<RigaPrestito> p = RighePrestiti();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].nomeSquadra, "Falchi Pavia");
    EXPECT_DOUBLE_EQ(p[0].punti, 12.5);
    EXPECT_DOUBLE_EQ(p[0].minuti, 24.5);
    EXPECT_EQ(p[1].partite, 0);
    // The two lent players have left the contract page's six rows.
    EXPECT_EQ(RigheContratti().size(), 4u);  // they have left the roster page
}

TEST_F(ContrattiLogica, AStoredZeroAmountIsDrawnAgainAndReplaced) {
    // A loan request from club 4 for player 2.
    imposta(2, "Mercato = 4, SqPrestito = 4, Forza = 800, Eta = 30");
    AggiungiOfferta(2, 0);  // a loan priced in August
    // The draw is fixed at 0.4 for the new amount.
    Estrazioni e({0.4});
    const double importo = ImportoRichiesta(2, TipoRichiesta::Prestito);
    EXPECT_GT(importo, 0);
    // The drawn amount replaces the stored 0 in the same single OFFERTA row, not in a new one.
    EXPECT_EQ(LeggiOfferta(2), importo);
    EXPECT_EQ(fx.conta(fx.tab(TabImpostazioni), QStringLiteral("Chiave = 'OFFERTA'")), 1);
}

}  // namespace
}  // namespace corvana::test
