// Gate, attendance and TV receipts, and the merchandise sold to the crowd.
#include "aftermath/Incassi.h"
#include "SupportoDopoGara.h"
#include "aftermath/Merchandising.h"
#include "core/Contesto.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::Estrazioni;
using test::FixtureCarriera;

TEST(Incassi, PrezzoMedioPerCapienza) {
    struct Caso {
        double posti;
        int atteso;
    };
    // Prices 20, 15, 10, 30.
    const Caso casi[] = {{300, 20}, {301, 19}, {600, 19}, {601, 16}, {1000, 16}, {1001, 18}};  // 17.5, half to even
    for (const Caso& c : casi) EXPECT_EQ(PrezzoMedioBiglietto(c.posti, 20, 15, 10, 30), c.atteso) << c.posti;
    EXPECT_EQ(PrezzoMedioBiglietto(1200, 25, 25, 25, 25), 25);
    EXPECT_EQ(PrezzoMedioBiglietto(200, 24.5, 0, 0, 0), 24);  // half to even
}

TEST(Incassi, CampoDeiDirittiTv) {
    const std::pair<const char*, const char*> casi[] = {
        {"QP", "PlayOff"}, {"B1XP", "PlayOff"}, {"A", "Campionato"}, {"B2O1", "Campionato"}, {"C1A", "Campionato"}, {"SUP", "ITALIA"},
        {"CIQ", "ITALIA"}, {"A24F", "ITALIA"},  {"EU1A", "Coppe"},   {"ULP16", "Coppe"},     {"FRIE", ""},          {"STAR", ""},
        {"CBEL", ""},      {"NE1A", ""}};
    for (const auto& [serie, campo] : casi) EXPECT_EQ(CampoDirittiTv(serie), QString(campo)) << serie;
}

// The TV contract chosen: 30 a league game.
void ContrattoTv(FixtureCarriera& f) {
    f.inserisci(f.tab(TabTv), {{"TV", 1}, {"Campionato", 30.0}, {"PlayOff", 50.0}, {"Coppe", 40.0}, {"ITALIA", 35.0}, {"Scelto", 1}});
}

TEST(Incassi, PartitaInCasaBigliettiTvPresenzeERecord) {
    FixtureCarriera f;
    ContrattoTv(f);
    ctx().DataCorrente = Data(2007, 10, 21);
    // Arena of 3000 seats, price 18; the record of the attendance is stored
    // as a text that sorts before the new figure.
    f.impostazione("HI_SP", "900");
    f.sav().exec("UPDATE Squadre_7 SET Posizione = 1 WHERE Id = 3");
    f.sav().exec("UPDATE Squadre_7 SET Posizione = 10 WHERE Id = 4");
    const double soldi = f.valore("SELECT Soldi FROM Squadre_7 WHERE Id = 3").toDouble();
    Estrazioni e({0.5, 0.1, 0.2, 0.3, 0.4});  // fill; the four merchandise shares
    const IncassiPartita r = RegistraIncassi("A", 3, 4);
    // 45, 45 + 27 = 72, 72 + 18 = 90, + 5 = 95.
    EXPECT_EQ(r.PrezzoMedio, 18);
    EXPECT_EQ(r.Riempimento, 95);
    EXPECT_EQ(r.Presenze, 2850);
    EXPECT_TRUE(r.Biglietti);
    EXPECT_DOUBLE_EQ(r.Incasso, 51.3);
    EXPECT_EQ(r.TestoIncasso, QStringLiteral("51.300"));
    EXPECT_DOUBLE_EQ(f.valore("SELECT Importo FROM Finanze_7 WHERE Tipo = 'Biglietti'").toDouble(), 51.3);
    EXPECT_DOUBLE_EQ(f.valore("SELECT Importo FROM Finanze_7 WHERE Tipo = 'Diritti TV'").toDouble(), 30);
    EXPECT_DOUBLE_EQ(f.valore("SELECT Soldi FROM Squadre_7 WHERE Id = 3").toDouble(), soldi + 51.3 + 30);
    EXPECT_EQ(f.valore("SELECT Valore FROM Stat_7 WHERE Chiave = 'CAPIENZA' AND Data = '2007-10-21'").toInt(), 2850);
    EXPECT_EQ(f.valore("SELECT Valore FROM Tab_7 WHERE Chiave = 'HI_SP'").toString(), QStringLiteral("2850"));
    EXPECT_EQ(f.valore("SELECT Valore FROM Tab_7 WHERE Chiave = 'HI_IN'").toString(), QStringLiteral("51300"));
    // No merchandise in store: four sale rows of nothing.
    EXPECT_EQ(f.conta(TabMerch(7), "Segno = 'R' AND Qta = 0"), 4);

    // A smaller crowd later does not lower the records.
    f.sav().exec("UPDATE Squadre_7 SET Capienza = 100 WHERE Id = 3");
    RegistraIncassi("A", 3, 4);
    EXPECT_EQ(f.valore("SELECT Valore FROM Tab_7 WHERE Chiave = 'HI_SP'").toString(), QStringLiteral("2850"));
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'HI_IN'"), 1);
}

TEST(Incassi, TrasfertaSoloTvCampoNeutroNienteIncasso) {
    FixtureCarriera f;
    ContrattoTv(f);
    ctx().DataCorrente = Data(2007, 12, 2);
    const IncassiPartita r = RegistraIncassi("A", 4, 3);
    EXPECT_TRUE(r.Calcolati);
    EXPECT_FALSE(r.Biglietti);
    EXPECT_EQ(r.TestoIncasso, QStringLiteral("n.d."));
    EXPECT_EQ(f.conta(TabFinanze(7), "Tipo = 'Biglietti'"), 0);
    EXPECT_EQ(f.conta(TabFinanze(7), "Tipo = 'Diritti TV'"), 1);
    EXPECT_EQ(f.conta(TabMerch(7)), 4);  // merchandise sold at the opponent's arena too
    EXPECT_EQ(f.conta(TabStat(7)), 0);

    // A cup game on neutral ground, the user's club at home: TV only.
    f.sav().exec("DELETE FROM Merch_7");
    const IncassiPartita n = RegistraIncassi("CIQ", 3, 4);
    EXPECT_FALSE(n.CampoProprio);
    EXPECT_EQ(n.TestoIncasso, QStringLiteral("n.d."));
    EXPECT_EQ(f.conta(TabMerch(7)), 0);
    EXPECT_DOUBLE_EQ(f.valore("SELECT SUM(Importo) FROM Finanze_7 WHERE Tipo = 'Diritti TV'").toDouble(), 65);

    // A friendly earns no TV rights; a game without the user's club earns nothing.
    RegistraIncassi("FRIE", 4, 3);
    EXPECT_EQ(f.conta(TabFinanze(7), "Tipo = 'Diritti TV'"), 2);
    const long long movimenti = f.conta(TabFinanze(7));
    EXPECT_FALSE(RegistraIncassi("A", 4, 21).Calcolati);
    EXPECT_EQ(f.conta(TabFinanze(7)), movimenti);
}

TEST(Incassi, PresenzeMaiNegativeETetti) {
    FixtureCarriera f;
    ctx().DataCorrente = Data(2007, 10, 21);
    // Dear tickets and two clubs at the bottom: the fill falls below zero.
    f.sav().exec(
        "UPDATE Squadre_7 SET Prezzo = 200, Prezzograd = 200, Prezzodist = 200, Prezzopart = 200, Posizione = 18 WHERE Id IN (3, 4)");
    Estrazioni e({0.0});
    const IncassiPartita r = RegistraIncassi("A", 3, 4);
    EXPECT_EQ(r.Riempimento, 0);
    EXPECT_EQ(r.Presenze, 0);
    EXPECT_DOUBLE_EQ(r.Incasso, 0);

    // The crowd base of lower levels is capped.
    f.sav().exec("UPDATE Squadre_7 SET Capienza = 2000, Prezzo = 10, Prezzograd = 10, Prezzodist = 10, Prezzopart = 10, Posizione = 1");
    Estrazioni e2({0.5, 0.0});
    EXPECT_FLOAT_EQ(static_cast<float>(RegistraIncassi("B1A", 3, 4).Spettatori), 1450);
    Estrazioni e3({0.0});
    EXPECT_DOUBLE_EQ(RegistraIncassi("A", 3, 4).Spettatori, 2000);
}

TEST(Merchandising, QuoteScorteENotiziaUnaVolta) {
    FixtureCarriera f;
    for (int k = 1; k <= 4; ++k)
        f.inserisci(f.tab(TabMerch), {{"Tipo", QString::number(k)}, {"Segno", "C"}, {"Qta", 120}, {"Importo", 0.0}});
    const double soldi = f.valore("SELECT Soldi FROM Squadre_7 WHERE Id = 3").toDouble();
    {
        Estrazioni e({0.1, 0.2, 0.3, 0.4});  // shares 0.1 to 0.4 of 500 buyers: 50, 100, 150, 200
        VendiMerchandising(500);
    }
    Cursore c = f.sav().query("SELECT Tipo, Qta, Importo FROM Merch_7 WHERE Segno = 'R' ORDER BY rowid");
    const double qta[] = {50, 100, 120, 120}, importo[] = {500, 700, 4800, 1800};
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(c.next());
        EXPECT_EQ(c.valore(1).toDouble(), qta[k]);
        EXPECT_EQ(c.valore(2).toDouble(), importo[k]);
    }
    EXPECT_DOUBLE_EQ(f.valore("SELECT Soldi FROM Squadre_7 WHERE Id = 3").toDouble(), soldi + 7.8);
    EXPECT_EQ(f.conta(TabFinanze(7), "Tipo = 'Vendita Merchandising'"), 4);
    EXPECT_EQ(CalcolaGiacenza(1), 70);
    EXPECT_EQ(CalcolaGiacenza(3), 0);
    EXPECT_EQ(f.conta(TabNews(7)), 0);
    {
        Estrazioni e({0.25, 0.25, 0.25, 0.25});  // 1000 buyers: everything left goes
        VendiMerchandising(1000);
    }
    EXPECT_EQ(f.conta(TabNews(7), "Tipo = 15 AND Oggetto = 'Ordini Merchandising' AND Mittente = 'Direzione Marketing'"), 1);
    {
        Estrazioni e({0.25, 0.25, 0.25, 0.25});  // still empty: no second warning
        VendiMerchandising(1000);
    }
    EXPECT_EQ(f.conta(TabNews(7)), 1);
    EXPECT_EQ(f.conta(TabMerch(7), "Segno = 'R'"), 12);
    {
        Estrazioni e({0.25, 0.25, 0.25, 0.25});  // 33 buyers: 8.25 each, the fraction dropped
        f.inserisci(f.tab(TabMerch), {{"Tipo", "2"}, {"Segno", "C"}, {"Qta", 100}, {"Importo", 0.0}});
        VendiMerchandising(33);
    }
    EXPECT_EQ(f.valore("SELECT Qta FROM Merch_7 WHERE Segno = 'R' AND Tipo = '2' ORDER BY rowid DESC LIMIT 1").toInt(), 8);
}

}  // namespace
}  // namespace corvana
