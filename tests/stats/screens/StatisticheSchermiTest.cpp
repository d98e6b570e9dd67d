// The leaders screen and the two cards on screen, as a player uses them:
// the leaders from the competitions submenu in both modes with every choice,
// right clicks on names in the leaders, the standings and the pre-match
// screen, the team card's tabs and the player card's arrows.
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SchermiFrame.h"
#include "frame/screens/SottoMenu.h"
#include "league/screens/ClassificaOld.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "prematch/screens/PrePartita.h"
#include "prematch/screens/SchermiPartita.h"
#include "stats/AiutoStatistiche.h"
#include "stats/screens/DatiGioc.h"
#include "stats/screens/DatiTeam.h"
#include "stats/screens/Migliori.h"
#include "stats/screens/SchermiStatistiche.h"
#include "support/AppSchermi.h"
#include "support/FixtureSchermi.h"
#include "support/PercorsoStatistiche.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::Archivio;
using corvana::test::FixtureCarriera;
using corvana::test::Statistiche;

namespace {

// Each test starts with the match and statistics screens registered and with points and two-point
// figures for seven players, all from the same career fixture.
class StatisticheSchermi : public test::FixtureSchermi {
protected:
    StatisticheSchermi() : FixtureSchermi(860) {}
    void SetUp() override {
        FixtureSchermi::SetUp();
        RegistraSchermiPartita();
        RegistraSchermiStatistiche();
        // A few figures: Serie A players 1-5 and 7-8, the clubs 3 and 4.
        const int pt[] = {0, 120, 90, 150, 60, 30, 0, 100, 80};
        // pt is indexed by player id. With two games each, the points per game are 3:75, 1:60,
        // 7:50, 2:45, 8:40, 4:30, 5:15, and S2 = id out of 10 makes player 8 the best two-point
        // shooter at 80%.
        for (int id : {1, 2, 3, 4, 5, 7, 8}) Statistiche(f, id, {{"PG", 2}, {"PT", pt[id]}, {"S2", id}, {"T2", 10}});
    }
    // Elabora comes first so that pending shows and closes are done. Hidden leftovers with the
    // same name are skipped, and nullptr means no visible direct child of the desk has that name.
    QWidget* schermo(const QString& nome) {
        test::Elabora();
        for (QWidget* w : frame->desk()->findChildren<QWidget*>(nome, Qt::FindDirectChildrenOnly))
            if (w->isVisible()) return w;
        return nullptr;
    }
    // The card on show, closed after reading its id; 0 when none is open.
    int chiudiScheda(const char* nome) {
        QWidget* w = schermo(QLatin1String(nome));
        if (!w) return 0;
        int id = 0;
        if (auto* t = qobject_cast<DatiTeam*>(w)) id = t->scheda().Id;
        if (auto* g = qobject_cast<DatiGioc*>(w)) id = g->testata().Id;
        // Closing the card here lets each check start with none open, so a later 0 really means
        // the click opened nothing.
        w->close();
        test::Elabora();
        return id;
    }
    Migliori* apriMigliori() {
        // The submenu is built straight on the desk instead of through the side bar; button 9 is
        // the same leaders entry the first test reaches by clicks.
        auto* s = new SottoMenu(0, frame->desk());
        s->show();
        test::Clicca(s->pulsante(9));
        return qobject_cast<Migliori*>(schermo("Migliori"));
    }
    FixtureCarriera f;
};

TEST_F(StatisticheSchermi, LeadersFromTheSubmenuWithEveryChoice) {
    frame->AggiornaPannelli();
    test::Clicca(frame->lato()->Image1[0]);
    auto* menu = qobject_cast<SottoMenu*>(schermo("SottoMenu"));
    ASSERT_NE(menu, nullptr);
    test::Clicca(menu->pulsante(9));
    auto* m = qobject_cast<Migliori*>(schermo("Migliori"));
    ASSERT_NE(m, nullptr);
    // The side bar is hidden while the leaders are open and comes back on close, as checked at the
    // end.
    EXPECT_FALSE(frame->lato()->isVisible());
    EXPECT_EQ(m->TitoloVerde->text(), "Serie A - Punti Realizzati");
    EXPECT_EQ(m->Tit[0]->text(), "Pts");
    EXPECT_EQ(m->Tit[2]->text(), "Ppg");
    for (QWidget* b : {static_cast<QWidget*>(m->Command1), static_cast<QWidget*>(m->Command2), static_cast<QWidget*>(m->cmdEuro),
                       static_cast<QWidget*>(m->cmdUleb), static_cast<QWidget*>(m->Command6), static_cast<QWidget*>(m->Command7),
                       static_cast<QWidget*>(m->ImageC1)})
        EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(m->Label1[0]->text(), "Giocatore 3");  // 75 a game
    EXPECT_EQ(m->Label2[0]->text(), "150");
    EXPECT_EQ(m->Label4[0]->text(), "75,0");
    EXPECT_EQ(m->lblSquadra[0]->text(), "Aquile Bologna");
    // Only seven players have figures, so the seventh row is player 5 and the eighth is blank.
    EXPECT_EQ(m->Label1[6]->text(), "Giocatore 5");
    EXPECT_EQ(m->Label1[7]->text(), "");
    // Player 3 is American-born American: one flag in the middle of the pair.
    EXPECT_EQ(m->Flag[0]->x(), Tw(480));
    EXPECT_FALSE(m->Flag[10]->isVisible());

    // Another category keeps the competition; another competition keeps the category.
    test::Clicca(m->Stat[0]);
    EXPECT_EQ(m->TitoloVerde->text(), "Serie A - Tiri da 2 Punti");
    EXPECT_EQ(m->Tit[0]->text(), "s");
    EXPECT_EQ(m->Tit[2]->text(), "%");
    EXPECT_EQ(m->Label1[0]->text(), "Giocatore 8");
    EXPECT_EQ(m->Label4[0]->text(), "80,0");
    test::Clicca(m->Command2);
    EXPECT_EQ(m->serie(), "A2");
    EXPECT_EQ(m->TitoloVerde->text(), "Serie A2 - Tiri da 2 Punti");
    // A2 has no figures in this fixture, so the first row stays blank.
    EXPECT_EQ(m->Label1[0]->text(), "");
    // A group level asks for the group first.
    QTimer::singleShot(0, [] {
        if (auto* g = qobject_cast<Gironi*>(QApplication::activeModalWidget())) test::Clic(g->Giron(2));
    });
    test::Clicca(m->Command7);
    EXPECT_EQ(m->serie(), "B2C");
    EXPECT_EQ(m->TitoloVerde->text(), "Serie B2 Girone C - Tiri da 2 Punti");
    QTimer::singleShot(0, [] {
        if (auto* g = qobject_cast<Gironi*>(QApplication::activeModalWidget())) test::Clic(g->Giron(7));
    });
    test::Clicca(m->ImageC1);
    EXPECT_EQ(m->serie(), "C1H");
    // Back to Serie A, which the club checks below expect.
    test::Clicca(m->Command1);

    // Clubs: same competition and category, the clubs' places.
    test::Clicca(m->Tipo);
    EXPECT_FALSE(m->individuale());
    EXPECT_EQ(m->Tipo->toolTip(), "Statistiche di Squadra");
    EXPECT_EQ(m->TitoloVerde->text(), "Serie A - Tiri da 2 Punti");
    EXPECT_EQ(m->Label1[0]->text(), "Delfini Napoli");  // 15 of 20 against 15 of 50
    EXPECT_EQ(m->Label2[0]->text(), "15");
    EXPECT_EQ(m->Label3[0]->text(), "20");
    EXPECT_EQ(m->Label4[0]->text(), "75,0");
    // In club mode the flag and logo move to other places, and the club column stays empty because
    // the row already names a club.
    EXPECT_EQ(m->Flag[0]->x(), Tw(880));
    EXPECT_EQ(m->Logo[0]->x(), Tw(360));
    EXPECT_EQ(m->lblSquadra[0]->text(), "");
    test::Clicca(m->Stat[7]);
    EXPECT_EQ(m->TitoloVerde->text(), "Serie A - Valutazione");
    EXPECT_FALSE(m->individuale());
    // Switching back to players keeps Valutazione and puts the flag back at its player position.
    test::Clicca(m->Tipo);
    EXPECT_EQ(m->Tipo->toolTip(), "Statistiche individuali");
    EXPECT_EQ(m->Flag[0]->x(), Tw(480));

    // Close: the side and bottom bars come back.
    test::Clicca(m->SSCommand10);
    EXPECT_EQ(schermo("Migliori"), nullptr);
    EXPECT_TRUE(frame->lato()->isVisible());
    EXPECT_TRUE(frame->bottom()->isVisible());
}

TEST_F(StatisticheSchermi, LeadersInNationalMode) {
    ctx().ModalitaNazionale = true;
    f.squadra(902, "Stati Uniti", "", "NAZ_WO_HI", {{"Stato", "USA"}});
    f.sav().exec("UPDATE Giocatori_7 SET Squadra = 901 WHERE Id = 1");
    f.sav().exec("UPDATE Giocatori_7 SET Squadra = 902 WHERE Id = 3");
    // Only players 1 and 3 sit on the two national squads, so the player list stops after two
    // rows; in club mode it ranks the two national teams.
    f.partita("2008-07-01", "NE1A", 901, 902, 80, 70);
    f.partita("2008-07-03", "NE1A", 902, 901);
    Migliori* m = apriMigliori();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->serie(), "NAZ");
    EXPECT_EQ(m->TitoloVerde->text(), "Campionato Europeo - Punti Realizzati");
    // National mode hides the league buttons that make no sense there.
    EXPECT_FALSE(m->Command1->isVisible());
    EXPECT_FALSE(m->ImageC1->isVisible());
    EXPECT_EQ(m->Label1[0]->text(), "Giocatore 3");
    EXPECT_EQ(m->Label1[1]->text(), "Giocatore 1");
    EXPECT_EQ(m->Label1[2]->text(), "");
    test::Clicca(m->Tipo);
    EXPECT_EQ(m->Label1[0]->text(), "Stati Uniti");
    EXPECT_EQ(m->Label1[1]->text(), "Italia");
}

TEST_F(StatisticheSchermi, RightClicksOpenTheRightCard) {
    Migliori* m = apriMigliori();
    ASSERT_NE(m, nullptr);
    // A left click does nothing; a right click opens that row's player; a blank row nothing.
    test::Clicca(m->Label1[1]);
    // A left click opens no card, so 0 comes back.
    EXPECT_EQ(chiudiScheda("DatiGioc"), 0);
    test::CliccaDestro(m->Label1[1]);
    EXPECT_EQ(chiudiScheda("DatiGioc"), 1);
    // Row 9 lies past the seven players with figures, so a right click there opens nothing.
    test::CliccaDestro(m->Label1[9]);
    EXPECT_EQ(chiudiScheda("DatiGioc"), 0);
    EXPECT_EQ(chiudiScheda("DatiTeam"), 0);
    EXPECT_EQ(m->Label1[1]->text(), "Giocatore 1");  // the table is as it was
    test::Clicca(m->Tipo);
    test::CliccaDestro(m->Label1[1]);
    // In club mode the second row is club 4.
    EXPECT_EQ(chiudiScheda("DatiTeam"), 4);
    test::CliccaDestro(m->Label1[5]);
    EXPECT_EQ(chiudiScheda("DatiTeam"), 0);
    m->Chiudi();

    // The standings: a club's row.
    f.sav().exec("UPDATE Squadre_7 SET Posizione = 1, Vinte = 1 WHERE Id = 4");
    f.sav().exec("UPDATE Squadre_7 SET Posizione = 2 WHERE Id = 3");
    ApriSchermo("ClassificaOld");
    auto* cl = qobject_cast<ClassificaOld*>(schermo("ClassificaOld"));
    ASSERT_NE(cl, nullptr);
    ASSERT_GE(cl->Tabella->rowCount(), 2);
    for (int riga = 0; riga < 2; ++riga) {
        const QRect r = cl->Tabella->visualItemRect(cl->Tabella->item(riga, 2));
        // The context menu event is sent to the viewport at the centre of the row's name cell, as
        // a right mouse click would.
        QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(), cl->Tabella->viewport()->mapToGlobal(r.center()));
        QCoreApplication::sendEvent(cl->Tabella->viewport(), &e);
        test::Elabora();
        EXPECT_EQ(chiudiScheda("DatiTeam"), cl->vista().Righe[static_cast<size_t>(riga)].Id);
    }
    cl->Continua();

    // The pre-match screen: a club's name and a player's jersey.
    auto* pre = new PrePartita(3, 4, "A", frame->desk());
    pre->show();
    test::Elabora();
    // Pannelli[1] is the panel of the second club passed to PrePartita, club 4.
    test::CliccaDestro(pre->Pannelli[1].Nome);
    EXPECT_EQ(chiudiScheda("DatiTeam"), 4);
    Immagine* maglia = pre->Pannelli[0].Maglie[0];
    test::CliccaDestro(maglia);
    EXPECT_EQ(chiudiScheda("DatiGioc"), maglia->tag().toInt());
    // chiudiScheda also returns 0 when no card opens, so the equality above only means something
    // if the jersey's tag holds a real player id.
    EXPECT_GT(maglia->tag().toInt(), 0);
    pre->close();
}

TEST_F(StatisticheSchermi, TeamCardTabs) {
    // The transfer fee 300.0 shows in the Trasferimenti tab as "300.000€".
    f.inserisci(f.tab(TabTrasferimenti), {{"Data", "2007-09-01"}, {"Gioc", 6}, {"Da", 21}, {"A", 3}, {"Cifra", 300.0}});
    f.inserisci(f.tab(TabSquadreStorico), {{"Id", 3}, {"Anno", 2008}, {"Comp", "A"}, {"piaz", "3"}});
    f.partita("2009-05-01", "A", 3, 4);
    ApriSchermo("DatiTeam", {{"id", 3}});
    auto* t = qobject_cast<DatiTeam*>(schermo("DatiTeam"));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isModal());
    // The card opens modal on the roster tab R; Base_Cl[1] and [2] switch to S and T.
    EXPECT_EQ(t->schedaScelta(), "R");
    EXPECT_TRUE(t->PnlA->isVisible());
    EXPECT_FALSE(t->PnlB->isVisible());
    EXPECT_EQ(t->lblSquadra->text(), "Aquile");
    EXPECT_EQ(t->Record->text(), "2 Vinte, 1 Perse");
    // 60,0 in column 7 is player 1's 120 points over his 2 games.
    EXPECT_EQ(t->Rosa->rowCount(), 7);  // six players and the totals
    EXPECT_EQ(t->Rosa->item(0, 1)->text(), "Giocatore 1 (25)");
    EXPECT_EQ(t->Rosa->item(0, 7)->text(), "60,0");
    EXPECT_EQ(t->Rosa->item(6, 0)->text(), "TOTALI DI SQUADRA");
    test::Clicca(t->Base_Cl[1]);
    EXPECT_EQ(t->schedaScelta(), "S");
    EXPECT_TRUE(t->PnlB->isVisible());
    EXPECT_FALSE(t->PnlA->isVisible());
    EXPECT_FALSE(t->pnlNaz->isVisible());
    ASSERT_EQ(t->Storia->rowCount(), 1);
    EXPECT_EQ(t->Storia->item(0, 1)->text(), "Serie A");
    EXPECT_EQ(t->PrecCasa->text(), "0 Vinte, 0 Perse");
    // Clicking the tab already shown keeps its panel visible.
    test::Clicca(t->Base_Cl[1]);  // the tab already shown
    EXPECT_TRUE(t->PnlB->isVisible());
    test::Clicca(t->Base_Cl[2]);
    EXPECT_EQ(t->schedaScelta(), "T");
    EXPECT_TRUE(t->pnlC->isVisible());
    EXPECT_EQ(t->Acquisti->item(0, 2)->text(), "Giocatore 6");
    EXPECT_EQ(t->Acquisti->item(0, 5)->text(), "300.000€");
    test::Clicca(t->Base_Cl[0]);
    EXPECT_TRUE(t->PnlA->isVisible());
    test::Clicca(t->Image1);
    EXPECT_EQ(schermo("DatiTeam"), nullptr);
    // A squad without a club row opens all the same.
    ApriSchermo("DatiTeam", {{"id", 997}});
    EXPECT_EQ(chiudiScheda("DatiTeam"), 997);
}

TEST_F(StatisticheSchermi, PlayerCardArrows) {
    // Eleven archived seasons (1996-2006) plus this season give twelve lines. With ten shown,
    // massimo is 12 - 10 = 2, and the card opens at 2, showing 1998 to 2007.
    for (int k = 0; k < 11; ++k) Archivio(f, 1, "A_@", 1996 + k, 3, k + 1, {{"PG", 30}, {"PT", 300}});
    ApriSchermo("DatiGioc", {{"id", 1}});
    auto* g = qobject_cast<DatiGioc*>(schermo("DatiGioc"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->lblNome->text(), "Giocatore 1");
    EXPECT_EQ(g->Comunitario->text(), "Italiano");
    EXPECT_TRUE(g->nd->isVisible());
    // Twelve lines: the card opens on the last ten.
    EXPECT_EQ(g->massimo(), 2);
    EXPECT_EQ(g->posizione(), 2);
    EXPECT_TRUE(g->Image2->isVisible());
    EXPECT_FALSE(g->Image3->isVisible());
    EXPECT_EQ(g->Carriera->item(0, 0)->text(), "1998");
    EXPECT_EQ(g->Carriera->item(9, 0)->text(), "2007");
    // Each click on Image2 moves one line back: two clicks reach 0, which shows 1996 at 300 points
    // over 30 games, 10,0. The back arrow then hides and the forward one shows.
    test::Clicca(g->Image2);
    test::Clicca(g->Image2);
    EXPECT_EQ(g->posizione(), 0);
    EXPECT_FALSE(g->Image2->isVisible());
    EXPECT_TRUE(g->Image3->isVisible());
    EXPECT_EQ(g->Carriera->item(0, 0)->text(), "1996");
    EXPECT_EQ(g->Carriera->item(0, 3)->text(), "10,0");
    test::Clicca(g->Image3);
    EXPECT_EQ(g->posizione(), 1);
    EXPECT_TRUE(g->Image2->isVisible() && g->Image3->isVisible());
    test::Clicca(g->Image1);
    EXPECT_EQ(schermo("DatiGioc"), nullptr);
    // From the renewals: this season's line is gone.
    ApriSchermo("DatiGioc", {{"id", 1}, {"DaRinnovi", true}});
    g = qobject_cast<DatiGioc*>(schermo("DatiGioc"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->carriera().Righe.size(), 11u);
    g->close();
    // An id without a player opens nothing.
    ApriSchermo("DatiGioc", {{"id", 4242}});
    EXPECT_EQ(schermo("DatiGioc"), nullptr);
}

TEST_F(StatisticheSchermi, ThePlayersRoadThroughTheStatistics) {
    frame->AggiornaPannelli();
    // The whole scripted route through the statistics screens, run on the fixture's frame.
    test::PercorriStatistiche(*frame);
}

}  // namespace
