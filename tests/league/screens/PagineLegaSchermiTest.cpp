// The league screens on the desk, as a player reaches them: the round
// fixtures, the season schedule and the strength table from their submenus
// (the fixtures also from a news item's "Vedi"), the radio page from the
// pre-match screen's programme button and from the live match's radio button.
#include "core/Contesto.h"
#include "core/GaraUtente.h"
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
#include "support/Caratteri.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureSchermi.h"
#include "support/Modali.h"
#include "support/PercorsoLega.h"
#include "support/Rotella.h"
#include "support/SchermataGioco.h"
#include "support/Suggerimenti.h"

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QTableWidget>
#include <algorithm>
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
        f.sav().exec(QStringLiteral("UPDATE %1 SET Gio = 1 WHERE Data = '2007-10-07'").arg(f.tab(TabCalendario)));
        f.sav().exec(QStringLiteral("UPDATE %1 SET Gio = 2 WHERE Data = '2007-10-14'").arg(f.tab(TabCalendario)));
        f.sav().exec(QStringLiteral("UPDATE %1 SET Gio = 3 WHERE Data = '2007-10-21'").arg(f.tab(TabCalendario)));
        f.sav().exec(QStringLiteral("UPDATE %1 SET Gio = 4 WHERE Data = '2007-12-02'").arg(f.tab(TabCalendario)));
        f.partita(QStringLiteral("2007-10-07"), QStringLiteral("A"), 5, 6, 88, 81, {{"Gio", 1}});
        f.partita(QStringLiteral("2007-10-14"), QStringLiteral("A"), 6, 5, 70, 90, {{"Gio", 2}});
        f.partita(QStringLiteral("2007-10-21"), QStringLiteral("A"), 5, 6, 0, 0, {{"Gio", 3}});
        f.partita(QStringLiteral("2007-10-21"), QStringLiteral("A2"), 21, 22, 0, 0, {{"Gio", 3}});
        f.sav().exec(QStringLiteral("UPDATE %1 SET Vinte = 2, Posizione = 1 WHERE Id = 4").arg(f.tab(TabSquadre)));
        f.sav().exec(QStringLiteral("UPDATE %1 SET Vinte = 1, Posizione = 2 WHERE Id IN (3, 5)").arg(f.tab(TabSquadre)));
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
    EXPECT_EQ(c->Righe[0].Label1->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_NE(c->Righe[1].Label1->palette().color(QPalette::WindowText), QColor(0, 128, 0));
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
    f.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'C1D' WHERE Id = 443").arg(f.tab(TabSquadre)));
    f.squadra(444, QStringLiteral("Gufi"), QStringLiteral("Como"), QStringLiteral("C1D"));
    f.partita(QStringLiteral("2007-10-06"), QStringLiteral("C1D"), 444, 443, 0, 0, {{"Gio", 2}});
    auto* c = test::ApriDalMenuLega<Calendario>(*frame, 0, 0, "Calendario");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->vista().Serie, QStringLiteral("C1D"));
    EXPECT_EQ(c->vista().Giornata, 2);
    EXPECT_EQ(c->Righe[0].Label2->text(), QStringLiteral("Lupi"));
    EXPECT_EQ(c->Righe[0].Label2->palette().color(QPalette::WindowText), QColor(0, 128, 0));
}

// The round fixtures in the screen's own font, as at their first fill, on
// every round and series the arrows and the series buttons bring: the
// clubs' names and the points in its bold, the towns in its plain, the
// user's club in green, the others in black.
TEST_F(PagineLegaSchermi, TheFixturesKeepTheScreensFontOnEveryRound) {
    auto* c = test::ApriDalMenuLega<Calendario>(*frame, 0, 0, "Calendario");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->vista().Giornata, 3);
    const test::CarattereDisegnato schermo = test::Disegnato(c);
    const test::Caratteri aperto = test::CaratteriDi(c);
    const auto controlla = [&](const char* dove) {
        SCOPED_TRACE(dove);
        ASSERT_FALSE(c->vista().Gare.empty());
        for (size_t r = 0; r < c->vista().Gare.size(); ++r) {
            const GaraGiornata& g = c->vista().Gare[r];
            const Calendario::Riga& x = c->Righe[r];
            const struct {
                QLabel* l;
                bool grassetto, utente;
            } celle[] = {{x.Label1, true, g.UtenteCasa},   {x.Label5, false, g.UtenteCasa},   {x.Label3, true, false},
                         {x.Label2, true, g.UtenteOspiti}, {x.Label6, false, g.UtenteOspiti}, {x.Label4, true, false}};
            for (const auto& k : celle) {
                const test::CarattereDisegnato d = test::Disegnato(k.l);
                EXPECT_TRUE(d.stessoCorpo(schermo)) << k.l->text().toStdString() << ": " << d.descritto().toStdString() << ", the screen's "
                                                    << schermo.descritto().toStdString();
                EXPECT_EQ(d.grassetto, k.grassetto) << k.l->text().toStdString();
            }
            for (const auto& k : {celle[0], celle[1], celle[3], celle[4]})
                EXPECT_EQ(k.l->palette().color(QPalette::WindowText), k.utente ? QColor(0, 128, 0) : QColor(Qt::black))
                    << k.l->text().toStdString();
        }
        const QStringList cambiati = test::CaratteriCambiati(c, aperto, QString::fromLatin1(dove));
        EXPECT_TRUE(cambiati.isEmpty()) << cambiati.join(u'\n').toStdString();
    };
    controlla("opened on round 3");
    test::Clicca(c->Label14);
    ASSERT_EQ(c->vista().Giornata, 2);
    controlla("the previous round");
    test::Clicca(c->Label7);
    test::Clicca(c->Label7);
    ASSERT_EQ(c->vista().Giornata, 4);
    controlla("two rounds on");
    test::Clicca(c->Selettore->Pulsanti[1]);
    ASSERT_EQ(c->vista().Serie, QStringLiteral("A2"));
    controlla("Serie A2");
    test::Clicca(c->Selettore->Pulsanti[0]);
    test::Clicca(c->Label14);
    ASSERT_EQ(c->vista().Giornata, 2);
    controlla("back to Serie A");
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
    f.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'B2C', Vinte = 3 WHERE Id = 443").arg(f.tab(TabSquadre)));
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
    EXPECT_EQ(s->lblPt[1]->palette().color(QPalette::WindowText), QColor::fromRgb(ctx().ColoreEvidenza));
    EXPECT_EQ(s->lblPt[2]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(s->lblLuogo[2]->text(), QStringLiteral("Trasferta"));
    EXPECT_TRUE(s->lblPt[3]->text().isEmpty());
    // A right click on an empty row does nothing; the top arrow at the top
    // neither. The click is the player's, pressed and released: a button left
    // pressed would keep every later test's mouse from showing a tooltip.
    test::CliccaDestro(s->lblSquadra[10]);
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

// The wheel over the schedule's rows, turned as the display sends it: down
// to the last full page (the last game on the last row) and no further, a
// schedule of no more than a page not at all; back up to the first game.
TEST_F(PagineLegaSchermi, TheScheduleWheelStopsAtItsLastFullPage) {
    struct Caso {
        const char* nome;
        int aggiunte;  // games added to the sample's five, after them
        int ultimaPagina;
    };
    const Caso casi[] = {
        {"five games", 0, 0},
        {"twenty-one games, one page", 16, 0},
        {"fifty-one games", 30, 30},
    };
    Data giorno(2008, 1, 6);
    int partite = 5;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (int k = 0; k < c.aggiunte; ++k, giorno = giorno.piuGiorni(7))
            f.partita(giorno.iso(), QStringLiteral("A"), ctx().IdSquadraUtente, k % 2 ? 5 : 6);
        partite += c.aggiunte;
        const QString ultima = giorno.piuGiorni(-7).testo();
        auto* s = test::ApriDalMenuLega<Schedule>(*frame, 0, 1, "Schedule");
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->inizioElenco(), 0);
        test::GiraRotella(s->lblSquadra[10], 100);
        EXPECT_EQ(s->inizioElenco(), c.ultimaPagina);
        // every row full, the last game on the last one (or on the last of a shorter list)
        const size_t ultimaRiga = static_cast<size_t>(std::min(partite, RigheSchedule) - 1);
        EXPECT_EQ(s->lblData[ultimaRiga]->text(), partite > 5 ? ultima : QStringLiteral("02/12/2007"));
        for (size_t r = 0; r <= ultimaRiga; ++r) EXPECT_FALSE(s->lblData[r]->text().isEmpty()) << "row " << r;
        test::GiraRotella(s->Down, 1);
        EXPECT_EQ(s->inizioElenco(), c.ultimaPagina) << "a notch over the arrow, past the last page";
        test::GiraRotella(s->lblSquadra[10], -100);
        EXPECT_EQ(s->inizioElenco(), 0);
        EXPECT_EQ(s->lblData[0]->text(), QStringLiteral("20/09/2007"));
        test::Clicca(s->SSCommand10);
    }
}

// The results («V 86-61», «P 72-75») in the bold of the screen's own font,
// as the other columns and the other lists draw theirs: so when the screen
// opens and after the wheel and the arrows have filled the rows again, a
// result drawn the same wherever it stands.
TEST_F(PagineLegaSchermi, TheScheduleResultsKeepTheScreensBoldFontAsTheRowsFillAgain) {
    // twenty-six more games, the first six played: results from the first row to the eleventh
    Data giorno(2008, 1, 6);
    for (int k = 0; k < 26; ++k, giorno = giorno.piuGiorni(7))
        f.partita(giorno.iso(), QStringLiteral("A"), ctx().IdSquadraUtente, 5, k < 6 ? (k % 2 ? 82 : 86) : 0,
                  k < 6 ? (k % 2 ? 89 : 61) : 0);
    auto* s = test::ApriDalMenuLega<Schedule>(*frame, 0, 1, "Schedule");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->inizioElenco(), 0);
    QFont grassetto = s->font();
    grassetto.setBold(true);
    const QFontInfo atteso(grassetto);
    // Each result shown: its font as drawn, the screen's own in bold, and its picture by its text.
    QMap<QString, QImage> disegnati;
    const auto controlla = [&](const char* quando) {
        SCOPED_TRACE(quando);
        int risultati = 0;
        for (QLabel* l : s->lblPt) {
            if (l->text().isEmpty()) continue;
            ++risultati;
            const QFontInfo disegnato(l->font());
            EXPECT_EQ(disegnato.family(), atteso.family()) << l->text().toStdString();
            EXPECT_EQ(disegnato.pixelSize(), atteso.pixelSize()) << l->text().toStdString();
            EXPECT_TRUE(disegnato.bold()) << l->text().toStdString();
            const QImage immagine = l->grab().toImage();
            if (!disegnati.contains(l->text())) disegnati.insert(l->text(), immagine);
            else EXPECT_TRUE(immagine == disegnati.value(l->text())) << l->text().toStdString() << " drawn otherwise";
        }
        EXPECT_GT(risultati, 0);
    };
    controlla("opened");
    EXPECT_TRUE(disegnati.contains(QStringLiteral("V 86-61")));
    EXPECT_TRUE(disegnati.contains(QStringLiteral("P 82-89")));
    test::GiraRotella(s->lblSquadra[10], 1);
    ASSERT_EQ(s->inizioElenco(), 3);
    controlla("a notch down");
    test::Clicca(s->Up);
    controlla("an arrow up");
    test::GiraRotella(s->lblSquadra[10], -1);
    ASSERT_EQ(s->inizioElenco(), 0);
    controlla("back where it opened");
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
    garaUtente().SerieRadio = QStringLiteral("A");
    garaUtente().RisultatiRadio[0] = {5, 6, {"20-18", "40-44", "61-60", "81-77"}};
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
