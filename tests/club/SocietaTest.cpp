// The club's business on the career fixture: the ledger, the arena (sectors,
// picture, prices, works) and the attendance chart.
#include "support/FixtureCarriera.h"

#include "club/Affluenza.h"
#include "club/Palazzetto.h"
#include "club/SituazioneAnnuale.h"
#include "clubupdate/GiornataClub.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "platform/files/Percorsi.h"

#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

class Societa : public ::testing::Test {
protected:
    double soldi() { return fx.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = 3").arg(fx.tab(TabSquadre))).toDouble(); }
    // Sets the arena capacity on the club's row, which the sector, price and picture checks read.
    void capienza(long long posti) {
        fx.sav().exec(QStringLiteral("UPDATE %1 SET Capienza = ? WHERE Id = 3").arg(fx.tab(TabSquadre)), {posti});
    }
    FixtureCarriera fx;
};

// ---- ledger -----------------------------------------------------------------

TEST_F(Societa, LedgerSidesTotalsAndNet) {
    // The sign picks the side: one type can appear as both income and expense, and zero goes on
    // neither.
    RegistraMovimento("Biglietti", 120.5);
    RegistraMovimento("Biglietti", 30);
    RegistraMovimento("Mercato", 200);  // one type on both sides
    RegistraMovimento("Mercato", -350);
    RegistraMovimento("Stipendi Staff", -20);
    RegistraMovimento("Accordi Marketing", 0);  // on neither side
    const SituazioneAnnuale s = CaricaSituazioneAnnuale();
    // Soldi moves with every movement: 5000 + 150.5 + 200 - 350 - 20.
    EXPECT_DOUBLE_EQ(s.soldi, 5000 + 150.5 - 150 - 20);
    ASSERT_EQ(s.entrate.size(), 2u);
    // Each side is listed by type name, not by the order of registration.
    EXPECT_EQ(s.entrate[0].tipo, "Biglietti");
    EXPECT_DOUBLE_EQ(s.entrate[0].importo, 150.5);
    EXPECT_EQ(s.entrate[1].tipo, "Mercato");
    EXPECT_DOUBLE_EQ(s.entrate[1].importo, 200);
    ASSERT_EQ(s.uscite.size(), 2u);
    EXPECT_EQ(s.uscite[0].tipo, "Mercato");
    EXPECT_DOUBLE_EQ(s.uscite[0].importo, 350);  // expenses read as positive figures
    EXPECT_EQ(s.uscite[1].tipo, "Stipendi Staff");
    // The totals are 150.5 + 200 = 350.5 in and 350 + 20 = 370 out, for a net of -19.5.
    EXPECT_DOUBLE_EQ(*s.totaleEntrate, 350.5);
    EXPECT_DOUBLE_EQ(*s.totaleUscite, 370);
    EXPECT_DOUBLE_EQ(*s.saldo, -19.5);
}

TEST_F(Societa, EmptyLedgerAndOnlyExpenses) {
    SituazioneAnnuale s = CaricaSituazioneAnnuale();
    EXPECT_TRUE(s.entrate.empty() && s.uscite.empty());
    // With no movements the totals and the net are empty optionals rather than zeros.
    EXPECT_FALSE(s.totaleEntrate || s.totaleUscite || s.saldo);
    EXPECT_DOUBLE_EQ(s.soldi, 5000);  // the money shows all the same

    // An expense larger than the money is still booked, and Soldi goes negative: 5000 - 6000 =
    // -1000.
    RegistraMovimento("Multe", -6000);
    s = CaricaSituazioneAnnuale();
    EXPECT_TRUE(s.entrate.empty());
    EXPECT_FALSE(s.totaleEntrate);
    EXPECT_DOUBLE_EQ(*s.saldo, -6000);
    EXPECT_DOUBLE_EQ(s.soldi, -1000);
}

TEST_F(Societa, EveryExpenseTypeIsListedBeyondTen) {
    const QStringList tipi{"Contratti Staff",    "Lavori Palazzetto",     "Manutenzione",       "Mercato",        "Multe", "Multe Tifosi",
                           "Prestito Giocatori", "Produz. Merchandising", "Stipendi Giocatori", "Stipendi Staff", "Tagli", "Varie"};
    // The types are registered in reverse, so the listing has to reorder them by name; the amounts
    // 1 to 12 total 78.
    for (int i = tipi.size() - 1; i >= 0; --i) RegistraMovimento(tipi[i], -(i + 1));
    const SituazioneAnnuale s = CaricaSituazioneAnnuale();
    ASSERT_EQ(s.uscite.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(s.uscite[i].tipo, tipi[i]);
        EXPECT_DOUBLE_EQ(s.uscite[i].importo, i + 1);
    }
    EXPECT_DOUBLE_EQ(*s.totaleUscite, 78);
}

// ---- arena --------------------------------------------------------------------

TEST_F(Societa, SeatsAndSharesByCapacity) {
    struct Caso {
        double capienza;
        int settori;
        std::array<long long, kSettori> posti;
    };
    // Up to 300 seats there is one sector, up to 600 two, up to 1000 three, and beyond that four.
    // The shares are 80/20, 50/30/20 and 40/30/20/10, each rounded on its own: 601 seats give
    // 300.5 rounded to 301, then 180 and 120, while 1001 seats give 400, 300, 200 and 100, one
    // seat short of the capacity.
    const Caso casi[] = {{300, 1, {300, 0, 0, 0}},     {301, 2, {241, 60, 0, 0}},     {600, 2, {480, 120, 0, 0}},
                         {601, 3, {301, 180, 120, 0}}, {1000, 3, {500, 300, 200, 0}}, {1001, 4, {400, 300, 200, 100}}};
    for (const Caso& c : casi) {
        EXPECT_EQ(SettoriAperti(c.capienza), c.settori) << c.capienza;
        EXPECT_EQ(PostiSettori(c.capienza), c.posti) << c.capienza;
    }
}

TEST_F(Societa, ArenaPictureByCapacityAndTheClubsOwn) {
    // The picture number rises by 5 for every 1500 seats, rounded up and capped at 100: 1 and 1500
    // seats give 005, 1501 give 010 and 28500 give 095, while zero seats give no picture.
    const std::pair<double, const char*> casi[] = {{1500, "GRAPHICS\\Arena\\Arena_005.jpg"},
                                                   {1501, "GRAPHICS\\Arena\\Arena_010.jpg"},
                                                   {28500, "GRAPHICS\\Arena\\Arena_095.jpg"},
                                                   {28501, "GRAPHICS\\Arena\\Arena_100.jpg"},
                                                   {60000, "GRAPHICS\\Arena\\Arena_100.jpg"},
                                                   {1, "GRAPHICS\\Arena\\Arena_005.jpg"},
                                                   {0, ""}};
    for (const auto& [posti, atteso] : casi) EXPECT_EQ(ImmagineArena(posti, 3), QLatin1String(atteso)) << posti;
    // Once the club has its own picture, it replaces the generic one at any capacity, including
    // zero.
    fx.cartella().scrivi("Graphics/Arena/3.jpg", "jpg");
    // Clearing the file cache before asking again lets the newly written picture be found.
    SvuotaCacheFile();
    for (double posti : {0.0, 1500.0, 60000.0}) EXPECT_EQ(ImmagineArena(posti, 3), "Graphics\\Arena\\3.jpg") << posti;
    // Club 4 has no picture of its own and keeps the generic one.
    EXPECT_EQ(ImmagineArena(1500, 4), "GRAPHICS\\Arena\\Arena_005.jpg");
}

TEST_F(Societa, PriceStepsAtTheFloorsAndAtEighty) {
    struct Caso {
        int settore, prezzo, passo, atteso;
    };
    // In these cases a cut is refused only from a price at or below the sector's floor (Curva 5,
    // Gradinata 10, Distinti and Parterre 15), and a raise only from 80 or more; otherwise the
    // whole step applies, so Curva 6 - 5 gives 1 and 79 + 5 gives 84.
    const Caso casi[] = {
        {Curva, 5, -1, 5},       {Curva, 5, -5, 5},      {Curva, 6, -5, 1},      {Curva, 7, -5, 2},      {Curva, 6, -1, 5},
        {Gradinata, 10, -1, 10}, {Gradinata, 11, -5, 6}, {Distinti, 15, -5, 15}, {Parterre, 15, -1, 15}, {Parterre, 16, -1, 15},
        {Curva, 80, +1, 80},     {Curva, 80, +5, 80},    {Parterre, 84, +1, 84}, {Curva, 79, +5, 84},    {Distinti, 76, +5, 81},
        {Gradinata, 0, -1, 0},   {Gradinata, 0, +5, 5},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CambiaPrezzo(c.settore, c.prezzo, c.passo), c.atteso) << c.settore << " " << c.prezzo << " " << c.passo;
}

TEST_F(Societa, PricesStoredWithAbsentSectorsAsZero) {
    const QString sql = QStringLiteral("SELECT Prezzo || '/' || Prezzograd || '/' || Prezzodist || '/' || Prezzopart FROM %1 WHERE Id = 3")
                            .arg(fx.tab(TabSquadre));
    // 300 seats open one sector, and saving stores 0 for the closed sectors whatever the array
    // holds.
    capienza(300);
    VistaPalazzetto v = CaricaPalazzetto();
    EXPECT_EQ(v.luogo, "Palazzetto Aquile");
    EXPECT_EQ(v.settori, 1);
    EXPECT_EQ(v.prezzi, (std::array<int, kSettori>{20, 15, 10, 30}));
    SalvaPrezzi(v.prezzi);  // Continue without touching a button
    EXPECT_EQ(fx.valore(sql).toString(), "20/0/0/0");

    capienza(601);
    SalvaPrezzi({25, 12, 18, 40});
    EXPECT_EQ(fx.valore(sql).toString(), "25/12/18/0");
    capienza(1001);
    SalvaPrezzi({25, 12, 18, 40});
    EXPECT_EQ(fx.valore(sql).toString(), "25/12/18/40");
    v = CaricaPalazzetto();
    EXPECT_EQ(v.prezzi, (std::array<int, kSettori>{25, 12, 18, 40}));
    // 1001 seats split 400/300/200/100, as SeatsAndSharesByCapacity shows.
    EXPECT_EQ(v.posti, (std::array<long long, kSettori>{400, 300, 200, 100}));
}

// ---- works ------------------------------------------------------------------------

TEST_F(Societa, WorksOrdersAndTheirRefusals) {
    const QString lavori = fx.tab(TabLavori);
    // The seat count moves in steps between 0 and 2500, and one step back from the first step
    // returns to 0.
    EXPECT_EQ(CambiaPostiLavori(0, -1), 0);
    EXPECT_EQ(CambiaPostiLavori(2500, +1), 2500);
    EXPECT_EQ(CambiaPostiLavori(CambiaPostiLavori(0, +1), -1), 0);
    // Works cost 2.5 thousand per seat, so 100 seats cost 250.
    EXPECT_DOUBLE_EQ(CostoLavori(100) * 1000, 250000);

    // Zero seats, 150 seats (between the steps that CambiaPostiLavori reaches) and 2600 seats
    // (past the top) are refused, and no row is written.
    EXPECT_EQ(OrdinaLavori(0), EsitoLavori::NessunPosto);
    EXPECT_EQ(OrdinaLavori(150), EsitoLavori::PostiNonValidi);
    EXPECT_EQ(OrdinaLavori(2600), EsitoLavori::PostiNonValidi);
    EXPECT_EQ(fx.conta(lavori), 0);

    ASSERT_EQ(OrdinaLavori(100), EsitoLavori::Ordinati);
    std::optional<LavoriInCorso> l = CaricaLavori();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->posti, 100);
    EXPECT_DOUBLE_EQ(l->importo, 250);
    // Works take one week for every 100 seats: 100 seats take 1 week and 2500 take 25.
    EXPECT_EQ(l->settimane, 1);
    EXPECT_EQ(OrdinaLavori(2500), EsitoLavori::GiaInCorso);  // a second order while works run
    EXPECT_EQ(fx.conta(lavori), 1);
    EXPECT_DOUBLE_EQ(soldi(), 5000);  // nothing paid at the order
    EXPECT_EQ(fx.conta(fx.tab(TabFinanze)), 0);

    fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(lavori));
    int posti = 0;
    // 25 steps reach 2500, and the 26th is held at the top.
    for (int i = 0; i < 26; ++i) posti = CambiaPostiLavori(posti, +1);
    ASSERT_EQ(OrdinaLavori(posti), EsitoLavori::Ordinati);
    l = CaricaLavori();
    EXPECT_EQ(l->posti, 2500);
    EXPECT_DOUBLE_EQ(l->importo, 6250);
    EXPECT_EQ(l->settimane, 25);
}

TEST_F(Societa, WorksCompleteThroughTheDailyUpdate) {
    capienza(2900);
    // 200 seats take two weeks and cost 500, which is charged when the works complete.
    ASSERT_EQ(OrdinaLavori(200), EsitoLavori::Ordinati);
    GiornoGiocato g;
    g.competizioni = {{QStringLiteral("A"), 3}};
    g.data = Data(2007, 10, 21);
    ElaboraGiornata(g);
    // One processed day leaves one week to go and the capacity unchanged.
    EXPECT_EQ(CaricaLavori()->settimane, 1);
    EXPECT_EQ(CaricaPalazzetto().capienza, 2900);
    g.data = Data(2007, 10, 28);
    // The next processed day ends the works: capacity becomes 2900 + 200 = 3100, and the picture
    // follows it, with 3100 seats rounding up to the third step, 015.
    ElaboraGiornata(g);
    EXPECT_FALSE(CaricaLavori());
    const VistaPalazzetto v = CaricaPalazzetto();
    EXPECT_EQ(v.capienza, 3100);
    EXPECT_EQ(v.immagine, "GRAPHICS\\Arena\\Arena_015.jpg");
    EXPECT_DOUBLE_EQ(
        fx.valore(QStringLiteral("SELECT SUM(Importo) FROM %1 WHERE Tipo = 'Lavori Palazzetto'").arg(fx.tab(TabFinanze))).toDouble(), -500);
    EXPECT_EQ(OrdinaLavori(100), EsitoLavori::Ordinati);  // a new order once the works are over
}

// ---- attendance chart ----------------------------------------------------------

TEST_F(Societa, ChartSlotsAndScale) {
    const QString stat = fx.tab(TabStat);
    struct Caso {
        int righe;         // attendance rows (days from 2007-10-01, newest written first)
        long long record;  // -1: no record row
        int massimo;
        std::optional<int> divisioni;
    };
    // A ceiling that no listed step divides, or of one thousand only (a small
    // club's arena), takes round steps and is raised to a whole step.
    const Caso casi[] = {{0, -1, 10000, 10},   {5, 2300, 3000, 3},   {5, 7500, 8000, 4}, {5, 8200, 9000, 6},
                         {5, 13999, 14000, 7}, {5, 10500, 12000, 6}, {5, 5000, 6000, 6}, {5, -1, 10000, 5},
                         {45, 4999, 5000, 5},  {5, 650, 1000, 5},    {5, 1999, 2000, 2}, {5, 16500, 20000, 4}};
    // The record sets the scale: the ceiling is the next thousand strictly above it (4999 gives
    // 5000, 5000 gives 6000), raised further when a round step needs it, as 16500 becomes 20000 in
    // steps of 5000. A ceiling of 1000 uses 200-seat steps, and with no record the scale is 10000
    // in 5 divisions.
    for (const Caso& c : casi) {
        fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(stat));
        // Each case clears the record, so the -1 cases run with none.
        fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'HI_SP'").arg(fx.tab(TabImpostazioni)));
        for (int i = c.righe - 1; i >= 0; --i)
            fx.inserisci(stat, {{"Chiave", "CAPIENZA"}, {"Data", Data(2007, 10, 1).piuGiorni(i).iso()}, {"Valore", 1000 + i}});
        // This older row is stored under another key; slot 0 still shows the first attendance day,
        // which shows that only CAPIENZA rows are charted.
        fx.inserisci(stat, {{"Chiave", "ALTRO"}, {"Data", "2007-09-01"}, {"Valore", 9}});
        if (c.record >= 0) fx.impostazione("HI_SP", QString::number(c.record));
        const GraficoAffluenza g = CaricaGraficoAffluenza();
        SCOPED_TRACE(testing::Message() << c.righe << " rows, record " << c.record);
        EXPECT_EQ(g.visibile, c.righe > 0);
        // With no rows the chart is hidden and its scale is not checked.
        if (c.righe == 0) continue;
        EXPECT_EQ(g.scala.minimo, 0);
        EXPECT_EQ(g.scala.massimo, c.massimo);
        EXPECT_EQ(g.scala.divisioni, c.divisioni);
        // Oldest first; the slots after the last match read "0".
        EXPECT_EQ(g.etichette[0], "01/10/2007");
        EXPECT_DOUBLE_EQ(g.spettatori[0], 1000);
        // With 45 rows only kSlotAffluenza slots are filled, starting from the oldest day.
        const int piene = std::min(c.righe, kSlotAffluenza);
        EXPECT_EQ(g.etichette[piene - 1], Data(2007, 10, 1).piuGiorni(piene - 1).testo());
        EXPECT_DOUBLE_EQ(g.spettatori[piene - 1], 1000 + piene - 1);
        for (int i = piene; i < kSlotAffluenza; ++i) {
            EXPECT_EQ(g.etichette[i], "0");
            EXPECT_DOUBLE_EQ(g.spettatori[i], 0);
        }
    }
}

}  // namespace
