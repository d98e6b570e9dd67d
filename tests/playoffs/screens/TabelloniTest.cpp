// The bracket screens offscreen on set standings: the Serie A bracket before
// and after the quarter-finals and in a final at 2-1, the B1 table, a B2 group
// opening on the user's group, the play-outs with one and two rounds; both
// opened from the competitions submenu by clicks, the group pickers, and
// Continue back to the desk.
#include "aftermath/SeriePlayoff.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/SchermiFrame.h"
#include "matchday/screens/SchermiGiornata.h"
#include "platform/ui/Immagine.h"
#include "playoffs/AvanzamentoPlayoff.h"
#include "playoffs/TurniPlayoff.h"
#include "playoffs/screens/Playout.h"
#include "playoffs/screens/SchermiPlayoff.h"
#include "playoffs/screens/TabPlayoff.h"
#include "support/AppSchermi.h"
#include "support/FixturePlayoff.h"
#include "support/FixtureSchermi.h"
#include "support/PercorsoTabelloni.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::FixturePlayoff;

using test::Clicca;
using test::ScegliNelPicker;

QString nome(FixturePlayoff& t, int id) {
    return t.f.valore(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(t.f.tab(TabSquadre)), {id}).toString();
}

// Writes game `gio` of the series in slot `progr` as played and books it.
void gioca(FixturePlayoff& t, const char* codice, int progr, int gio, int pf, int ps) {
    const auto s = t.serie(codice, progr);
    for (const auto& g : t.gare(codice, s.casa, s.ospiti)) {
        if (g.gio != gio) continue;
        t.f.sav().exec(QStringLiteral("UPDATE %1 SET PF = ?, PS = ? WHERE Serie = ? AND Data = ? AND Casa = ?").arg(t.f.tab(TabCalendario)),
                       {pf, ps, codice, g.data, g.casa});
        AggiornaSeriePlayoff(codice, g.casa, g.ospiti, pf, ps);
        return;
    }
    ADD_FAILURE() << codice << " slot " << progr << " has no game " << gio;
}

// The white pixels the screen draws where control `w` stands.
int PixelBianchi(QWidget* schermo, const QWidget* w) {
    const QImage img = schermo->grab().toImage();
    const QRect r = QRect(w->mapTo(schermo, QPoint(0, 0)), w->size()).intersected(img.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qRed(img.pixel(x, y)) > 240 && qGreen(img.pixel(x, y)) > 240 && qBlue(img.pixel(x, y)) > 240;
    return n;
}

// How much of the rim of control `w` shows on screen: the share of the
// pixels along its four sides (the rounded corners left out) that the
// screen's picture `con` draws otherwise than `senza`, taken with `w` hidden.
// A frame drawn on screen shows nearly all its rim; one hidden under another
// picture, or drawn with no line, shows none.
double BordoVisibile(const QImage& con, const QImage& senza, QWidget* schermo, const QWidget* w) {
    const QRect r(w->mapTo(schermo, QPoint(0, 0)), w->size());
    const auto diverso = [&](int x, int y) {
        const QRgb a = con.pixel(x, y), b = senza.pixel(x, y);
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 24;
    };
    constexpr int kAngolo = 5;  // the border's rounding
    int visti = 0, tutti = 0;
    for (int x = r.left() + kAngolo; x <= r.right() - kAngolo; ++x, tutti += 2) visti += diverso(x, r.top()) + diverso(x, r.bottom());
    for (int y = r.top() + kAngolo; y <= r.bottom() - kAngolo; ++y, tutti += 2) visti += diverso(r.left(), y) + diverso(r.right(), y);
    return tutti ? double(visti) / tutti : 0.0;
}

class Tabelloni : public ::testing::Test {
protected:
    void SetUp() override { RegistraSchermiPlayoff(); }
    TabPlayoff* apri(const ParametriSchermo& p) {
        ApriSchermo(QStringLiteral("TabPlayoff"), p);
        return qobject_cast<TabPlayoff*>(desk.schermo("TabPlayoff"));
    }
    FixturePlayoff t;
    test::DeskDiProva desk;
};

TEST_F(Tabelloni, SerieAPrimaDuranteEFinale) {
    auto* s = apri({{"serie", "QP"}});  // from the results: no series buttons
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->TitoloVerde->text(), "Tabellone Playoff Serie A");
    EXPECT_EQ(s->TitoloOmbra->text(), s->TitoloVerde->text());
    for (auto* b : {s->Command1, s->Command2, s->Command3, s->Image5, s->Image1}) EXPECT_FALSE(b->isVisible());
    for (size_t k = 0; k < 8; ++k) EXPECT_TRUE(s->Quarti[k]->text().isEmpty());
    for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(s->Label2[k]->text().isEmpty());
    EXPECT_FALSE(s->QuartiImg[0]->isVisible());
    // No final yet: the trophy in the middle carries no empty white plate.
    EXPECT_EQ(PixelBianchi(s, s->Label3[2]), 0);

    AvanzaPlayoffA();
    s->Carica("A");
    EXPECT_EQ(s->Quarti[0]->text(), nome(t, t.club("A", 1)));
    EXPECT_EQ(s->Quarti[1]->text(), nome(t, t.club("A", 8)));
    EXPECT_EQ(s->Quarti[2]->text(), nome(t, t.club("A", 4)));
    EXPECT_EQ(s->Quarti[7]->text(), nome(t, t.club("A", 6)));
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(s->Label2[k]->text(), "0 - 0");
    EXPECT_TRUE(s->QuartiImg[0]->isVisible());
    EXPECT_TRUE(s->Semifinali[0]->text().isEmpty());

    // Semi-finals 1st v 4th and 2nd v 3rd; the 4th and the 2nd go through.
    t.vinciTurno("QP");
    AvanzaPlayoffA();
    t.vinci("SP", 9, t.club("A", 4));
    t.vinci("SP", 10, t.club("A", 2));
    AvanzaPlayoffA();
    // The 2nd, better placed, is the final's first club; the 4th came through
    // semi-final 9 and is the upper cell. Three games: 2nd wins at home, loses
    // at home, wins away.
    gioca(t, "FP", 11, 1, 90, 80);
    gioca(t, "FP", 11, 2, 85, 88);
    gioca(t, "FP", 11, 3, 70, 75);
    s->Carica("A");
    EXPECT_EQ(s->Finale[0]->text(), nome(t, t.club("A", 4)));
    EXPECT_EQ(s->Finale[1]->text(), nome(t, t.club("A", 2)));
    EXPECT_EQ(s->Label3[2]->text(), "1 - 2");
    EXPECT_GT(PixelBianchi(s, s->Label3[2]), 0);  // the score on its white plate
    EXPECT_EQ(s->Label4[0]->text(), "80 - 90");
    EXPECT_EQ(s->Label4[1]->text(), "88 - 85");
    EXPECT_EQ(s->Label4[2]->text(), "70 - 75");
    for (size_t g = 3; g < 7; ++g) EXPECT_TRUE(s->Label4[g]->text().isEmpty());
    // Semi-final 9 (1st v 4th, won 3-0 by the 4th): upper cell the 1st, from quarter-final 5.
    EXPECT_EQ(s->Semifinali[0]->text(), nome(t, t.club("A", 1)));
    EXPECT_EQ(s->Label3[0]->text(), "0 - 3");
}

// Every club cell of the Serie A bracket (logo, name, town) stands inside a
// slot frame of its own: one frame holds it, and that frame holds no other
// club (one frame drawn over the whole bracket would hold them all). Each
// frame is drawn on screen, over the screen's pictures: its rim shows on
// the picture the screen draws. The titles stand in their band above the
// line.
TEST_F(Tabelloni, EveryClubOfTheSerieABracketInItsOwnSlot) {
    t.f.cartella().collegaGrafica();  // the background pictures as the game draws them
    AvanzaPlayoffA();
    t.vinciTurno("QP");
    AvanzaPlayoffA();
    auto* s = apri({{"serie", "QP"}});
    ASSERT_NE(s, nullptr);
    s->Carica("A");
    test::Elabora();
    const QList<QLabel*> caselle = s->findChildren<QLabel*>(QStringLiteral("Casella"));
    const auto riquadro = [s](QWidget* w) { return QRect(w->mapTo(s, QPoint(0, 0)), w->size()); };
    int celle = 0;
    QHash<QLabel*, QString> proprie;  // the frames holding a club, each with its own club
    for (size_t k = 0; k < 12; ++k) {
        Immagine* logo = k < 8 ? s->QuartiImg[k] : s->SemifinaliImg[k - 8];
        QLabel* nome = k < 8 ? s->Quarti[k] : s->Semifinali[k - 8];
        QLabel* citta = k < 8 ? s->QuartiLu[k] : s->SemifinaliLu[k - 8];
        if (nome->text().isEmpty()) continue;
        ++celle;
        const QRect cella = riquadro(logo) | riquadro(nome) | riquadro(citta);
        QList<QLabel*> dentro;
        for (QLabel* c : caselle)
            if (c->isVisible() && riquadro(c).contains(cella)) dentro << c;
        ASSERT_EQ(dentro.size(), 1) << nome->text().toStdString();
        EXPECT_FALSE(proprie.contains(dentro.front())) << nome->text().toStdString() << " shares its frame with another club";
        proprie.insert(dentro.front(), nome->text());
    }
    EXPECT_EQ(celle, 12);
    ASSERT_FALSE(s->Image6->pixmap().isNull()) << "the bracket's picture is not drawn";
    // The frames as drawn: the screen with them, and without them.
    const QImage con = s->grab().toImage();
    for (QLabel* c : proprie.keys()) c->hide();
    const QImage senza = s->grab().toImage();
    for (QLabel* c : proprie.keys()) c->show();
    for (auto c = proprie.cbegin(); c != proprie.cend(); ++c)
        EXPECT_GT(BordoVisibile(con, senza, s, c.key()), 0.9) << c.value().toStdString() << ": its frame does not show on screen";
    // the screen's title band is 40 pixels high, its line under it
    EXPECT_LE(riquadro(s->TitoloVerde).bottom(), 40);
    EXPECT_LE(riquadro(s->TitoloOmbra).bottom(), 40);
}

TEST_F(Tabelloni, TabellaB1) {
    CreaTurno("B1QP");
    t.vinciTurno("B1QP");
    CreaTurno("B1SP");
    t.vinciTurno("B1SP");
    CreaTurno("B1FP");
    CreaTurno("B1RP");
    auto* s = apri({{"serie", "B1SP"}});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->TitoloVerde->text(), "Tabellone Playoff Serie B1");
    EXPECT_TRUE(s->PanelB1->isVisible());
    EXPECT_FALSE(s->PanelB2->isVisible());
    // Quarter-final 1 of B1A: the 8th hosts game 1 and is the row's first club; 2-0 for the 1st.
    EXPECT_TRUE(s->Gara[0]->text().startsWith(nome(t, t.club("B1A", 8))));
    EXPECT_EQ(s->Serie[0]->text(), "0-2");
    EXPECT_EQ(s->GaraUno[0]->text(), "70-90");
    EXPECT_TRUE(s->GaraTre[0]->text().isEmpty());
    EXPECT_TRUE(s->Gara[4]->text().startsWith(nome(t, t.club("B1B", 8))));
    EXPECT_EQ(s->Serie[8]->text(), "3-0");  // the semi-final's better placed hosts game 1 and won
    EXPECT_TRUE(s->Gara[14]->text().isEmpty());
    EXPECT_FALSE(s->Logo[14]->isVisible());

    // B1FP: 80-75 at home, 70-72 away: one game each, 150-147 on aggregate.
    gioca(t, "B1FP", 8, 1, 80, 75);
    gioca(t, "B1FP", 8, 2, 72, 70);
    s->Carica("B1");
    EXPECT_EQ(s->Serie[12]->text(), "1-1");
    EXPECT_EQ(s->GaraUno[12]->text(), "80-75");
    EXPECT_EQ(s->GaraDue[12]->text(), "70-72");
    EXPECT_TRUE(s->Gara[12]->font().bold());
    EXPECT_FALSE(s->GaraOsp[12]->font().bold());
    EXPECT_TRUE(s->Gara[14]->text().isEmpty());  // B1RP still open: no tie-break yet
    t.vinci("B1RP", 8, t.serie("B1RP", 8).ospiti);
    t.vinci("B1XP", 21, t.serie("B1XP", 21).ospiti);
    s->Carica("B1");
    EXPECT_FALSE(s->Gara[13]->font().bold());
    EXPECT_FALSE(s->GaraOsp[13]->font().bold());
    EXPECT_FALSE(s->Gara[14]->text().isEmpty());
    EXPECT_TRUE(s->GaraOsp[14]->font().bold());
    EXPECT_FALSE(s->Gara[14]->font().bold());
}

TEST_F(Tabelloni, GironeB2DellUtenteEC1) {
    ctx().IdSquadraUtente = t.club("B2C", 3);
    CreaQuartiPlayoff();
    t.vinci("B2QP", 31, t.club("B2C", 1));
    auto* s = apri({{"serie", "B2QP"}});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->serieTabellone(), "B2C");
    EXPECT_EQ(s->TitoloVerde->text(), "Tabellone Playoff B2 Girone C");
    EXPECT_TRUE(s->PanelB2->isVisible());
    EXPECT_EQ(s->Label10[4]->text(), "Semifinali (al meglio delle 5 gare)");
    EXPECT_EQ(s->Sq[0]->text(), nome(t, t.club("B2C", 1)));
    EXPECT_EQ(s->Sq[1]->text(), nome(t, t.club("B2C", 8)));
    EXPECT_EQ(s->Punti[0]->text(), "2");
    EXPECT_EQ(s->Punti[1]->text(), "0");
    EXPECT_EQ(s->Risult[0]->text(), "90-70; 90-70");
    EXPECT_TRUE(s->Punti[2]->text().isEmpty());  // no game played yet
    EXPECT_EQ(s->Sq[2]->text(), nome(t, t.club("B2C", 2)));
    EXPECT_TRUE(s->Sq[8]->text().isEmpty());
    s->Carica("C1H");
    EXPECT_EQ(s->TitoloVerde->text(), "Tabellone Playoff C1 Girone H");
    EXPECT_EQ(s->Label10[4]->text(), "Semifinali (al meglio delle 3 gare)");
    EXPECT_EQ(s->Sq[0]->text(), nome(t, t.club("C1H", 1)));
}

TEST_F(Tabelloni, PlayoutUnoEDueTurni) {
    ctx().IdSquadraUtente = t.club("B2D", 11);
    CreaPlayoutPrimoTurno();
    ApriSchermo(QStringLiteral("Playout"));
    auto* p = qobject_cast<Playout*>(desk.schermo("Playout"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->girone(), "B2D");
    EXPECT_EQ(p->TitoloVerde->text(), "Serie B2 - Girone D");
    EXPECT_EQ(p->lblCasa[0]->text(), nome(t, t.club("B2D", 12)));
    EXPECT_EQ(p->lblOspiti[1]->text(), nome(t, t.club("B2D", 10)));
    EXPECT_EQ(p->PtCas[0]->text(), "0");
    EXPECT_TRUE(p->Serie[0]->text().isEmpty());
    EXPECT_EQ(p->lblCasa[2]->text(), nome(t, t.club("B2D", 14)));  // waiting for the losers
    EXPECT_EQ(p->lblCasa[3]->text(), nome(t, t.club("B2D", 13)));
    EXPECT_TRUE(p->lblOspiti[2]->text().isEmpty());
    EXPECT_TRUE(p->PtCas[2]->text().isEmpty());

    t.vinciTurno("B2O1");
    AvanzaFasePlayoff("B2O1");
    gioca(t, "B2O2", 31, 1, 81, 77);
    gioca(t, "B2O2", 31, 2, 78, 70);
    p->Carica("B2D");
    EXPECT_EQ(p->lblOspiti[2]->text(), nome(t, t.club("B2D", 9)));
    EXPECT_EQ(p->PtCas[2]->text(), "1");
    EXPECT_EQ(p->PtOsp[2]->text(), "1");
    EXPECT_EQ(p->Serie[2]->text(), "81-77; 78-70");  // each game from its home club's side
    EXPECT_EQ(p->Serie[0]->text(), "90-70; 70-90");
    p->Carica("B1A");
    EXPECT_EQ(p->TitoloVerde->text(), "Serie B1 - Girone A");
    EXPECT_EQ(p->lblCasa[0]->text(), nome(t, t.club("B1A", 12)));
}

// From the desk by clicks: the competitions submenu opens both screens; the
// series buttons and the group pickers; Continue brings the desk back.
TEST_F(Tabelloni, DalSottomenuAiTabelloni) {
    RegistraSchermiFrame();
    RegistraSchermiGiornata();
    CreaQuartiPlayoff();
    CreaPlayoutPrimoTurno();
    auto frame = test::FrameSulDesk();

    auto* s = test::ApriDalSottomenu<TabPlayoff>(*frame, 2, "TabPlayoff");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Image5->isVisible());
    Clicca(s->Command2);
    EXPECT_EQ(s->TitoloVerde->text(), "Tabellone Playoff Serie A2");
    EXPECT_EQ(s->Quarti[0]->text(), nome(t, t.club("A2", 2)));
    ScegliNelPicker(2);
    Clicca(s->Image5);
    EXPECT_EQ(s->serieTabellone(), "B2C");
    EXPECT_EQ(s->Sq[0]->text(), nome(t, t.club("B2C", 1)));
    // the A2 bracket's captions are not left standing under the group's table
    EXPECT_FALSE(s->Quarti[0]->isVisible());
    EXPECT_FALSE(s->Image6->isVisible());
    ScegliNelPicker(7);
    Clicca(s->Image1);
    EXPECT_EQ(s->serieTabellone(), "C1H");
    Clicca(s->Command3);
    EXPECT_TRUE(s->PanelB1->isVisible());
    EXPECT_FALSE(s->Quarti[0]->isVisible());
    // and back on the bracket of Serie A, whole again
    Clicca(s->Command1);
    EXPECT_FALSE(s->PanelB1->isVisible());
    EXPECT_TRUE(s->Image6->isVisible());
    EXPECT_TRUE(s->Quarti[0]->isVisible());
    EXPECT_EQ(s->serieTabellone(), "A");
    Clicca(s->SSCommand10);
    test::Elabora();
    EXPECT_EQ(frame->desk()->findChild<TabPlayoff*>(QStringLiteral("TabPlayoff")), nullptr);
    EXPECT_TRUE(frame->lato()->isVisible());

    auto* p = test::ApriDalSottomenu<Playout>(*frame, 10, "Playout");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->girone(), "B1A");  // the user's club plays in Serie A
    ScegliNelPicker(1);
    Clicca(p->Command3);
    EXPECT_EQ(p->girone(), "B1B");
    ScegliNelPicker(3);
    Clicca(p->Image5);
    EXPECT_EQ(p->girone(), "B2D");
    EXPECT_EQ(p->lblCasa[1]->text(), nome(t, t.club("B2D", 11)));
    Clicca(p->SSCommand10);
    test::Elabora();
    EXPECT_EQ(frame->desk()->findChild<Playout*>(QStringLiteral("Playout")), nullptr);
    EXPECT_TRUE(frame->lato()->isVisible());
    // The path the click-through test takes, once more.
    test::VisitaTabelloni(*frame);
    frame.reset();
}

// Pictures for a person to look at: set CORVANA_SCHERMATE to a folder and run
// under a display.
TEST_F(Tabelloni, Schermate) {
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    t.f.cartella().copiaGrafica();
    AvanzaPlayoffA();
    CreaQuartiPlayoff();
    CreaPlayoutPrimoTurno();
    for (const char* c : {"QP", "A2QP", "B1QP", "B2QP", "C1QP", "B1O1", "B2O1"}) t.vinciTurno(QLatin1String(c));
    AvanzaFasePlayoff("QP");
    if (auto* semifinali = apri({{"serie", "SP"}, {"TabPlayoffDaMenu", 1}})) {  // no final yet
        test::Elabora();
        test::SalvaSchermata(semifinali, "tabplayoff_serie_a_semifinali.png");
        semifinali->close();
        test::Elabora();
    }
    for (const char* c : {"SP", "A2SP", "B1SP", "B2SP", "C1SP", "B1O2", "B2O2"}) t.vinciTurno(QLatin1String(c), true);
    AvanzaFasePlayoff("SP");
    gioca(t, "FP", 11, 1, 90, 80);
    gioca(t, "FP", 11, 2, 85, 88);
    gioca(t, "FP", 11, 3, 70, 75);
    gioca(t, "B1FP", 8, 1, 80, 75);
    gioca(t, "B1FP", 8, 2, 72, 70);
    gioca(t, "C1FP", 31, 1, 77, 71);
    auto* s = apri({{"serie", "FP"}, {"TabPlayoffDaMenu", 1}});
    ASSERT_NE(s, nullptr);
    test::Elabora();
    test::SalvaSchermata(s, "tabplayoff_serie_a.png");
    s->Carica("B1");
    test::SalvaSchermata(s, "tabplayoff_b1.png");
    s->Carica("C1C");
    test::SalvaSchermata(s, "tabplayoff_c1c.png");
    s->Continua();
    ApriSchermo(QStringLiteral("Playout"));
    auto* p = qobject_cast<Playout*>(desk.schermo("Playout"));
    ASSERT_NE(p, nullptr);
    p->Carica("B2B");
    test::Elabora();
    test::SalvaSchermata(p, "playout_b2b.png");
}

}  // namespace
}  // namespace corvana
