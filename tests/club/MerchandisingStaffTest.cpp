// Merchandise production and the staff (candidate pool and hiring) on the
// career fixture.
#include "support/FixtureCarriera.h"

#include "aftermath/Merchandising.h"
#include "club/GestioneStaff.h"
#include "club/ProduzioneMerchandising.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Staff.h"
#include "platform/base/Casuale.h"

#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

class MerchStaff : public ::testing::Test {
protected:
    // Team row 3 is the fixture's club; its Soldi start at 5000 in these tests.
    double soldi() { return fx.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 3").arg(fx.tab(TabSquadre))).toDouble(); }
    // Sums the rows of one ledger type; with no rows the NULL sum reads as 0.
    double movimenti(const char* tipo) {
        return fx.valore(QStringLiteral("SELECT SUM(Importo) FROM %1 WHERE Tipo = ?").arg(fx.tab(TabFinanze)), {tipo}).toDouble();
    }
    // Lists the hired members of a role as "name stars" joined by '|', in insertion order; the
    // result is empty when there are none.
    QString staffDi(const char* tipo) {
        QStringList r;
        Cursore c = fx.sav().query(
            QStringLiteral("SELECT Nome, stelle FROM %1 WHERE Tipo = ? AND Scelto = 1 ORDER BY rowid").arg(fx.tab(TabStaff)), {tipo});
        while (c.next()) r << c.valore(0).toString() + u' ' + c.valore(1).toString();
        return r.join(u'|');
    }
    FixtureCarriera fx;
};

// ---- merchandise --------------------------------------------------------------

TEST_F(MerchStaff, BatchesAndTheirBounds) {
    EXPECT_EQ(DescrizioneArticolo(1), "Sciarpa (prezzo di vendita: 10 €)");
    EXPECT_EQ(DescrizioneArticolo(3), "Divisa Ufficiale (prezzo di vendita: 40 €)");
    // The costs match the quantities seen later: lot (1,1) is 100 scarves for 700 and lot (3,4) is
    // 1000 kits for 16000, i.e. 7 and 16 euro a piece.
    EXPECT_DOUBLE_EQ(LottoProduzione(2, 1).costo(), 500);
    EXPECT_DOUBLE_EQ(LottoProduzione(1, 1).costo(), 700);
    EXPECT_DOUBLE_EQ(LottoProduzione(2, 2).costo(), 1125);
    EXPECT_DOUBLE_EQ(LottoProduzione(3, 4).costo(), 16000);
    // Lots stay within 1 to 4: a step past either end is ignored, and any other step moves by one.
    EXPECT_EQ(LottoVicino(1, -1), 1);
    EXPECT_EQ(LottoVicino(4, +1), 4);
    EXPECT_EQ(LottoVicino(2, +1), 3);
    // Article 0 or 5 and lot 0 or 5 each give an empty batch, and production is refused before any
    // row is written or any question is asked.
    for (const auto& [articolo, lotto] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 5}}) {
        EXPECT_EQ(LottoProduzione(articolo, lotto).quantita, 0);
        EXPECT_FALSE(ProduciMerchandising(articolo, lotto));
    }
    EXPECT_EQ(fx.conta(fx.tab(TabMerch)), 0);
    EXPECT_TRUE(autopilota().messaggi().isEmpty());  // refused before asking
}

TEST_F(MerchStaff, ProductionBooksItsCostAndSalesFillTheBalance) {
    const SituazioneArticolo vuoto = CaricaArticolo(3);
    EXPECT_DOUBLE_EQ(vuoto.prodotti + vuoto.venduti + vuoto.costo + vuoto.ricavi, 0);

    // With no answer set, the autopilot's confirmation lets production go ahead.
    ASSERT_TRUE(ProduciMerchandising(3, 4));
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_EQ(autopilota().messaggi()[0].testo, "Confermi la produzione dell'articolo?");
    EXPECT_EQ(autopilota().messaggi()[0].tipo, "MercSiNo");
    EXPECT_EQ(autopilota().messaggi()[0].titolo, "Merchandising");
    // The merchandise row keeps euro (16000), while the ledger and Soldi move by 16, so the
    // finance figures are in thousands.
    EXPECT_EQ(fx.conta(fx.tab(TabMerch), "Tipo = '3' AND Segno = 'C' AND Importo = 16000 AND Qta = 1000"), 1);
    EXPECT_DOUBLE_EQ(movimenti("Produz. Merchandising"), -16);
    EXPECT_DOUBLE_EQ(soldi(), 5000 - 16);
    SituazioneArticolo s = CaricaArticolo(3);
    EXPECT_DOUBLE_EQ(s.prodotti, 1000);
    // Stock is produced minus sold and the balance is revenue minus cost, here 1000 - 0 and 0 -
    // 16000.
    EXPECT_DOUBLE_EQ(s.giacenza(), 1000);
    EXPECT_DOUBLE_EQ(s.costo, 16000);
    EXPECT_DOUBLE_EQ(s.saldo(), -16000);
    EXPECT_DOUBLE_EQ(s.venduti, 0);

    // Sales rows as the aftermath writes them.
    fx.inserisci(fx.tab(TabMerch), {{"Tipo", "3"}, {"Segno", "R"}, {"Importo", 24000.0}, {"Qta", 600}});
    // After 600 sold for 24000, stock is 1000 - 600 = 400 and the balance is 24000 - 16000 = 8000.
    s = CaricaArticolo(3);
    EXPECT_DOUBLE_EQ(s.venduti, 600);
    EXPECT_DOUBLE_EQ(s.ricavi, 24000);
    EXPECT_DOUBLE_EQ(s.giacenza(), 400);
    EXPECT_DOUBLE_EQ(CalcolaGiacenza(3), 400);
    EXPECT_DOUBLE_EQ(s.saldo(), 8000);

    // Answering NO refuses the batch, so no row is added and nothing is charged.
    autopilota().impostaRisposta("NO");
    EXPECT_FALSE(ProduciMerchandising(1, 2));
    EXPECT_EQ(fx.conta(fx.tab(TabMerch)), 2);
    EXPECT_DOUBLE_EQ(soldi(), 5000 - 16);
}

TEST_F(MerchStaff, SalesOnlyAreNotReadAsProduction) {
    // A sales row ("R") without any production row: the groups are told by sign.
    fx.inserisci(fx.tab(TabMerch), {{"Tipo", "2"}, {"Segno", "R"}, {"Importo", 70.0}, {"Qta", 10}});
    const SituazioneArticolo s = CaricaArticolo(2);
    EXPECT_DOUBLE_EQ(s.prodotti, 0);
    EXPECT_DOUBLE_EQ(s.costo, 0);
    EXPECT_DOUBLE_EQ(s.venduti, 10);
    EXPECT_DOUBLE_EQ(s.ricavi, 70);
}

TEST_F(MerchStaff, AftermathSalesAfterAProduction) {
    ASSERT_TRUE(ProduciMerchandising(1, 1));  // 100 scarves for 700 euro
    ImpostaSorgente([] { return 0.5; });      // the four shares are equal
    VendiMerchandising(80);                   // 20 buyers an article; only scarves in stock
    RipristinaSorgente();
    const SituazioneArticolo s = CaricaArticolo(1);
    // 20 scarves at 10 euro bring 200 euro, booked as 0.2 thousand in the ledger; the balance is
    // 200 - 700 = -500.
    EXPECT_DOUBLE_EQ(s.venduti, 20);
    EXPECT_DOUBLE_EQ(s.giacenza(), 80);
    EXPECT_DOUBLE_EQ(s.saldo(), 200 - 700);
    EXPECT_DOUBLE_EQ(movimenti("Vendita Merchandising"), 0.2);
    EXPECT_DOUBLE_EQ(soldi(), 5000 - 0.7 + 0.2);
}

// ---- staff ---------------------------------------------------------------------

TEST_F(MerchStaff, PoolStarsFollowTheMembers) {
    const QString tabella = fx.tab(TabStaff);
    // Only the hired members stay, so the pool below is drawn from scratch.
    fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Scelto = 0").arg(tabella));
    fx.sav().exec(QStringLiteral("UPDATE %1 SET stelle = 5 WHERE Tipo = 'GM'").arg(tabella));  // 5, VICE 1, FISIO 2, PREP 4
    VerificaDispStaff();
    // A fresh pool holds four candidates per role.
    EXPECT_EQ(fx.conta(tabella, "Scelto = 0"), 16);
    // Each role's candidates start from the hired member's stars s and read s, s, s+1, s+2, capped
    // at 5: the 1-star assistant gives 1,1,2,3 and the 4-star member gives 4,4,5,5.
    const std::pair<int, QList<int>> attese[] = {{1, {5, 5, 5, 5}}, {2, {1, 1, 2, 3}}, {3, {2, 2, 3, 4}}, {4, {4, 4, 5, 5}}};
    for (const auto& [ruolo, stelle] : attese) {
        QList<int> trovate;
        for (const CandidatoStaff& c : CandidatiStaff(ruolo)) {
            trovate << c.stelle;
            EXPECT_FALSE(c.nome.isEmpty());
        }
        EXPECT_EQ(trovate, stelle) << ruolo;
    }
    // The names come from the Italian pool only.
    EXPECT_EQ(fx.conta(tabella, "Scelto = 0 AND Nome NOT IN ('Rossi Mario', 'Rossi Luca', 'Rossi Paolo', 'Bianchi Mario', 'Bianchi Luca', "
                                "'Bianchi Paolo', 'Verdi Mario', 'Verdi Luca', 'Verdi Paolo')"),
              0);
}

// A new pool is drawn only when no candidate of any role is left.
TEST_F(MerchStaff, NoSecondPoolWhileAnyCandidateIsLeft) {
    const QString tabella = fx.tab(TabStaff);
    // The fixture's one GM candidate is a pool: nothing is drawn, even though
    // the other roles have none.
    VerificaDispStaff();
    EXPECT_EQ(fx.conta(tabella, "Scelto = 0"), 1);
    fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Scelto = 0").arg(tabella));
    VerificaDispStaff();
    // The second call finds the 16 new candidates and draws nothing more.
    VerificaDispStaff();
    EXPECT_EQ(fx.conta(tabella, "Scelto = 0"), 16);
}

TEST_F(MerchStaff, HireAmongDuplicateNames) {
    const QString tabella = fx.tab(TabStaff);
    fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Scelto = 0").arg(tabella));
    // There are three namesake candidates, two assistants with 2 and 3 stars and one GM, so hiring
    // must follow the row and not the name.
    fx.inserisci(tabella, {{"Tipo", "VICE"}, {"Nome", "D'Amico Luca"}, {"stelle", 2}, {"Scelto", 0}});
    fx.inserisci(tabella, {{"Tipo", "VICE"}, {"Nome", "D'Amico Luca"}, {"stelle", 3}, {"Scelto", 0}});
    fx.inserisci(tabella, {{"Tipo", "GM"}, {"Nome", "D'Amico Luca"}, {"stelle", 4}, {"Scelto", 0}});
    // Role 2 lists the two assistant rows; vice[1] is the 3-star one, as the checks after hiring
    // show.
    const std::vector<CandidatoStaff> vice = CandidatiStaff(2);
    ASSERT_EQ(vice.size(), 2u);

    // A NO answer leaves the fixture's assistant, the money and the news table untouched.
    autopilota().impostaRisposta("NO");
    EXPECT_FALSE(IngaggiaStaff(2, vice[1].riga));
    EXPECT_EQ(staffDi("VICE"), "Villa Carlo 1");
    EXPECT_DOUBLE_EQ(soldi(), 5000);
    EXPECT_EQ(fx.conta(fx.tab(TabNews)), 0);

    autopilota().impostaRisposta("SI");
    // Clearing the messages makes the hiring question the only one to check.
    autopilota().svuota();
    ASSERT_TRUE(IngaggiaStaff(2, vice[1].riga));
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_EQ(autopilota().messaggi()[0].testo, "Desideri ingaggiare nel tuo staff D'Amico Luca?");
    EXPECT_EQ(autopilota().messaggi()[0].titolo, "Gestione Staff");
    // Only the chosen row is hired: one hired assistant coach, the other namesakes stay candidates.
    EXPECT_EQ(staffDi("VICE"), "D'Amico Luca 3");
    EXPECT_EQ(staffDi("GM"), "Galli Marco 3");
    // The 2-star assistant and the GM namesake remain as candidates.
    EXPECT_EQ(fx.conta(tabella, "Scelto = 0"), 2);
    EXPECT_EQ(fx.conta(tabella, "Nome = 'Villa Carlo'"), 0);  // the former member is gone
    EXPECT_EQ(staff().NomeVice, "D'Amico Luca");
    EXPECT_EQ(staff().StelleVice, 3);
    // A 3-star member costs 150, booked at full value and not in thousands as merchandise is.
    EXPECT_DOUBLE_EQ(movimenti("Contratti Staff"), -150);
    EXPECT_DOUBLE_EQ(soldi(), 5000 - 150);
    // The hire posts one news item of type 14 with its letto flag set to 1.
    Cursore n = fx.sav().query(QStringLiteral("SELECT Tipo, Oggetto, Descrizione, Mittente, letto FROM %1").arg(fx.tab(TabNews)));
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.valore(0).toInt(), 14);
    EXPECT_EQ(n.valore(1).toString(), "Presentazione");
    EXPECT_TRUE(n.valore(2).toString().startsWith("Buongiorno, \r\nsono molto contento"));
    EXPECT_EQ(n.valore(3).toString(), "D'Amico Luca");  // the new member signs, not the role's office
    EXPECT_EQ(n.valore(4).toInt(), 1);

    // A row that is no longer a candidate, or one of another role, is refused.
    EXPECT_FALSE(IngaggiaStaff(2, vice[1].riga));
    // Role 1 with an assistant row is refused, and so is role 7, leaving staff and money as they
    // were.
    EXPECT_FALSE(IngaggiaStaff(1, vice[0].riga));
    EXPECT_FALSE(IngaggiaStaff(7, vice[0].riga));
    EXPECT_EQ(staffDi("VICE"), "D'Amico Luca 3");
    EXPECT_DOUBLE_EQ(soldi(), 5000 - 150);
}

TEST_F(MerchStaff, FeesAndAUsedUpRole) {
    // Fees are 50 per star, so the fixture's 5-star GM candidate costs 250.
    EXPECT_DOUBLE_EQ(CompensoStaff(1), 50);
    EXPECT_DOUBLE_EQ(CompensoStaff(5), 250);
    // The GM candidate of the fixture has 5 stars: 250.
    const std::vector<CandidatoStaff> gm = CandidatiStaff(1);
    ASSERT_EQ(gm.size(), 1u);
    ASSERT_TRUE(IngaggiaStaff(1, gm[0].riga));
    EXPECT_DOUBLE_EQ(movimenti("Contratti Staff"), -250);
    // The only GM candidate is used up, so role 1 lists none.
    EXPECT_TRUE(CandidatiStaff(1).empty());
    // Members come by role, GM first and then the assistant; index 0 now holds the new 5-star GM
    // and index 1 the fixture's assistant.
    const std::array<MembroStaff, 4> m = StaffAssunto();
    EXPECT_EQ(m[0].nome, "Conti Piero");
    EXPECT_EQ(m[0].stelle, 5);
    EXPECT_EQ(m[1].nome, "Villa Carlo");
    EXPECT_EQ(m[2].nome, "Fabbri Luigi");
    EXPECT_EQ(m[3].nome, "Pace Andrea");
}

}  // namespace
