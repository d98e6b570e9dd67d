// The club's screens offscreen, driven by clicks: the ledger, the arena with
// its works and chart, the merchandise, the staff and its hiring screen, and
// the submenu entries and inbox items that open them.
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureSchermi.h"
#include "support/PercorsoSocieta.h"

#include "club/screens/Finanze.h"
#include "club/screens/Merchandising.h"
#include "club/screens/Palazzetto.h"
#include "club/screens/SchermiClub.h"
#include "club/screens/Staff.h"
#include "club/screens/StaffChange.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/News.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/News.h"
#include "frame/screens/SchermiFrame.h"
#include "frame/screens/SottoMenu.h"
#include "matchday/screens/SchermiGiornata.h"
#include "platform/ui/Immagine.h"

#include <QBarCategoryAxis>
#include <QChartView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

// Only what the player sees is clicked.
void CliccaVisibile(QWidget* w) {
    // ASSERT macros return from this void helper when they fail, so a null or hidden widget fails
    // the test and is never clicked.
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    test::Clicca(w);
}

// Each test starts with the real club screens registered, a career fixture (fx) for the save's
// tables, and a test desk where opened screens are looked up by object name.
class SchermiSocieta : public ::testing::Test {
protected:
    void SetUp() override { RegistraSchermiClub(); }
    void TearDown() override {
        RegistraSchermiClub();  // the real screens back in place of any stand-in
        test::Elabora();
    }
    // Opens the screen by name and finds it on the test desk; qobject_cast gives null when no
    // screen of that name or type is there, which is why callers ASSERT_NE the result.
    template <class T>
    T* apri(const QString& nome) {
        ApriSchermo(nome);
        return qobject_cast<T*>(desk.schermo(nome));
    }
    // Stand-in screens that only show they were opened.
    void sostituti(const QStringList& nomi) {
        // Each name is registered again with a factory that makes a bare QWidget child of the
        // desk, so a button's target can be checked without building the real screen; TearDown
        // puts the real factories back.
        for (const QString& n : nomi)
            RegistroSchermi::istanza().registra(n, n, [](QWidget* d, const ParametriSchermo&) { return new QWidget(d); });
    }
    // Looks through every recorded screen, not only the last one, for the desk refresh named
    // AggiornaPannelli.
    bool desktornato() const {
        for (const SchermoRegistrato& s : autopilota().schermi())
            if (s.nome == QLatin1String("AggiornaPannelli")) return true;
        return false;
    }
    // The four stored ticket prices of club 3 joined with slashes. The arena test maps them to
    // Curva, Gradinata, Distinti and Parterre in that order, e.g. "20/15/10/30" at the start.
    QString prezzi() {
        return fx
            .valore(QStringLiteral("SELECT Prezzo || '/' || Prezzograd || '/' || Prezzodist || '/' || Prezzopart FROM %1 WHERE Id = 3")
                        .arg(fx.tab(TabSquadre)))
            .toString();
    }
    FixtureCarriera fx;
    test::DeskDiProva desk;
};

// A missing item returns "<vuota>", so a wrong layout shows up in the failure message instead of
// crashing on a null item.
QString cella(QTableWidget* t, int r, int c) { return t->item(r, c) ? t->item(r, c)->text() : QStringLiteral("<vuota>"); }

TEST_F(SchermiSocieta, LedgerShowsMoneyAndRowsAndOpensTheContracts) {
    RegistraMovimento("Biglietti", 120.5);
    RegistraMovimento("Mercato", 200);
    RegistraMovimento("Mercato", -350);
    // Width 2 with zero fill names these Spesa 01 to Spesa 11. The rows sort by name in number
    // order, which makes Spesa 11 the last expense row and Mercato the first.
    for (int i = 1; i <= 11; ++i) RegistraMovimento(QStringLiteral("Spesa %1").arg(i, 2, 10, QLatin1Char('0')), -i);
    auto* f = apri<Finanze>("Finanze");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label1->text(), "Situazione Annuale");
    EXPECT_EQ(f->SSPanel2->text(), "4.905.000 €");  // 4,904.5 thousand, shown to the thousand
    ASSERT_EQ(f->Entrate->rowCount(), 2);
    EXPECT_EQ(cella(f->Entrate, 0, 0), "Biglietti");
    EXPECT_EQ(cella(f->Entrate, 0, 1), "120.500 ");
    EXPECT_EQ(cella(f->Entrate, 1, 0), "Mercato");
    ASSERT_EQ(f->Uscite->rowCount(), 12);  // every type, the side scrolls
    EXPECT_EQ(cella(f->Uscite, 0, 0), "Mercato");
    EXPECT_EQ(cella(f->Uscite, 0, 1), "350.000 ");
    EXPECT_EQ(cella(f->Uscite, 11, 0), "Spesa 11");
    // Twelve expense rows overflow the table and give it a scroll range; the two income rows fit,
    // so the income side has none.
    EXPECT_GT(f->Uscite->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(f->Entrate->verticalScrollBar()->maximum(), 0);
    // Amounts are in thousands. Income is 120.5 + 200 = 320.5, shown as "320.500". Expenses are
    // 350 + (1 + … + 11 = 66) = 416. The balance is 320.5 − 416 = −95.5.
    EXPECT_EQ(f->TotEntrate->text(), "320.500");
    EXPECT_EQ(f->TotUscite->text(), "416.000");
    EXPECT_EQ(f->Saldo->text(), "-95.500");

    f->close();
    test::Elabora();
    sostituti({"Tecnico", "Sponsor", "DirittiTV"});
    // A table of pointers to members pairs each ledger button with the screen it must open. The
    // loop reaches each button through ->*.
    const std::pair<PulsanteImmagine * Finanze::*, const char*> pulsanti[] = {
        {&Finanze::Image1, "Tecnico"}, {&Finanze::SSCommand4, "Sponsor"}, {&Finanze::SSCommand3, "DirittiTV"}};
    for (const auto& [pulsante, schermo] : pulsanti) {
        auto* l = apri<Finanze>("Finanze");
        ASSERT_NE(l, nullptr);
        CliccaVisibile(l->*pulsante);
        EXPECT_EQ(desk.schermo("Finanze"), nullptr) << schermo;
        QWidget* s = desk.schermo(QLatin1String(schermo));
        ASSERT_NE(s, nullptr) << schermo;
        s->close();
    }
    auto* l = apri<Finanze>("Finanze");
    CliccaVisibile(l->SSCommand10);
    EXPECT_EQ(desk.schermo("Finanze"), nullptr);
    EXPECT_TRUE(desktornato());
}

TEST_F(SchermiSocieta, EmptyLedgerShowsOnlyTheMoney) {
    // Soldi is kept in thousands: −1250 is shown as "-1.250.000 €". With no movements, the totals
    // stay empty rather than showing zero.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Soldi = -1250 WHERE Id = 3").arg(fx.tab(TabSquadre)));
    auto* f = apri<Finanze>("Finanze");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SSPanel2->text(), "-1.250.000 €");
    EXPECT_EQ(f->Entrate->rowCount() + f->Uscite->rowCount(), 0);
    EXPECT_TRUE(f->TotEntrate->text().isEmpty() && f->TotUscite->text().isEmpty() && f->Saldo->text().isEmpty());
}

TEST_F(SchermiSocieta, ArenaButtonsAndContinueStorePrices) {
    auto* p = apri<Palazzetto>("Palazzetto");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->SSPanel10->text(), "Luogo di Gioco: Palazzetto Aquile");
    // Label4[4 + sector] holds each sector's seats. Here Curva has 1,200 seats and Parterre 300.
    EXPECT_EQ(p->Label3->text(), "Numero di posti a sedere: 3.000");
    EXPECT_EQ(p->Image1->immagine(), "GRAPHICS\\Arena\\Arena_010.jpg");
    EXPECT_EQ(p->Label4[4]->text(), " Posti disponibili: 1.200");
    EXPECT_EQ(p->Label4[7]->text(), " Posti disponibili: 300");
    // Frecce[sector] is indexed +1, −1, +5, −5. Starting from 20/15/10/30, the clicks below give
    // Curva 20+1+5 = 26, Gradinata 14, Distinti 10 and Parterre 25.
    EXPECT_EQ(p->Prezzo[Curva]->text(), "20");
    CliccaVisibile(p->Frecce[Curva][0]);      // +1
    CliccaVisibile(p->Frecce[Curva][2]);      // +5
    CliccaVisibile(p->Frecce[Gradinata][1]);  // −1
    CliccaVisibile(p->Frecce[Distinti][3]);   // −5 at 10: below the floor, nothing
    CliccaVisibile(p->Frecce[Parterre][3]);   // −5
    EXPECT_EQ(p->Prezzo[Curva]->text(), "26");
    EXPECT_EQ(p->Prezzo[Gradinata]->text(), "14");
    EXPECT_EQ(p->Prezzo[Distinti]->text(), "10");
    EXPECT_EQ(p->Prezzo[Parterre]->text(), "25");
    EXPECT_EQ(prezzi(), "20/15/10/30");  // nothing stored before Continue
    CliccaVisibile(p->SSCommand10);
    EXPECT_EQ(prezzi(), "26/14/10/25");
    EXPECT_EQ(desk.schermo("Palazzetto"), nullptr);
    EXPECT_TRUE(desktornato());
}

TEST_F(SchermiSocieta, SmallArenaHasOneSectorAndStoresZeros) {
    // With 300 seats only Curva gets any. Every later sector shows "n.d." and "--", its arrows are
    // hidden, and Continue stores 0 for it.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Capienza = 300 WHERE Id = 3").arg(fx.tab(TabSquadre)));
    auto* p = apri<Palazzetto>("Palazzetto");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Label4[4]->text(), " Posti disponibili: 300");
    // The loop starts at Gradinata and runs to kSettori, so it covers every sector after Curva.
    for (int s = Gradinata; s < kSettori; ++s) {
        EXPECT_EQ(p->Label4[4 + s]->text(), " n.d.");
        EXPECT_EQ(p->Prezzo[s]->text(), "--");
        for (PulsanteImmagine* b : p->Frecce[s]) EXPECT_FALSE(b->isVisible());
    }
    for (PulsanteImmagine* b : p->Frecce[Curva]) EXPECT_TRUE(b->isVisible());
    CliccaVisibile(p->SSCommand10);
    EXPECT_EQ(prezzi(), "20/0/0/0");
}

TEST_F(SchermiSocieta, WorksOrderDisablesTheButtons) {
    auto* p = apri<Palazzetto>("Palazzetto");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->SSPanel14->text(), "Nessun lavoro in corso");
    CliccaVisibile(p->SSCommand3);  // 0 seats: nothing ordered
    EXPECT_EQ(fx.conta(fx.tab(TabLavori)), 0);
    EXPECT_TRUE(p->SSCommand3->isEnabled());
    // Three clicks of SSCommand2 and one of SSCommand1 leave 200 seats, so each step is 100 seats.
    // The cost is 500 thousand, about 2.5 thousand a seat, and the works take 2 weeks.
    for (int i = 0; i < 3; ++i) CliccaVisibile(p->SSCommand2);
    CliccaVisibile(p->SSCommand1);
    EXPECT_EQ(p->SSPanel11->text(), "200");
    EXPECT_EQ(p->SSPanel13->text(), "500.000");
    CliccaVisibile(p->SSCommand3);
    EXPECT_EQ(fx.conta(fx.tab(TabLavori), "Posti = 200 AND Importo = 500 AND Settimane = 2"), 1);
    // Once the order is placed, all three buttons are disabled, so a second order can't be stacked
    // on a running one.
    for (PulsanteImmagine* b : {p->SSCommand1, p->SSCommand2, p->SSCommand3}) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(p->SSPanel13->text(), "500.000");
    EXPECT_EQ(p->SSPanel14->text(), "Settimane al termine dei lavori: 2");
    p->close();
    test::Elabora();
    // Reopened while the works run: the works, and no way to order again.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Posti = 1500, Importo = 3750").arg(fx.tab(TabLavori)));
    p = apri<Palazzetto>("Palazzetto");
    EXPECT_EQ(p->SSPanel11->text(), "1.500");
    EXPECT_EQ(p->SSPanel13->text(), "3.750.000");
    EXPECT_FALSE(p->SSCommand3->isEnabled());
}

TEST_F(SchermiSocieta, ChartHasFortyCategoriesAndTheStatedAxis) {
    auto* p = apri<Palazzetto>("Palazzetto");
    ASSERT_NE(p, nullptr);
    // With no CAPIENZA statistics the chart stays hidden and the Label10_0 label is shown in its
    // place.
    EXPECT_FALSE(p->Grafico->isVisibleTo(p));  // no home crowd yet
    EXPECT_TRUE(p->findChild<QLabel*>("Label10_0")->isVisible());
    p->close();
    test::Elabora();

    const QString stat = fx.tab(TabStat);
    // Five weekly crowds from 7 October 2007, 2,000 to 2,400. They fill the first five of the
    // axis's slots; the other slots stay empty.
    for (int i = 0; i < 5; ++i)
        fx.inserisci(stat, {{"Chiave", "CAPIENZA"}, {"Data", Data(2007, 10, 7).piuGiorni(7 * i).iso()}, {"Valore", 2000 + 100 * i}});
    struct Caso {
        const char* record;
        int massimo;
        // tacche counts the tick marks, not the gaps. For example, 9,000 with 7 ticks means 6
        // steps of 1,500.
        int tacche;  // divisions + 1
    };
    // 10,500 and 650: ceilings no listed step divides, or of a thousand, on round steps of 2,000 and 200
    for (const Caso& c : {Caso{"8200", 9000, 7}, Caso{"10500", 12000, 7}, Caso{"2300", 3000, 4}, Caso{"650", 1000, 6}}) {
        // Deleting first leaves a single HI_SP row, so the screen reads this case's record and not
        // an earlier one.
        fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'HI_SP'").arg(fx.tab(TabImpostazioni)));
        fx.impostazione("HI_SP", c.record);
        p = apri<Palazzetto>("Palazzetto");
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Grafico->isVisible());
        ASSERT_EQ(p->AsseDate->count(), kSlotAffluenza) << c.record;
        EXPECT_EQ(p->AsseDate->at(0), "07/10/2007");
        EXPECT_EQ(p->AsseDate->at(4), "04/11/2007");
        // The empty slots' labels differ only by zero-width spaces, since a category axis takes
        // each label once. With those removed, each reads "0".
        EXPECT_EQ(p->AsseDate->at(5).remove(QChar(0x200B)), "0");
        EXPECT_EQ(p->AsseDate->at(39).remove(QChar(0x200B)), "0");
        EXPECT_EQ(p->AsseSpettatori->min(), 0);
        EXPECT_EQ(p->AsseSpettatori->max(), c.massimo) << c.record;
        EXPECT_EQ(p->AsseSpettatori->tickCount(), c.tacche) << c.record;
        p->close();
        test::Elabora();
    }
}

TEST_F(SchermiSocieta, ProductionAfterYesNoneAfterNo) {
    auto* m = apri<Merchandising>("Merchandising");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Label1[2]->text(), "Divisa Ufficiale (prezzo di vendita: 40 €)");
    for (QLabel* l : {m->qt_saldo[2], m->qt_prod[2], m->qt_vend[2]}) EXPECT_EQ(l->text(), "0");
    for (QLabel* l : {m->imp_prod[2], m->imp_vend[2], m->imp_saldo[2]}) EXPECT_EQ(l->text(), "0 €");
    // Index 0 is the first article and index 2 is the third, stored with Tipo '3'. Image1 lowers
    // the batch and Image2 raises it; four raises take the third article to 1,000 pieces.
    EXPECT_EQ(m->lblArt[0]->text(), "100 per 700€");
    CliccaVisibile(m->Image1[2]);  // below batch 1: nothing
    for (int i = 0; i < 4; ++i) CliccaVisibile(m->Image2[2]);
    EXPECT_EQ(m->lblArt[2]->text(), "1000 per 16.000€");

    // This sets the answer given to the confirmation that Image3 asks for. With NO, no row is
    // written and the chosen batch stays.
    autopilota().impostaRisposta("NO");
    CliccaVisibile(m->Image3[2]);
    EXPECT_EQ(fx.conta(fx.tab(TabMerch)), 0);
    EXPECT_EQ(m->lblArt[2]->text(), "1000 per 16.000€");

    autopilota().impostaRisposta("SI");
    CliccaVisibile(m->Image3[2]);
    // With SI, one purchase row (Segno 'C') of 1,000 is written. Nothing is sold yet, so the
    // balance is −16,000, and the batch label goes back to the first batch.
    EXPECT_EQ(fx.conta(fx.tab(TabMerch), "Tipo = '3' AND Segno = 'C' AND Qta = 1000"), 1);
    EXPECT_EQ(m->qt_prod[2]->text(), "1.000");
    EXPECT_EQ(m->qt_saldo[2]->text(), "1.000");
    EXPECT_EQ(m->imp_prod[2]->text(), "16.000 €");
    EXPECT_EQ(m->imp_saldo[2]->text(), "-16.000 €");
    EXPECT_EQ(m->qt_vend[2]->text(), "0");
    EXPECT_EQ(m->lblArt[2]->text(), "100 per 3.000€");
    CliccaVisibile(m->Image4);
    EXPECT_EQ(desk.schermo("Merchandising"), nullptr);
    EXPECT_TRUE(desktornato());
}

TEST_F(SchermiSocieta, StaffHiringAndBackShowTheNewMember) {
    // Removing the unchosen staff makes the visit draw a fresh pool of candidates.
    fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Scelto = 0").arg(fx.tab(TabStaff)));
    auto* s = apri<Staff>("Staff");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NomeStaff[0]->text(), "Galli Marco");
    EXPECT_EQ(s->NomeStaff[1]->text(), "Villa Carlo");
    // Strength bars are 210 twips per star, so 4 stars give a width of 840.
    EXPECT_EQ(s->ForzaImg[3]->property("larghezzaTwips").toInt(), 4 * 210);
    EXPECT_EQ(fx.conta(fx.tab(TabStaff), "Scelto = 0"), 16);  // the pool drawn at the visit
    CliccaVisibile(s->Image1[1]);
    auto* h = qobject_cast<StaffChange*>(desk.schermo("StaffChange"));
    ASSERT_NE(h, nullptr);
    // The staff screen closes while its hiring screen is open; going back from the hiring screen
    // opens it again.
    EXPECT_EQ(desk.schermo("Staff"), nullptr);
    EXPECT_EQ(h->Image1->immagine(), "Graphics\\Form\\Staff_VICE.gif");
    ASSERT_EQ(h->candidati().size(), 4u);
    EXPECT_EQ(h->Contr[3]->text(), "Contratto: 150.000 €");  // 1 + 2 stars
    const QString scelto = h->StaffN[3]->text();

    CliccaVisibile(h->Image2);  // back, nothing changed
    s = qobject_cast<Staff*>(desk.schermo("Staff"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NomeStaff[1]->text(), "Villa Carlo");
    CliccaVisibile(s->Image1[1]);
    h = qobject_cast<StaffChange*>(desk.schermo("StaffChange"));
    ASSERT_NE(h, nullptr);
    autopilota().impostaRisposta("NO");
    CliccaVisibile(h->DettGio[3]);
    // Answering NO to the hire keeps the candidate list open and changes nothing.
    EXPECT_EQ(desk.schermo("StaffChange"), h);  // the list stays
    autopilota().impostaRisposta("SI");
    CliccaVisibile(h->DettGio[3]);
    s = qobject_cast<Staff*>(desk.schermo("Staff"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->NomeStaff[1]->text(), scelto);
    EXPECT_EQ(s->ForzaImg[1]->property("larghezzaTwips").toInt(), 3 * 210);
    // The hired candidate leaves the pool, so the four VICE candidates drop to three.
    EXPECT_EQ(fx.conta(fx.tab(TabStaff), "Scelto = 0 AND Tipo = 'VICE'"), 3);
    CliccaVisibile(s->Label1);
    EXPECT_EQ(desk.schermo("Staff"), nullptr);
    EXPECT_TRUE(desktornato());
}

TEST_F(SchermiSocieta, SubmenuAndInboxOpenTheClubScreens) {
    const std::pair<int, const char*> voci[] = {{1, "Finanze"}, {2, "Palazzetto"}, {4, "Staff"}, {5, "Merchandising"}};
    for (const auto& [indice, nome] : voci) {
        // SottoMenu(2, …) is built for each entry, because a click moves on to the chosen screen.
        // Entries 1, 2, 4 and 5 are the ledger, arena, staff and merchandise.
        auto* menu = new SottoMenu(2, desk.desk());
        menu->show();
        CliccaVisibile(menu->pulsante(indice));
        QWidget* w = desk.schermo(QLatin1String(nome));
        ASSERT_NE(w, nullptr) << nome;
        w->close();
        test::Elabora();
    }
    const std::pair<int, const char*> notizie[] = {
        {1, "Palazzetto"}, {2, "Finanze"}, {9, "Finanze"}, {10, "Finanze"}, {15, "Merchandising"}};
    for (const auto& [tipo, nome] : notizie) {
        // The news table is emptied each time, so the item just inserted is the only one and sits
        // in Oggetto[0]. Clicking it and then DettGio opens the screen tied to its type.
        fx.sav().exec(QStringLiteral("DELETE FROM %1").arg(fx.tab(TabNews)));
        InserisciNews(tipo, QStringLiteral("Oggetto"), QStringLiteral("Testo"));
        auto* n = new News(desk.desk());
        n->setObjectName("News");
        n->show();
        CliccaVisibile(n->Oggetto[0]);
        CliccaVisibile(n->DettGio);
        QWidget* w = desk.schermo(QLatin1String(nome));
        ASSERT_NE(w, nullptr) << tipo;
        w->close();
        test::Elabora();
    }
}

// From the desk by clicks, with the game's own message box: the club
// submenu's four screens used and left by their Continue.
TEST_F(SchermiSocieta, DalDeskAiSchermiDellaSocieta) {
    // The walk from the desk also opens frame and matchday screens, so their factories are
    // registered as well. Messages go through the game's own message box.
    RegistraSchermiFrame();
    RegistraSchermiGiornata();
    PortaMessaggiGui messaggi;
    porte().messaggi = &messaggi;
    fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Scelto = 0").arg(fx.tab(TabStaff)));
    auto frame = test::FrameSulDesk();
    test::VisitaSocieta(*frame);
    // These rows are what the walk leaves behind: works for 100 seats, 250 of the first article,
    // and a PREP hire other than Pace Andrea.
    EXPECT_EQ(fx.conta(fx.tab(TabLavori), "Posti = 100"), 1);
    EXPECT_EQ(fx.conta(fx.tab(TabMerch), "Tipo = '1' AND Qta = 250"), 1);
    EXPECT_EQ(fx.conta(fx.tab(TabStaff), "Tipo = 'PREP' AND Scelto = 1 AND Nome <> 'Pace Andrea'"), 1);
    // Once the frame is gone, the registry is pointed back at the fixture's desk, so screens
    // opened afterwards land where desk.schermo looks for them.
    frame.reset();
    RegistroSchermi::istanza().impostaDesk(desk.desk());
    test::RicollegaLogica();
}

}  // namespace
