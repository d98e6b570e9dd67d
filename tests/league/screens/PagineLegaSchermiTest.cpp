// The league screens on the desk, as a player reaches them: the round
// fixtures, the season schedule and the strength table from their submenus
// (the fixtures also from a news item's "Vedi"), the radio page from the
// pre-match screen's programme button and from the live match's radio button.
#include "core/Contesto.h"
#include "core/News.h"
#include "engine/CaricaPartita.h"
#include "engine/Partita.h"
#include "engine/screens/Gara.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/News.h"
#include "frame/screens/SchermiFrame.h"
#include "league/screens/ClassificaOld.h"
#include "league/screens/SchermiLega.h"
#include "matchday/Giornata.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "prematch/screens/PrePartita.h"
#include "prematch/screens/SchermiPartita.h"
#include "stats/screens/SchermiStatistiche.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureSchermi.h"
#include "support/Modali.h"
#include "support/PercorsoLega.h"
#include "support/SchermataGioco.h"
#include "support/Suggerimenti.h"

#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

class PagineLegaSchermi : public test::FixtureSchermi {
protected:
    PagineLegaSchermi() : FixtureSchermi(860) {}
    void SetUp() override {
        FixtureSchermi::SetUp();
        RegistraSchermiPartita();
        RegistraSchermiStatistiche();
        RegistraSchermiLega();
        // Serie A: the sample's clubs 3 and 4 and two more, one game of theirs
        // a day; A2 has the sample's club 21 and one more.
        f.squadra(5, QStringLiteral("Grifoni"), QStringLiteral("Torino"), QStringLiteral("A"));
        f.squadra(6, QStringLiteral("Leoni"), QStringLiteral("Roma"), QStringLiteral("A"));
        f.squadra(22, QStringLiteral("Orche"), QStringLiteral("Bari"), QStringLiteral("A2"));
        f.giocatore(30, 5, QStringLiteral("C"), 780, {{"Posiz", 1}});
        f.giocatore(31, 6, QStringLiteral("C"), 770, {{"Posiz", 1}});
        f.giocatore(32, 22, QStringLiteral("C"), 700, {{"Posiz", 1}});
        f.sav().exec(QStringLiteral("UPDATE %1 SET Gio = 1 WHERE Data = '2007-10-07'").arg(f.tab("Calendario_")));
        f.sav().exec(QStringLiteral("UPDATE %1 SET Gio = 2 WHERE Data = '2007-10-14'").arg(f.tab("Calendario_")));
        f.sav().exec(QStringLiteral("UPDATE %1 SET Gio = 3 WHERE Data = '2007-10-21'").arg(f.tab("Calendario_")));
        f.sav().exec(QStringLiteral("UPDATE %1 SET Gio = 4 WHERE Data = '2007-12-02'").arg(f.tab("Calendario_")));
        f.partita(QStringLiteral("2007-10-07"), QStringLiteral("A"), 5, 6, 88, 81, {{"Gio", 1}});
        f.partita(QStringLiteral("2007-10-14"), QStringLiteral("A"), 6, 5, 70, 90, {{"Gio", 2}});
        f.partita(QStringLiteral("2007-10-21"), QStringLiteral("A"), 5, 6, 0, 0, {{"Gio", 3}});
        f.partita(QStringLiteral("2007-10-21"), QStringLiteral("A2"), 21, 22, 0, 0, {{"Gio", 3}});
        f.sav().exec(QStringLiteral("UPDATE %1 SET Vinte = 2, Posizione = 1 WHERE Id = 4").arg(f.tab("Squadre_")));
        f.sav().exec(QStringLiteral("UPDATE %1 SET Vinte = 1, Posizione = 2 WHERE Id IN (3, 5)").arg(f.tab("Squadre_")));
        ctx().DataCorrente = Data(2007, 10, 21);
        statoFrame().SerieUtente = QStringLiteral("A");
        frame->AggiornaPannelli();
    }
    QWidget* schermo(const char* nome) { return test::SchermoLega(*frame, QLatin1String(nome)); }

    test::FixtureCarriera f;
};

TEST_F(PagineLegaSchermi, TheScreensFromTheirSubmenus) { test::PercorriLega(*frame); }

TEST_F(PagineLegaSchermi, FixturesOpenOnTheUsersRound) {
    auto* c = test::ApriDalMenuLega<Calendario>(*frame, 0, 0, "Calendario");
    ASSERT_NE(c, nullptr);
    // Round 3 of Serie A, the user's club in the round label's green.
    EXPECT_EQ(c->vista().Serie, QStringLiteral("A"));
    EXPECT_EQ(c->lblData->text(), QStringLiteral("3 Giornata"));
    EXPECT_EQ(c->TitoloVerde->text(), QStringLiteral("Serie A -  3 Giornata"));
    ASSERT_EQ(c->vista().Gare.size(), 2u);
    EXPECT_EQ(c->Righe[0].Label1->text(), QStringLiteral("Aquile"));
    EXPECT_EQ(c->Righe[0].Label5->text(), QStringLiteral("Bologna"));
    EXPECT_TRUE(c->Righe[0].Label1->styleSheet().contains(QStringLiteral("0,128,0")));
    EXPECT_FALSE(c->Righe[1].Label1->styleSheet().contains(QStringLiteral("0,128,0")));
    EXPECT_EQ(c->Righe[0].Label3->text(), QStringLiteral("0"));
    EXPECT_FALSE(c->Righe[2].CasaImg->isVisible());
    // Back to round 2, played; the first round stops the arrow.
    test::Clicca(c->Label14);
    EXPECT_EQ(c->Righe[0].Label3->text(), QStringLiteral("75"));
    test::Clicca(c->Label14);
    test::Clicca(c->Label14);
    EXPECT_EQ(c->vista().Giornata, 1);
    // The last round of Serie A stops the other arrow.
    for (int i = 0; i < 4; ++i) test::Clicca(c->Label7);
    EXPECT_EQ(c->vista().Giornata, 4);
    // Serie A2 keeps the round: it has no round 4, so it steps back to 3.
    test::Clicca(c->Selettore->Pulsanti[1]);
    EXPECT_EQ(c->vista().Serie, QStringLiteral("A2"));
    EXPECT_EQ(c->vista().Giornata, 3);
    EXPECT_EQ(c->TitoloVerde->text(), QStringLiteral("Serie A2 -  3 Giornata"));
    EXPECT_EQ(c->Righe[0].Label2->text(), QStringLiteral("Orche"));
}

TEST_F(PagineLegaSchermi, FixturesOfAC1GroupUser) {
    // The user's club in group C1D: the screen opens on it, C1 rounds counted.
    ctx().IdSquadraUtente = 443;
    f.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'C1D' WHERE Id = 443").arg(f.tab("Squadre_")));
    f.squadra(444, QStringLiteral("Gufi"), QStringLiteral("Como"), QStringLiteral("C1D"));
    f.partita(QStringLiteral("2007-10-06"), QStringLiteral("C1D"), 444, 443, 0, 0, {{"Gio", 2}});
    auto* c = test::ApriDalMenuLega<Calendario>(*frame, 0, 0, "Calendario");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->vista().Serie, QStringLiteral("C1D"));
    EXPECT_EQ(c->vista().Giornata, 2);
    EXPECT_EQ(c->Righe[0].Label2->text(), QStringLiteral("Lupi"));
    EXPECT_TRUE(c->Righe[0].Label2->styleSheet().contains(QStringLiteral("0,128,0")));
}

// A group chosen with the group picker (C1, then D) as the player chooses
// it: the mouse resting on a town cut short shows it whole, readable, and
// so does the previous round's arrow its tooltip, with no click on the
// screen first.
TEST_F(PagineLegaSchermi, AfterTheGroupPickerTheMouseRestingOnACutTownShowsItWhole) {
    const QString citta = QStringLiteral("Castelnuovo di Garfagnana");
    f.squadra(444, QStringLiteral("Gufi"), citta, QStringLiteral("C1D"));
    f.squadra(445, QStringLiteral("Cervi"), QStringLiteral("Trento"), QStringLiteral("C1D"));
    f.partita(QStringLiteral("2007-10-21"), QStringLiteral("C1D"), 444, 445, 0, 0, {{"Gio", 3}});
    auto* c = test::ApriDalMenuLega<Calendario>(*frame, 0, 0, "Calendario");
    ASSERT_NE(c, nullptr);
    const auto risposta = test::RispostaModale::quando<Gironi>([](Gironi* g) { test::Clicca(g->Giron(3)); });
    test::Clicca(c->Selettore->Pulsanti[4]);
    ASSERT_EQ(risposta->risposte(), 1);
    ASSERT_EQ(c->vista().Serie, QStringLiteral("C1D"));
    QLabel* town = c->Righe[0].Label5;
    ASSERT_TRUE(town->text().endsWith(QChar(0x2026))) << town->text().toStdString();
    for (QLabel* l : {town, static_cast<QLabel*>(c->Label14)}) {
        SCOPED_TRACE(l == town ? "the cut town" : "the previous round's arrow");
        QLabel* t = test::SuggerimentoAlPassaggio(l, l->rect().center());
        ASSERT_NE(t, nullptr) << "no tooltip on hover";
        EXPECT_EQ(t->text(), l->toolTip());
        EXPECT_GE(test::ColoriSuggerimento(t).contrasto(), 4.5);
    }
    EXPECT_EQ(town->toolTip(), citta);
    if (test::SchermateRichieste()) {
        test::SuggerimentoAlPassaggio(town, town->rect().center());
        test::SalvaFinestraDiGioco(frame.get(), QStringLiteral("calendario_dopo_i_gironi_suggerimento.png"));
    }
}

// During the B2 play-outs the standings, opened from the competitions
// submenu, show the league table of the user's own group with its tabs to
// the other groups, not a table of no club under the play-out's title.
TEST_F(PagineLegaSchermi, StandingsDuringTheB2PlayOutsOpenOnTheUsersGroup) {
    for (const auto& [id, descrizione] : {std::pair{"B2C", "Serie B2 - Girone C"}, std::pair{"B2O1", "Playout Serie B2 - Primo turno"}})
        f.base().exec(QStringLiteral("INSERT INTO T_serie (ID, DESCRIZIONE) VALUES (?, ?)"), {id, descrizione});
    ctx().IdSquadraUtente = 443;
    f.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'B2C', Vinte = 3 WHERE Id = 443").arg(f.tab("Squadre_")));
    f.squadra(444, QStringLiteral("Gufi"), QStringLiteral("Como"), QStringLiteral("B2C"), {{"Vinte", 5}});
    f.squadra(445, QStringLiteral("Cervi"), QStringLiteral("Trento"), QStringLiteral("B2A"));
    f.partita(QStringLiteral("2007-10-21"), QStringLiteral("B2O1"), 443, 444, 0, 0, {{"Vista", 443}});
    frame->AggiornaPannelli();
    ASSERT_EQ(statoFrame().SerieUtente, QStringLiteral("B2O1"));
    auto* c = test::ApriDalMenuLega<ClassificaOld>(*frame, 0, 8, "ClassificaOld");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->vista().Serie, QStringLiteral("B2C"));
    EXPECT_EQ(c->TitoloVerde->text(), QStringLiteral("Serie B2 - Girone C"));
    ASSERT_EQ(c->Tabella->rowCount(), 2);
    EXPECT_EQ(c->Tabella->item(0, 2)->text(), QStringLiteral("Gufi Como"));
    EXPECT_EQ(c->Tabella->item(1, 2)->text(), QStringLiteral("Lupi Lecco"));
    EXPECT_EQ(c->Tabella->item(1, 2)->foreground().color(), QColor(192, 0, 0));
    for (Immagine* t : c->Giri) EXPECT_TRUE(t->isVisible());
    if (test::SchermateRichieste()) test::SalvaSchermata(frame.get(), QStringLiteral("classifica_playout_B2.png"));
    test::Clicca(c->SSCommand10);
    EXPECT_TRUE(frame->lato()->isVisible());
}

TEST_F(PagineLegaSchermi, FixturesFromANewsItem) {
    InserisciNews(14, QStringLiteral("Calendario"), QStringLiteral("Il calendario della nuova stagione è pronto."));
    test::Clicca(frame->lato()->Image1[4]);
    auto* n = qobject_cast<News*>(schermo("News"));
    ASSERT_NE(n, nullptr);
    n->apriVoce(0);
    test::Clicca(n->DettGio);
    auto* c = qobject_cast<Calendario*>(schermo("Calendario"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->vista().Giornata, 3);
    test::Clicca(c->SSCommand10);
    EXPECT_TRUE(frame->lato()->isVisible());
}

TEST_F(PagineLegaSchermi, ScheduleRowsAndCards) {
    auto* s = test::ApriDalMenuLega<Schedule>(*frame, 0, 1, "Schedule");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->righe().size(), 5u);  // the friendly and the four Serie A games
    EXPECT_EQ(s->lblData[0]->text(), QStringLiteral("20/09/2007"));
    EXPECT_EQ(s->lblLuogo[1]->text(), QStringLiteral("Casa"));
    EXPECT_EQ(s->lblSquadra[1]->text(), QStringLiteral("Delfini Napoli"));
    EXPECT_EQ(s->lblPt[1]->text(), QStringLiteral("V 80-70"));
    EXPECT_EQ(s->lblPt[2]->text(), QStringLiteral("P 72-75"));
    EXPECT_TRUE(s->lblPt[2]->styleSheet().contains(QStringLiteral("255,0,0")));
    EXPECT_EQ(s->lblLuogo[2]->text(), QStringLiteral("Trasferta"));
    EXPECT_TRUE(s->lblPt[3]->text().isEmpty());
    // A right click on an empty row does nothing; the top arrow at the top neither.
    test::Mouse(QTest::MousePress, s->lblSquadra[10], Qt::RightButton);
    test::Elabora();
    EXPECT_EQ(schermo("DatiTeam"), nullptr);
    test::Clicca(s->Up);
    EXPECT_EQ(s->inizioElenco(), 0);
    // Past the last game the rows empty; as many presses back bring them again.
    for (int i = 0; i < 6; ++i) test::Clicca(s->Down);
    EXPECT_TRUE(s->lblData[0]->text().isEmpty());
    for (int i = 0; i < 6; ++i) test::Clicca(s->Up);
    EXPECT_EQ(s->lblData[0]->text(), QStringLiteral("20/09/2007"));
    test::Clicca(s->SSCommand10);
    EXPECT_TRUE(frame->lato()->isVisible());
}

TEST_F(PagineLegaSchermi, StrengthTable) {
    auto* t = test::ApriDalMenuLega<Forza>(*frame, 3, 3, "Forza");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Serie->text(), QStringLiteral("Serie A"));
    ASSERT_EQ(t->vista().Righe.size(), 4u);
    for (size_t r = 0; r < 4; ++r) EXPECT_EQ(t->Pos[r]->text(), QString::number(r + 1));
    EXPECT_TRUE(t->Pos[4]->text().isEmpty());
    EXPECT_TRUE(t->Shape1[7]->isVisible());
    // Serie A2: the band behind row 17 goes.
    test::Clicca(t->Selettore->Pulsanti[1]);
    EXPECT_EQ(t->Serie->text(), QStringLiteral("Serie A2"));
    EXPECT_FALSE(t->Shape1[7]->isVisible());
    EXPECT_TRUE(t->Shape1[6]->isVisible());
    EXPECT_EQ(t->vista().Righe.size(), 2u);
    EXPECT_TRUE(t->Pos[2]->text().isEmpty());
    test::Clicca(t->SSCommand10);
    EXPECT_EQ(schermo("Forza"), nullptr);
}

TEST_F(PagineLegaSchermi, RadioPageFromThePreMatchScreen) {
    ApriSchermo(QStringLiteral("PrePartita"),
                {{QStringLiteral("casa"), 3}, {QStringLiteral("ospiti"), 4}, {QStringLiteral("serie"), QStringLiteral("A")}});
    auto* pre = qobject_cast<PrePartita*>(schermo("PrePartita"));
    ASSERT_NE(pre, nullptr);
    ASSERT_TRUE(pre->Image11->isVisible());
    const VistaRadio v = test::PercorriProgramma(pre->Image11);
    ASSERT_EQ(v.Gare.size(), 2u);
    EXPECT_TRUE(v.Gare[0].UtenteCasa);
    EXPECT_FALSE(v.Gare[1].Quota1.isEmpty());
    EXPECT_EQ(v.Classifica.size(), 4u);
    EXPECT_EQ(v.Classifica[0].Id, 4);
    EXPECT_NE(schermo("PrePartita"), nullptr);
}

TEST_F(PagineLegaSchermi, RadioPageFromTheLiveMatch) {
    // The day's other Serie A game was played before the user's; its quarters
    // are the radio row.
    statoGiornata().ModoRadio = true;
    statoGiornata().SerieRadio = QStringLiteral("A");
    statoGiornata().RisultatiRadio[0] = {5, 6, {"20-18", "40-44", "61-60", "81-77"}};
    Partita p;
    SchedaPartita scheda = CaricaSchedaPartita(f.sav(), f.slot(), 3, 4, true, 3, QStringLiteral("A"));
    p.Prepara(scheda);
    p.Opzioni.ModoRadio = true;
    Gara g(p, frame->desk());
    g.show();
    // Step to the end of the first quarter, where the radio button appears.
    for (int i = 0; i < 500 && !g.cmdRadio->isVisible() && !g.terminata(); ++i) g.Continua();
    ASSERT_TRUE(g.cmdRadio->isVisible());
    EXPECT_EQ(p.PeriodoRadio, 3);
    const VistaRadio v = test::PercorriProgramma(g.cmdRadio);
    ASSERT_EQ(v.Gare.size(), 1u);
    EXPECT_TRUE(v.Live);
    EXPECT_TRUE(v.Gare[0].Punteggio.startsWith(QStringLiteral("20-18 ("))) << v.Gare[0].Punteggio.toStdString();
    EXPECT_EQ(v.TitoloClassifica, QStringLiteral("Classifica prima dell'attuale giornata"));
}

}  // namespace
