// The cup, All-Star, awards and winner screens offscreen: what each shows
// before and after its games, the lower cup's pages and groups, the two
// All-Star screens, the awards screen with its bar, and the cup screens
// reached from the competitions submenu.
#include "aftermath/Vincitore.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "cups/AllStar.h"
#include "cups/CoppaItalia.h"
#include "cups/PremiStagione.h"
#include "cups/VisteCoppe.h"
#include "cups/screens/AllStar.h"
#include "cups/screens/CoppaItaliaB.h"
#include "cups/screens/FinalEight.h"
#include "cups/screens/PremiAnnuali.h"
#include "cups/screens/SchermiCoppe.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Attesa.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/SchermiFrame.h"
#include "matchday/screens/SchermiGiornata.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "stats/screens/AlboVincitore.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/FixturePlayoff.h"
#include "support/FixtureSchermi.h"
#include "support/Modali.h"
#include "support/PercorsoCoppe.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

// Serie A clubs 1-18 and A2 clubs 101-116 placed by id; the user coaches 8.
class SchermiCoppe : public ::testing::Test {
protected:
    // These are the same standings as the cup tests. The cup screens are registered first, so
    // ApriSchermo can find them by name.
    SchermiCoppe() : f(FixtureCarriera::Opzioni{7, 8, false}) {
        RegistraSchermiCoppe();
        for (int i = 1; i <= 18; ++i) f.squadra(i, QStringLiteral("A%1").arg(i), "X", "A", {{"Posizione", i}, {"PFF", 500 + i}});
        for (int i = 1; i <= 16; ++i) f.squadra(100 + i, QStringLiteral("B%1").arg(i), "Y", "A2", {{"Posizione", i}});
        f.partita("2008-01-13", "A", 1, 2, 80, 70, {{"Gio", 17}});
    }
    // A single UPDATE gives every unscored game of the series a 90-75 home win, so each tie goes
    // to the home side.
    void gioca(const QString& serie) {
        f.sav().exec(QStringLiteral("UPDATE %1 SET PF = 90, PS = 75 WHERE Serie = ? AND PF = 0").arg(f.tab(TabCalendario)), {serie});
    }
    // The screen is opened by its registered name and then looked up on the test desk.
    // qobject_cast yields nullptr if the screen is missing or of another class, which the
    // ASSERT_NE checks catch.
    template <class S>
    S* apri(const char* nome) {
        ApriSchermo(QLatin1String(nome));
        return qobject_cast<S*>(desk.schermo(QLatin1String(nome)));
    }
    FixtureCarriera f;
    test::DeskDiProva desk;
};

TEST_F(SchermiCoppe, FinalEightBeforeTheCupAfterTheDrawAndAfterTheFinal) {
    auto* s = apri<FinalEight>("FinalEight");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Label1->text(), "Quarti di Finale");
    EXPECT_EQ(s->Label2->text(), "Semifinali");
    EXPECT_EQ(s->Label3->text(), "Finalissima");
    // Before any draw, every quarter-final and semi-final slot is empty, names and scores alike.
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(s->Quarto[i]->text().isEmpty() && s->QuartoPt[i]->text().isEmpty());
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(s->Semi[i]->text().isEmpty());
    // Continue closes the screen and queues the panel refresh as the last screen on the autopilot.
    test::Clicca(s->SSCommand10);
    EXPECT_EQ(desk.schermo("FinalEight"), nullptr);
    EXPECT_EQ(autopilota().schermi().back().nome, "AggiornaPannelli");

    ASSERT_TRUE(CreaTurnoCoppaItalia(4));
    s = apri<FinalEight>("FinalEight");
    // With the default away points 505-508, the 8th, 7th, 6th and 5th go against the 1st, 4th, 3rd
    // and 2nd in row order. Slot 3 is therefore 2 against 7. Unplayed games read "0-0".
    EXPECT_EQ(s->Quarto[0]->text(), "A1 X - A8 X");
    EXPECT_EQ(s->QuartoPt[0]->text(), "0-0");
    EXPECT_EQ(s->Quarto[3]->text(), "A2 X - A7 X");
    EXPECT_TRUE(s->Semi[0]->text().isEmpty());
    test::Clicca(s->SSCommand10);

    gioca("CIQ");
    AvanzaFinalEight();
    gioca("CIS");
    AvanzaFinalEight();
    gioca("CIF");
    AvanzaFinalEight();
    // Home wins all through: the quarter-final winners are 1, 4, 3 and 2, the semi-finals are 1-4
    // and 3-2, and the final is 1-3. Semi[2] holds the final, 90-75.
    s = apri<FinalEight>("FinalEight");
    EXPECT_EQ(s->Semi[0]->text(), "A1 X - A4 X");
    EXPECT_EQ(s->Semi[1]->text(), "A3 X - A2 X");
    EXPECT_EQ(s->Semi[2]->text(), "A1 X - A3 X");
    EXPECT_EQ(s->SemiPt[2]->text(), "90-75");
    test::Clicca(s->SSCommand10);
}

TEST_F(SchermiCoppe, FinalFourShowsItsSemiFinalsAndFinal) {
    auto* s = apri<FinalFour>("FinalFour");
    ASSERT_NE(s, nullptr);
    // This screen has no round captions, unlike FinalEight.
    EXPECT_EQ(s->Label1, nullptr);
    EXPECT_TRUE(s->Semi[0]->text().isEmpty());
    test::Clicca(s->SSCommand10);
    ASSERT_TRUE(CreaTurnoFinalFour(2));
    gioca("A24S");
    AvanzaFinalFour();
    s = apri<FinalFour>("FinalFour");
    EXPECT_EQ(s->Semi[0]->text(), "B1 Y - B4 Y");
    EXPECT_EQ(s->SemiPt[0]->text(), "90-75");
    // The final 1-2 is written but unplayed, so it shows "0-0".
    EXPECT_EQ(s->Semi[2]->text(), "B1 Y - B2 Y");
    EXPECT_EQ(s->SemiPt[2]->text(), "0-0");
    test::Clicca(s->SSCommand10);
}

// A lower cup: 32 round-1 games (the user's club 8 in the 20th), group A
// played out, group B not yet drawn.
class SchermoCoppaB : public SchermiCoppe {
protected:
    SchermoCoppaB() {
        // There are 32 round-1 games, home 200 + 2k against 201 + 2k, except k = 19, where the
        // home side is the user's Serie A club 8. With 16 games to a page, that game is slot 3 of
        // page two, and the last game is C262-C263.
        for (int k = 0; k < 32; ++k) {
            const int casa = k == 19 ? 8 : 200 + 2 * k, ospiti = 201 + 2 * k;
            if (k != 19) f.squadra(casa, QStringLiteral("C%1").arg(casa), "Z", "C1A");
            f.squadra(ospiti, QStringLiteral("C%1").arg(ospiti), "Z", "C1A");
            f.partita("2007-09-18", "CBEL", casa, ospiti);
        }
        // 201 wins twice and loses once: 245 scored, 230 conceded.
        const struct {
            int gio;
            int casa, ospiti, pf, ps;
        } girone[] = {{1, 201, 203, 90, 80}, {1, 205, 207, 80, 75}, {2, 205, 201, 80, 70},
                      {2, 207, 203, 70, 72}, {3, 201, 207, 85, 70}, {3, 203, 205, 60, 66}};
        // Group A, two points a win: 205 wins all three (6). 201 wins two: it scores 90 + 70 + 85
        // = 245 and concedes 80 + 80 + 70 = 230, for +15. 203 wins one. 207 loses all three: it
        // scores 75 + 70 + 70 = 215 and concedes 237, for -22.
        for (const auto& g : girone)
            f.partita(QStringLiteral("2007-09-2%1").arg(g.gio), "CBGA", g.casa, g.ospiti, g.pf, g.ps, {{"Gio", g.gio}});
    }
};

TEST_F(SchermoCoppaB, RoundPagesGroupsAndTheUsersGameInDarkRed) {
    auto* s = apri<CoppaItaliaB>("CoppaItaliaB");
    ASSERT_NE(s, nullptr);
    // With no opening page chosen, the screen opens on the last phase that has games.
    EXPECT_EQ(s->fase(), "CBGA");  // the latest played phase
    EXPECT_TRUE(s->SSPanel2->isVisible());
    EXPECT_EQ(s->TitoloGir->text(), "Seconda Fase - Girone A");
    EXPECT_EQ(s->RisultGir[0]->text(), "C201 Z - C203 Z");
    EXPECT_EQ(s->lblPunteggio[0]->text(), "90-80");
    EXPECT_EQ(s->NomeUleb[0]->text(), "C205 Z");
    EXPECT_EQ(s->PtsUleb[0]->text(), "6");
    EXPECT_EQ(s->NomeUleb[1]->text(), "C201 Z");
    EXPECT_EQ(s->PtsUleb[1]->text(), "4");
    EXPECT_EQ(s->RecordUleb[1]->text(), "2V 1P (245PF - 230PS) +15");
    EXPECT_EQ(s->RecordUleb[3]->text(), "0V 3P (215PF - 237PS) -22");

    // Image10 leads to a phase with no games, so the "not yet played" panel replaces the group
    // panel.
    test::Clicca(s->Image10);
    EXPECT_TRUE(s->pnlNiente->isVisible());
    EXPECT_EQ(s->pnlNiente->text(), "Fase ancora non disputata!");
    EXPECT_FALSE(s->SSPanel2->isVisible());

    // This is round 1, page one, so only the forward arrow is shown.
    test::Clicca(s->Image2);
    EXPECT_EQ(s->Titolo->text(), "Prima Fase - Gara 1");
    EXPECT_EQ(s->PartitaB[0]->text(), "C200 Z - C201 Z");
    EXPECT_EQ(s->Risul[0]->text(), "0-0");
    EXPECT_TRUE(s->Image7->isVisible());
    EXPECT_FALSE(s->Image8->isVisible());
    test::Clicca(s->Image7);
    EXPECT_EQ(s->PartitaB[3]->text(), "A8 X - C239 Z");
    // The user's game alone is drawn in dark red.
    EXPECT_TRUE(s->PartitaB[3]->styleSheet().contains("rgb(192, 0, 0)"));
    EXPECT_FALSE(s->PartitaB[2]->styleSheet().contains("rgb(192, 0, 0)"));
    EXPECT_EQ(s->PartitaB[15]->text(), "C262 Z - C263 Z");
    EXPECT_TRUE(s->Image8->isVisible());
    test::Clicca(s->Image8);
    EXPECT_EQ(s->PartitaB[0]->text(), "C200 Z - C201 Z");

    test::Clicca(s->Image4);  // round 3: no game yet, no arrows
    EXPECT_TRUE(s->PartitaB[0]->text().isEmpty());
    EXPECT_FALSE(s->Image7->isVisible() || s->Image8->isVisible());
    // There are no semi-final rows yet, so the semi-final button falls back to round 1.
    test::Clicca(s->Image6);  // no semi-final yet: round 1
    EXPECT_EQ(s->fase(), "CBEL1");
    EXPECT_TRUE(s->SSPanel1->isVisible());

    // 201 beats 205 80-70, and 203 beats 207 70-60. The semi-final panel shows the club name
    // without its city, and the four slots are filled with the fifth left empty.
    f.partita("2007-09-25", "CBSE", 201, 205, 80, 70);
    f.partita("2007-09-25", "CBSE", 207, 203, 60, 70);
    test::Clicca(s->Image6);
    EXPECT_TRUE(s->SSPanel3->isVisible());
    EXPECT_EQ(s->Sq[0]->text(), "C201");
    EXPECT_EQ(s->Punti[0]->text(), "80");
    EXPECT_EQ(s->Sq[3]->text(), "C203");
    EXPECT_TRUE(s->Sq[4]->text().isEmpty());
    test::Clicca(s->SSCommand10);
    EXPECT_EQ(desk.schermo("CoppaItaliaB"), nullptr);
}

// The bar starts above 700 at four twips a point: (950 - 700) × 4 = 1000. Any value at or below
// 700 gives no bar.
TEST(LarghezzaForzaAllStar, NoBarUpTo700ThenFourTwipsAPoint) {
    EXPECT_EQ(LarghezzaForzaAllStar(700), 0);
    EXPECT_EQ(LarghezzaForzaAllStar(701), 4);
    EXPECT_EQ(LarghezzaForzaAllStar(950), 1000);
    EXPECT_EQ(LarghezzaForzaAllStar(600), 0);
}

TEST_F(SchermiCoppe, TheAllStarSquadsAndTheirResult) {
    f.squadra(997, "Selezione", "Stranieri", "DALT", {{"Coach", "Coach Stranieri"}});
    f.squadra(998, "Nazionale", "Italiana", "DALT", {{"Coach", "Coach Italiani"}});
    const double forze[] = {700, 701, 950};
    // Players 1-3 of club 998 have strengths 700, 701 and 950 and Posiz 3, 2 and 1. The line-up
    // order puts player 3 (950, bar 1000 twips) first and player 1 (700, no bar) third.
    for (int i = 0; i < 3; ++i) f.giocatore(1 + i, 998, "PM", forze[i], {{"Posiz", 3 - i}});
    f.giocatore(10, 997, "C", 800, {{"Posiz", 1}, {"Stato", "USA"}});
    bool visto = false;
    // The modal is answered from inside the event loop. The callback checks it and clicks
    // Continue, so the opening call returns.
    auto r = test::RispostaModale::quando<AllStar>([&](AllStar* a) {
        visto = true;
        EXPECT_EQ(a->objectName(), "AllStar");
        EXPECT_EQ(a->Label10[3]->text(), "Nazionale Italiana");
        EXPECT_EQ(a->Nome[0]->text(), "Giocatore 3");  // line-up order
        EXPECT_EQ(a->Ruolo[0]->text(), "PM");
        EXPECT_EQ(a->ForzaImgPl[0]->width(), Tw(1000));
        EXPECT_FALSE(a->ForzaImgPl[2]->isVisibleTo(a));  // 700: no bar
        EXPECT_EQ(a->Nome[12]->text(), "Giocatore 10");
        EXPECT_EQ(a->FlagGio[12]->immagine(), "Graphics\\Flags\\USA.ico");
        // 998 has only three players, so the fourth slot stays blank.
        EXPECT_TRUE(a->Nome[3]->text().isEmpty());
        EXPECT_EQ(a->Nome[31]->text(), "Coach Italiani");
        EXPECT_EQ(a->Nome[32]->text(), "Coach Stranieri");
        test::Clicca(a->SSCommand10);
    });
    test::NelCicloDegliEventi([] { ApriSchermo(QStringLiteral("AllStar")); });
    EXPECT_TRUE(visto);

    std::vector<std::pair<int, int>> punti;
    for (int slot = 0; slot < 24; ++slot) {
        // There are 24 slots. Slot 0 is player 10 with 10 points, slot 12 is player 1 with 22, and
        // slot 13 is player 2 with 23. The result shows 10 for the first twelve slots and 22 + 23
        // = 45 for the rest. In the result, the first half belongs to 997.
        const int id = slot == 0 ? 10 : slot == 12 ? 1 : slot == 13 ? 2 : 0;
        punti.emplace_back(id, id == 0 ? 0 : 10 + slot);
    }
    // the result as the game had it: the coach of the game, not the one back at 997
    const ParametriSchermo risultato = ParametriRisultatoAllStar(punti);
    // The coach changes after the parameters are built. The screen still names "Coach Stranieri",
    // so the name is fixed when the parameters are made, not when the screen opens.
    f.sav().exec(QStringLiteral("UPDATE %1 SET Coach = 'Altro' WHERE Id = 997").arg(f.tab(TabSquadre)));
    visto = false;
    auto r2 = test::RispostaModale::quando<AllStar>([&](AllStar* a) {
        visto = true;
        EXPECT_EQ(a->objectName(), "AllStarRisu");
        EXPECT_EQ(a->Label10[3]->text(), "Selezione Stranieri");
        EXPECT_EQ(a->Nome[0]->text(), "Giocatore 10");
        EXPECT_EQ(a->Ruolo[0]->text(), "10");
        EXPECT_EQ(a->Ruolo[12]->text(), "22");
        EXPECT_TRUE(a->Nome[1]->text().isEmpty());  // an empty slot stays blank
        EXPECT_EQ(a->lblCasa->text(), "10");
        EXPECT_EQ(a->lblOspiti->text(), "45");
        EXPECT_EQ(a->FlagGio[0]->immagine(), "Graphics\\Flags\\USA.ico");
        EXPECT_EQ(a->Nome[32]->text(), "Coach Stranieri");
        test::Clicca(a->SSCommand10);
    });
    test::NelCicloDegliEventi([&] { ApriSchermo(QStringLiteral("AllStarRisu"), risultato); });
    EXPECT_TRUE(visto);
    // Both answered modals are closed, so none is left active.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SchermiCoppe, TheAwardsSevenBlocksAndContinueOnlyOnceTheBarIsFull) {
    f.giocatore(1, 3, "PM", 800, {{"Stato", "USA"}, {"Cognome", "Rossi"}});
    PremiStagione p;
    // Only Serie A has awards: player 1 as PM and MVP, and the coach of club 4.
    p[1].giocatori[0] = {1, 3};
    p[1].giocatori[5] = {1, 3};
    p[1].coach = "Bianchi";
    p[1].squadraCoach = 4;
    SalvaPremiStagione(p);
    auto* s = qobject_cast<PremiAnnuali*>(RegistroSchermi::istanza().crea(QStringLiteral("PremiAnnuali"), {{"InCorso", true}}));
    ASSERT_NE(s, nullptr);
    int blocchi = 0;
    for (QWidget* b : s->Blocco) blocchi += b->isVisible();
    // Seven of the blocks are visible, and index 6 is not among them.
    EXPECT_EQ(blocchi, 7);
    EXPECT_FALSE(s->Blocco[6]->isVisible());
    EXPECT_EQ(s->PM[0]->text(), "Rossi");
    EXPECT_EQ(s->MVP[0]->text(), "Rossi");
    EXPECT_EQ(s->Flag_PM[0]->immagine(), "Graphics\\Flags\\USA.ico");
    // The logo's tooltip is the club's name and city.
    EXPECT_EQ(s->Logo_PM[0]->toolTip(), "A3 X");
    EXPECT_TRUE(s->G[0]->text().isEmpty());  // nobody qualified
    EXPECT_FALSE(s->Flag_G[0]->isVisible());
    EXPECT_EQ(s->COACH[0]->text(), "Bianchi");
    EXPECT_EQ(s->Logo_COACH[0]->toolTip(), "A4 X");

    // The rollover drives the bar through the progress port.
    EXPECT_FALSE(s->SSCommand10->isVisible());
    progressoGui().inizio(QStringLiteral("PremiAnnuali"), QString());
    progressoGui().avanzamento(40, 100, QString());
    // This is the first step at 40 of 100. The bar is partial and Continue stays hidden.
    EXPECT_EQ(s->larghezzaBarra(), 1314);
    EXPECT_FALSE(s->SSCommand10->isVisible());
    EXPECT_TRUE(s->StoricP->isVisible());
    test::Clicca(s->SSCommand10);  // hidden: nothing
    EXPECT_NE(desk.schermo("PremiAnnuali"), nullptr);
    // Ending a step below full leaves the screen open and the button hidden.
    progressoGui().fine(QStringLiteral("PremiAnnuali"));
    EXPECT_NE(desk.schermo("PremiAnnuali"), nullptr);  // the end of a step leaves it open
    progressoGui().inizio(QStringLiteral("PremiAnnuali"), QString());
    progressoGui().avanzamento(100, 100, QString());
    progressoGui().fine(QStringLiteral("PremiAnnuali"));
    // A second step reaching 100 of 100 fills the bar. Only then does Continue appear, and the
    // progress pieces are hidden.
    EXPECT_EQ(s->larghezzaBarra(), PremiAnnuali::kLarghezzaBarra);
    EXPECT_TRUE(s->SSCommand10->isVisible());
    EXPECT_FALSE(s->Verdino->isVisible());
    EXPECT_FALSE(s->StoricP->isVisible()) << "the progress panel outlives its work";
    // The autopilot is emptied, so the front screen afterwards is the one Continue queues.
    autopilota().svuota();
    test::Clicca(s->SSCommand10);
    EXPECT_EQ(desk.schermo("PremiAnnuali"), nullptr);
    ASSERT_FALSE(autopilota().schermi().isEmpty());
    EXPECT_EQ(autopilota().schermi().front().nome, "Amichevoli");
}

// Opened once the rollover is over, as the season's end opens it: ready at
// once, with no progress left on top.
TEST_F(SchermiCoppe, TheAwardsOpenedAfterTheRolloverShowNoProgress) {
    // Created with no InCorso parameter, so once pending events are processed, Continue is shown
    // and no progress is left visible.
    auto* s = qobject_cast<PremiAnnuali*>(RegistroSchermi::istanza().crea(QStringLiteral("PremiAnnuali"), {}));
    ASSERT_NE(s, nullptr);
    test::Elabora();
    EXPECT_TRUE(s->SSCommand10->isVisible());
    EXPECT_FALSE(s->StoricP->isVisible());
    EXPECT_FALSE(s->Verdino->isVisible());
}

TEST_F(SchermiCoppe, TheWinnerPopUpListsTheFirstFifteenOfSeventeen) {
    RegistraAlboVincitore();
    // Club 5 has 17 players with Posiz 1-17. Only the first fifteen are listed, and the 16th
    // appears nowhere.
    for (int i = 1; i <= 17; ++i) f.giocatore(i, 5, "G", 700, {{"Posiz", i}});
    f.inserisci(f.tab(TabAlbo), {{"Id", 5}, {"Serie", "CI"}, {"Anno", "2008"}});
    bool visto = false;
    auto r = test::RispostaModale::quando<AlboVincitore>([&](AlboVincitore* a) {
        visto = true;
        EXPECT_EQ(a->TitoloVerde->text(), "Vincitrice Coppa di Lega");
        EXPECT_EQ(a->Nome[14]->text(), "Giocatore 15");
        for (QLabel* l : a->Nome) EXPECT_NE(l->text(), "Giocatore 16");
        test::Clicca(a->SSCommand10);
    });
    test::NelCicloDegliEventi([] { EXPECT_TRUE(MostraVincitore(QStringLiteral("CI"))); });
    EXPECT_TRUE(visto);
    // Showing the winner also writes a type-11 news item naming the club.
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Descrizione FROM %1 WHERE Tipo = 11").arg(f.tab(TabNews))).toString(),
              "A5 X ha vinto la Coppa di Lega");
}

// The path from the desk: the competitions submenu's cup buttons.
TEST(SchermiCoppeDalDesk, TheSubmenuOpensEachCupScreenAndContinueGivesTheDeskBack) {
    test::FixturePlayoff t;
    test::DeskDiProva desk;  // the ports as in the game
    RegistraSchermiCoppe();
    RegistraSchermiFrame();
    RegistraSchermiGiornata();
    // VisitaCoppe drives the competitions submenu on the frame. The frame is released before the
    // desk and fixture go.
    auto frame = test::FrameSulDesk();
    test::VisitaCoppe(*frame);
    frame.reset();
}

// Pictures for a person to look at: set CORVANA_SCHERMATE to a folder and run
// under a display.
TEST_F(SchermoCoppaB, Schermate) {
    // The test runs only when screenshots are asked for.
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    // The graphics are copied into the career folder, so the pictures show their images.
    f.cartella().copiaGrafica();
    auto* b = apri<CoppaItaliaB>("CoppaItaliaB");
    test::SalvaSchermata(b, QStringLiteral("CoppaItaliaB_girone.png"));
    test::Clicca(b->SSCommand10);
    ASSERT_TRUE(CreaTurnoCoppaItalia(4));
    gioca("CIQ");
    AvanzaFinalEight();
    auto* e = apri<FinalEight>("FinalEight");
    test::SalvaSchermata(e, QStringLiteral("FinalEight.png"));
    test::Clicca(e->SSCommand10);

    f.squadra(997, "Selezione", "Stranieri", "DALT", {{"Coach", "Coach Stranieri"}});
    f.squadra(998, "Nazionale", "Italiana", "DALT", {{"Coach", "Coach Italiani"}});
    const char* ruoli[] = {"PM", "PM", "G", "G", "AP", "AP", "AG", "AG", "C", "C", "AP", "AG"};
    std::vector<std::pair<int, int>> punti;
    for (int i = 0; i < 24; ++i) {
        // Players 1000-1011 are Italians of 998, and 1012-1023 belong to 997, with odd i from the
        // USA and even i from Senegal. Strength rises by 10 from 720, so the bars differ.
        f.giocatore(1000 + i, i < 12 ? 998 : 997, ruoli[i % 12], 720 + 10 * i,
                    {{"Posiz", i % 12 + 1},
                     {"Stato", i < 12 ? "ITA" : (i % 2 ? "USA" : "SEN")},
                     {"Cognome", QStringLiteral("Giocatore%1").arg(i)}});
        // The first twelve result slots take 997's players and the rest take 998's, as the result
        // screen's halves expect. Points cycle as 7i mod 19, so i = 3 gives 2.
        punti.emplace_back(1000 + (i < 12 ? i + 12 : i - 12), (7 * i) % 19);
    }
    const ParametriSchermo parametri = ParametriRisultatoAllStar(punti);
    for (const bool risultato : {false, true}) {
        auto r = test::RispostaModale::quando<AllStar>([&](AllStar* a) {
            test::SalvaSchermata(a, risultato ? QStringLiteral("AllStarRisu.png") : QStringLiteral("AllStar.png"));
            test::Clicca(a->SSCommand10);
        });
        test::NelCicloDegliEventi([&] {
            if (risultato) ApriSchermo(QStringLiteral("AllStarRisu"), parametri);
            else ApriSchermo(QStringLiteral("AllStar"));
        });
    }

    PremiStagione p;
    // Awards go to competitions 1-6 and 8, each slot with player 1000 + s + k of club 8, and each
    // coach with club k.
    for (int k : {1, 2, 3, 4, 5, 6, 8})
        for (size_t s = 0; s < 6; ++s) p[k].giocatori[s] = {1000 + static_cast<int>(s) + k, 8};
    for (int k : {1, 2, 3, 4, 5, 6, 8}) {
        p[k].coach = QStringLiteral("Allenatore %1").arg(k);
        p[k].squadraCoach = k;
    }
    SalvaPremiStagione(p);
    // Created without InCorso, so the screen is complete at once and is closed after its picture.
    auto* premi = qobject_cast<PremiAnnuali*>(RegistroSchermi::istanza().crea(QStringLiteral("PremiAnnuali"), {}));
    test::SalvaSchermata(premi, QStringLiteral("PremiAnnuali.png"));
    premi->close();

    RegistraAlboVincitore();
    // Club 998 is the CI winner, and the pop-up is saved and dismissed.
    f.inserisci(f.tab(TabAlbo), {{"Id", 998}, {"Serie", "CI"}, {"Anno", "2008"}});
    auto r = test::RispostaModale::quando<AlboVincitore>([&](AlboVincitore* a) {
        test::SalvaSchermata(a, QStringLiteral("AlboVincitore.png"));
        test::Clicca(a->SSCommand10);
    });
    test::NelCicloDegliEventi([] { MostraVincitore(QStringLiteral("CI")); });
}

}  // namespace
