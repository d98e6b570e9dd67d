// The European cups' screens offscreen: the opening view of each cup's
// screen (after the day of each phase, and from the submenu), the group view
// with its matchdays and table, the knockout views with every game's score
// from the first game's host's side, and the draw screens revealing the
// clubs in their stored order.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "eurocups/CalendarioCoppe.h"
#include "eurocups/Eurolega.h"
#include "eurocups/GiornateEuropee.h"
#include "eurocups/Uleb.h"
#include "eurocups/VisteCoppeEuropee.h"
#include "eurocups/screens/CoppeEuro.h"
#include "eurocups/screens/CoppeUleb.h"
#include "eurocups/screens/SchermiCoppeEuropee.h"
#include "eurocups/screens/Sorteggio.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/SchermiFrame.h"
#include "matchday/screens/SchermiGiornata.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Immagine.h"
#include "support/AppSchermi.h"
#include "support/ContinuaSpento.h"
#include "support/FixtureCoppeEuropee.h"
#include "support/FixtureSchermi.h"
#include "support/Impaginazione.h"
#include "support/Modali.h"
#include "support/PercorsoCoppeEuropee.h"
#include "support/SchermataGioco.h"
#include "support/ScritturaRifiutata.h"
#include "support/StatoCarriera.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// The pictures of the built game (the career stays in its own folder): every
// picture the screens ask for must be there.
void usaFigureCostruite() {
    ImpostaPercorsoGioco(test::CartellaGiocoCostruita());
    SvuotaCacheFile();
    AzzeraImmaginiMancanti();
}

class SchermiCoppeEuropee : public ::testing::Test {
protected:
    SchermiCoppeEuropee() : eur(t.iscritte("EUR")), ule(t.iscritte("ULE")) {
        usaFigureCostruite();
        RegistraSchermiCoppeEuropee();
    }
    void TearDown() override { EXPECT_TRUE(test::NessunaImmagineMancante()); }
    template <class S>
    S* apri(const char* nome) {
        ApriSchermo(QLatin1String(nome));
        return qobject_cast<S*>(desk.schermo(QLatin1String(nome)));
    }
    std::vector<int> fetta(const std::vector<int>& e, size_t da, size_t n) {
        return {e.begin() + static_cast<long>(da), e.begin() + static_cast<long>(da + n)};
    }
    // The first phase's three groups, `giocate` rounds played (from 1 November
    // 2007 a round a week: rounds 1-9 in 2007, 10-14 in 2008).
    void primaFase(int giocate) {
        for (int g = 0; g < 3; ++g)
            t.girone(QStringLiteral("EU1") + QChar(u'A' + g), fetta(eur, static_cast<size_t>(8 * g), 8), Data(2007, 11, 1), 10, {},
                     giocate);
    }
    test::FixtureCoppeEuropee t;
    const std::vector<int> eur, ule;
    test::DeskDiProva desk;
};

TEST_F(SchermiCoppeEuropee, CoppeEuroOpensOnTheLatestPhasePlayedThisSeason) {
    auto* s = apri<CoppeEuro>("CoppeEuro");  // nothing played: group A, empty
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GironeCorrente, "EU1A");
    EXPECT_TRUE(s->PanelEurolegaPrima->isVisible());
    EXPECT_TRUE(s->lblGiornata->text().isEmpty());
    test::Clicca(s->SSCommand10);
    EXPECT_EQ(desk.schermo("CoppeEuro"), nullptr);
    EXPECT_EQ(autopilota().schermi().back().nome, "AggiornaPannelli");

    struct Caso {
        const char* serie;
        const char* vista;
    };
    const Caso casi[] = {{"EU1C", "EU1A"}, {"EU2F", "EU2D"}, {"EUQU", "EUQU"}, {"EUF2", "EUQU"}, {"EUF1", "EUQU"}};
    for (const Caso& c : casi) {
        t.f.partita("2008-04-30", c.serie, eur[0], eur[1], 80, 70, {{"Gio", 1}});
        s = apri<CoppeEuro>("CoppeEuro");
        EXPECT_EQ(s->GironeCorrente, QLatin1String(c.vista)) << c.serie;
        EXPECT_EQ(s->PanelFinals->isVisible(), QLatin1String(c.vista) == QLatin1String("EUQU")) << c.serie;
        test::Clicca(s->SSCommand10);
        t.f.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Data = '2008-04-30'").arg(t.f.tab(TabCalendario)));
    }
    // A game of an earlier season does not count.
    t.f.partita("2007-08-30", "EUF1", eur[0], eur[1], 80, 70);
    s = apri<CoppeEuro>("CoppeEuro");
    EXPECT_EQ(s->GironeCorrente, "EU1A");
    test::Clicca(s->SSCommand10);
}

TEST_F(SchermiCoppeEuropee, AFirstPhaseMatchdayReadsItsYearAndTheTableCountsTheRoundsUpToIt) {
    primaFase(12);
    auto* s = apri<CoppeEuro>("CoppeEuro");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->giornata(), 12);
    EXPECT_EQ(s->lblGiornata->text(), "Risultati Giornata 12");
    EXPECT_EQ(s->Tit_Up->text(), "Coppa dei Club Europei - Prima fase, Girone A");
    // Matchday 12 in January 2008, rounds 1-9 in 2007 and 10-12 in 2008 in the table.
    const auto gare = GareDellaGiornata(QStringLiteral("EU1A"), 12);
    ASSERT_EQ(gare.size(), 4u);
    EXPECT_TRUE(gare[0].data.startsWith("2008-"));
    EXPECT_EQ(s->lblHome[0]->text(), gare[0].casa.nome());
    EXPECT_EQ(s->lblRis[0]->text(), gare[0].punteggio());
    EXPECT_EQ(s->lblSquadra[0]->text(), LeggiClubCoppa(eur[0]).nome());
    EXPECT_EQ(s->G[0]->text(), "12");
    EXPECT_EQ(s->V[0]->text(), "12");
    EXPECT_EQ(s->Punti[0]->text(), "24");
    EXPECT_EQ(s->DIFF[0]->text(), "+120");
    EXPECT_TRUE(s->lblSquadra[7]->isVisible());
    EXPECT_EQ(s->Flag[0]->immagine(), QStringLiteral("Graphics\\Flags\\") + gare[0].casa.stato + QStringLiteral(".ico"));
    // Back to matchday 9 (2007): the table after it only.
    for (int i = 0; i < 3; ++i) test::Clicca(s->Command1);
    EXPECT_EQ(s->lblGiornata->text(), "Risultati Giornata 9");
    EXPECT_TRUE(GareDellaGiornata(QStringLiteral("EU1A"), 9)[0].data.startsWith("2007-"));
    EXPECT_EQ(s->G[0]->text(), "9");
    // Matchday 13, not played: its games without scores, the table of 12.
    for (int i = 0; i < 4; ++i) test::Clicca(s->Command2);
    EXPECT_EQ(s->giornata(), 13);
    EXPECT_FALSE(s->lblHome[0]->text().isEmpty());
    EXPECT_TRUE(s->lblRis[0]->text().isEmpty());
    EXPECT_EQ(s->G[0]->text(), "12");
    // The arrows stop at 14 and at 1.
    for (int i = 0; i < 3; ++i) test::Clicca(s->Command2);
    EXPECT_EQ(s->giornata(), 14);
    for (int i = 0; i < 16; ++i) test::Clicca(s->Command1);
    EXPECT_EQ(s->giornata(), 1);
    // A second-phase group not drawn yet: nothing, and four rows.
    test::Clicca(s->Girone[4]);
    EXPECT_EQ(s->GironeCorrente, "EU2E");
    EXPECT_TRUE(s->lblGiornata->text().isEmpty());
    EXPECT_FALSE(s->lblSquadra[4]->isVisible());
    EXPECT_EQ(s->Marcatore[2]->immagine(), "Graphics\\Button\\class_rossa.gif");
    test::Clicca(s->Girone[2]);  // back to a group of eight: green again
    EXPECT_TRUE(s->lblSquadra[7]->isVisible());
    EXPECT_EQ(s->Marcatore[2]->immagine(), "Graphics\\Button\\clas_verde.gif");
    EXPECT_EQ(s->Marcatore[5]->immagine(), "Graphics\\Button\\clas_gialla.gif");
    test::Clicca(s->SSCommand10);
}

TEST_F(SchermiCoppeEuropee, TheKnockoutViewShowsEveryGameFromTheFirstGamesHostsSide) {
    for (int k = 0; k < 4; ++k)
        t.girone(QStringLiteral("EU2") + QChar(u'D' + k), fetta(eur, static_cast<size_t>(4 * k), 4), Data(2008, 2, 14));
    t.f.partita("2008-05-04", "A", 3, 4, 0, 0, {{"Gio", 34}});
    ASSERT_TRUE(GestisciFaseEurolega(QStringLiteral("Quarti")));
    const auto q = t.gare(QStringLiteral("EUQU"));
    // Series 1: the winner wins game 1, the runner-up game 2 at home by 80-75.
    t.esito(QStringLiteral("EUQU"), q[0].casa, q[0].ospiti, 90, 70);
    t.esito(QStringLiteral("EUQU"), q[1].casa, q[1].ospiti, 80, 75);
    auto* s = apri<CoppeEuro>("CoppeEuro");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GironeCorrente, "EUQU");
    EXPECT_EQ(s->lblHome[4]->text(), LeggiClubCoppa(q[0].casa).nome());
    EXPECT_EQ(s->lblRis[4]->text(), "90-70");
    EXPECT_EQ(s->lblRisDue[4]->text(), "75-80");
    EXPECT_TRUE(s->lblRisTre[4]->text().isEmpty());
    EXPECT_TRUE(s->lblRis[5]->text().isEmpty());
    // Series 3 on the top line, series 4 at the bottom.
    EXPECT_LT(s->lblHome[6]->y(), s->lblHome[5]->y());
    EXPECT_LT(s->lblHome[5]->y(), s->lblHome[4]->y());
    EXPECT_GT(s->lblHome[7]->y(), s->lblHome[4]->y());
    EXPECT_TRUE(s->lblHome[8]->text().isEmpty());  // no semi-final yet
    // Semi-finals written, not played: names, no points.
    t.f.partita("2008-04-28", "EUF2", eur[0], eur[4], 0, 0, {{"Gio", Valore::null()}});
    t.f.partita("2008-04-28", "EUF2", eur[8], eur[12], 0, 0, {{"Gio", Valore::null()}});
    test::Clicca(s->Girone[0]);
    test::Clicca(s->Girone[7]);
    EXPECT_EQ(s->lblAway[9]->text(), LeggiClubCoppa(eur[12]).nome());
    EXPECT_TRUE(s->RisSeH[8]->text().isEmpty() && s->lblRisSe[9]->text().isEmpty());
    t.esito(QStringLiteral("EUF2"), eur[0], eur[4], 88, 77);
    t.f.partita("2008-04-30", "EUF1", eur[0], eur[8], 91, 90, {{"Gio", Valore::null()}});
    test::Clicca(s->Girone[7]);
    EXPECT_EQ(s->RisSeH[8]->text(), "88");
    EXPECT_EQ(s->lblRisSe[8]->text(), "77");
    EXPECT_EQ(s->lblRis[12]->text(), "91");
    EXPECT_EQ(s->lblRis[13]->text(), "90");
    EXPECT_EQ(s->lblHome[10]->text(), LeggiClubCoppa(eur[0]).nome());
    test::Clicca(s->SSCommand10);
}

TEST_F(SchermiCoppeEuropee, CoppeUlebGroupTableDifferencesArrowsAndGroupChanges) {
    // X: 4 wins, 420 scored and 400 conceded; Z level on points; Y -20.
    const int X = ule[0], Y = ule[1], Z = ule[2];
    const struct {
        int gio, casa, ospiti, pf, ps;
    } gare[] = {{1, X, Y, 90, 80}, {2, Y, X, 80, 85}, {3, X, Z, 80, 75}, {4, Z, X, 80, 85}, {5, X, Y, 80, 85}, {5, Y, Z, 75, 85}};
    for (const auto& g : gare)
        t.f.partita(Data(2007, 10, 23).piuGiorni(7 * (g.gio - 1)).iso(), "UL1A", g.casa, g.ospiti, g.pf, g.ps, {{"Gio", g.gio}});
    t.f.partita("2007-11-27", "UL1A", X, Z, 0, 0, {{"Gio", 6}});
    auto* s = apri<CoppeUleb>("CoppeUleb");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SerieUleb, "UL1A");
    EXPECT_EQ(s->giornata(), 5);
    EXPECT_EQ(s->lblGiornataUleb->text(), "Risultati Giornata 5");
    EXPECT_EQ(s->lblRisUleb[0]->text(), "80-85");
    EXPECT_EQ(s->lblRisUleb[1]->text(), "75-85");
    EXPECT_TRUE(s->lblHomeUleb[2]->text().isEmpty());
    const QStringList nomi{LeggiClubCoppa(X).nome(), LeggiClubCoppa(Z).nome(), LeggiClubCoppa(Y).nome()};
    const QStringList diff{"+20", "", "-20"};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(s->lblSquadraUl[k]->text(), nomi[static_cast<qsizetype>(k)]);
        EXPECT_EQ(s->DIFFUL[k]->text(), diff[static_cast<qsizetype>(k)]) << k;
    }
    EXPECT_EQ(s->PuntiUl[0]->text(), "8");
    EXPECT_EQ(s->GUL[0]->text(), "5");
    EXPECT_EQ(s->PFUL[0]->text(), "420");
    EXPECT_EQ(s->PSUL[0]->text(), "400");
    // Matchday 6: its game unplayed, no score, the table of all five before.
    test::Clicca(s->Command4);
    EXPECT_EQ(s->lblHomeUleb[0]->text(), LeggiClubCoppa(X).nome());
    EXPECT_TRUE(s->lblRisUleb[0]->text().isEmpty());
    EXPECT_EQ(s->GUL[0]->text(), "5");
    // Matchday 7 has no game: the blank panel; the arrows stop at 10 and 1.
    test::Clicca(s->Command4);
    EXPECT_TRUE(s->PanelBianco->isVisible());
    for (int i = 0; i < 5; ++i) test::Clicca(s->Command4);
    EXPECT_EQ(s->giornata(), 10);
    for (int i = 0; i < 12; ++i) test::Clicca(s->Command3);
    EXPECT_EQ(s->giornata(), 1);
    EXPECT_FALSE(s->PanelBianco->isVisible());
    EXPECT_EQ(s->GUL[0]->text(), "1");
    // Another group keeps the matchday.
    for (int i = 0; i < 2; ++i) test::Clicca(s->Command4);
    test::Clicca(s->Girone[3]);
    EXPECT_EQ(s->SerieUleb, "UL1D");
    EXPECT_EQ(s->giornata(), 3);
    EXPECT_EQ(s->lblGiornataUleb->text(), "Risultati Giornata 3");
    EXPECT_TRUE(s->PanelBianco->isVisible());  // not drawn
    test::Clicca(s->SSCommand10);
    EXPECT_EQ(desk.schermo("CoppeUleb"), nullptr);
}

// The names of `etichette` that the screen shows on the gold band of the
// user's club, as the screen is drawn.
template <size_t N>
QStringList SulleBande(QWidget* schermo, const std::array<QLabel*, N>& etichette) {
    test::Elabora();
    const QImage foto = schermo->grab().toImage();
    QStringList r;
    for (QLabel* l : etichette) {
        if (!l->isVisible()) continue;
        const QPoint p = l->mapTo(schermo, QPoint(l->width() - 2, l->height() / 2)) * foto.devicePixelRatio();
        if (foto.pixelColor(p) == QColor(255, 214, 120)) r << l->text();
    }
    return r;
}

// The user's club stands out on its group's results and table, in both
// cups' screens, and nowhere in a group without him, also in the labels a
// group of his left behind. The screens still open on the first group.
TEST_F(SchermiCoppeEuropee, TheUsersClubStandsOutOnItsGroupsResultsAndTable) {
    primaFase(3);
    ctx().IdSquadraUtente = eur[10];  // group B
    const QString utente = LeggiClubCoppa(eur[10]).nome();
    auto* e = apri<CoppeEuro>("CoppeEuro");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GironeCorrente, "EU1A");
    const auto bandeEuro = [&] { return SulleBande(e, e->lblHome) + SulleBande(e, e->lblAway) + SulleBande(e, e->lblSquadra); };
    EXPECT_TRUE(bandeEuro().isEmpty()) << bandeEuro().join(", ").toStdString();
    test::Clicca(e->Girone[1]);
    EXPECT_EQ(bandeEuro(), (QStringList{utente, utente}));  // his game of the matchday, his line of the table
    if (test::SchermateRichieste()) test::SalvaSchermata(e, QStringLiteral("CoppeEuroUtente.png"));
    test::Clicca(e->Girone[2]);
    EXPECT_TRUE(bandeEuro().isEmpty()) << bandeEuro().join(", ").toStdString();
    test::Clicca(e->SSCommand10);

    t.girone(QStringLiteral("UL1A"), fetta(ule, 0, 6), Data(2007, 10, 23), 10, {}, 2);
    t.girone(QStringLiteral("UL1C"), fetta(ule, 12, 6), Data(2007, 10, 23), 10, {}, 2);
    ctx().IdSquadraUtente = ule[15];
    const QString utenteUleb = LeggiClubCoppa(ule[15]).nome();
    auto* u = apri<CoppeUleb>("CoppeUleb");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->SerieUleb, "UL1A");
    const auto bandeUleb = [&] { return SulleBande(u, u->lblHomeUleb) + SulleBande(u, u->lblAwayUleb) + SulleBande(u, u->lblSquadraUl); };
    EXPECT_TRUE(bandeUleb().isEmpty()) << bandeUleb().join(", ").toStdString();
    test::Clicca(u->Girone[2]);
    EXPECT_EQ(u->SerieUleb, "UL1C");
    EXPECT_EQ(bandeUleb(), (QStringList{utenteUleb, utenteUleb}));
    if (test::SchermateRichieste()) test::SalvaSchermata(u, QStringLiteral("CoppeUlebUtente.png"));
    test::Clicca(u->Girone[0]);
    EXPECT_TRUE(bandeUleb().isEmpty()) << bandeUleb().join(", ").toStdString();
    test::Clicca(u->SSCommand10);
}

TEST_F(SchermiCoppeEuropee, CoppeUlebTiesShowBothLegsFromTheFirstLegsHostsSide) {
    for (size_t i = 0; i < 16; ++i) t.f.partita("2008-01-24", "ULP16", ule[2 * i], ule[2 * i + 1], 80, 75, {{"Gio", 1}});
    t.f.partita("2008-01-31", "ULP16", ule[1], ule[0], 90, 70, {{"Gio", 2}});  // tie 1's second leg
    t.f.partita("2008-01-31", "ULP16", ule[3], ule[2], 0, 0, {{"Gio", 2}});    // tie 2's, to play
    auto* s = apri<CoppeUleb>("CoppeUleb");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SerieUleb, "ULP16");
    EXPECT_TRUE(s->PanelUlebSedicesimi->isVisible());
    EXPECT_EQ(s->lblHomeOtt[8]->text(), LeggiClubCoppa(ule[0]).nome());
    EXPECT_EQ(s->lblRisUnoOtt[8]->text(), "80-75");
    EXPECT_EQ(s->lblRisDueOtt[8]->text(), "70-90");
    EXPECT_TRUE(s->lblRisDueOtt[9]->text().isEmpty());
    EXPECT_EQ(s->lblHomeOtt[23]->text(), LeggiClubCoppa(ule[30]).nome());
    EXPECT_TRUE(s->lblHomeOtt[0]->text().isEmpty());  // the eighth-finals' lines
    t.f.partita("2008-04-16", "ULP4", ule[0], ule[2], 81, 80);
    t.f.partita("2008-04-18", "ULP1", ule[0], ule[4], 0, 0);
    test::Clicca(s->Girone[11]);
    EXPECT_TRUE(s->PanelUlebFinals->isVisible());
    EXPECT_EQ(s->lblTeamUleb[0]->text(), LeggiClubCoppa(ule[0]).nome());
    EXPECT_EQ(s->lblRisFinalsUleb[0]->text(), "81-80");
    EXPECT_EQ(s->lblTeamUleb[4]->text(), LeggiClubCoppa(ule[2]).nome());
    EXPECT_TRUE(s->lblRisFinalsUleb[4]->text().isEmpty());
    EXPECT_EQ(s->lblTeamUleb[13]->text(), LeggiClubCoppa(ule[4]).nome());
    EXPECT_TRUE(s->lblRisFinalsUleb[12]->text().isEmpty());
    test::Clicca(s->SSCommand10);
}

// Drives a draw to its end from here, one tick at a time, the timers never
// firing (no event is processed meanwhile); `dopo` is called after the n-th
// club is placed.
void estraiTutti(Sorteggio* s, const std::function<void(int)>& dopo = {}) {
    for (int giri = 0; giri < 10000 && !s->finito(); ++giri) {
        const int prima = s->estrazione();
        if (s->TimerRuota->isActive()) s->TickRuota();
        else s->TickBiglietto();
        if (dopo && s->estrazione() != prima) dopo(prima);
    }
}

// Every club named as the longest club of the base: a group of each cup, its
// matchday and its table with the rank badges, shows the names whole, none
// run into a score, and each rank's digit stands alone on its badge.
TEST_F(SchermiCoppeEuropee, TheGroupViewsShowTheLongestClubNameWholeAndOneDigitOnEachBadge) {
    t.f.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 'Validea', Citta = 'Barcellona Pozzo di Gotto'").arg(t.f.tab(TabSquadre)));
    primaFase(12);
    auto* e = apri<CoppeEuro>("CoppeEuro");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GironeCorrente, "EU1A");
    EXPECT_EQ(e->lblSquadra[7]->text(), QStringLiteral("Validea Barcellona Pozzo di Gotto"));
    QStringList difetti = test::DifettiImpaginazione(e);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    test::Clicca(e->SSCommand10);

    for (int g = 1; g <= 5; ++g)
        for (size_t k = 0; k < 3; ++k)
            t.f.partita(Data(2007, 10, 23).piuGiorni(7 * (g - 1)).iso(), "UL1A", ule[2 * k], ule[2 * k + 1], 101, 99, {{"Gio", g}});
    auto* u = apri<CoppeUleb>("CoppeUleb");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->SerieUleb, "UL1A");
    EXPECT_EQ(u->lblSquadraUl[5]->text(), QStringLiteral("Validea Barcellona Pozzo di Gotto"));
    difetti = test::DifettiImpaginazione(u);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    test::Clicca(u->SSCommand10);
}

// Every club named as the longest club of the base (a club, a blank, its
// city): each knockout view of both cups shows the names whole, none run
// into a score or a flag.
TEST_F(SchermiCoppeEuropee, TheKnockoutViewsShowTheLongestClubNameWhole) {
    t.f.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 'Validea', Citta = 'Barcellona Pozzo di Gotto'").arg(t.f.tab(TabSquadre)));
    for (int k = 0; k < 4; ++k)
        t.girone(QStringLiteral("EU2") + QChar(u'D' + k), fetta(eur, static_cast<size_t>(4 * k), 4), Data(2008, 2, 14));
    t.f.partita("2008-05-04", "A", 3, 4, 0, 0, {{"Gio", 34}});
    ASSERT_TRUE(GestisciFaseEurolega(QStringLiteral("Quarti")));
    const auto q = t.gare(QStringLiteral("EUQU"));
    for (const auto& g : q) t.esito(QStringLiteral("EUQU"), g.casa, g.ospiti, 100, 99);
    t.f.partita("2008-04-28", "EUF2", eur[0], eur[4], 100, 99, {{"Gio", Valore::null()}});
    t.f.partita("2008-04-28", "EUF2", eur[8], eur[12], 100, 99, {{"Gio", Valore::null()}});
    t.f.partita("2008-04-30", "EUF1", eur[0], eur[8], 100, 99, {{"Gio", Valore::null()}});
    auto* e = apri<CoppeEuro>("CoppeEuro");
    ASSERT_NE(e, nullptr);
    test::Clicca(e->Girone[7]);
    EXPECT_EQ(e->lblHome[10]->text(), QStringLiteral("Validea Barcellona Pozzo di Gotto"));
    const QStringList difetti = test::DifettiImpaginazione(e);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    test::Clicca(e->SSCommand10);

    for (size_t i = 0; i < 16; ++i) t.f.partita("2008-01-24", "ULP16", ule[2 * i], ule[2 * i + 1], 80, 75, {{"Gio", 1}});
    for (size_t i = 0; i < 8; ++i) t.f.partita("2008-02-28", "ULP8", ule[2 * i], ule[2 * i + 1], 101, 99, {{"Gio", 1}});
    for (size_t i = 0; i < 4; ++i) t.f.partita("2008-04-16", "ULP4", ule[2 * i], ule[2 * i + 1], 81, 80);
    for (size_t i = 0; i < 2; ++i) t.f.partita("2008-04-17", "ULP2", ule[2 * i], ule[2 * i + 1], 81, 80);
    t.f.partita("2008-04-18", "ULP1", ule[0], ule[4], 100, 98);
    auto* u = apri<CoppeUleb>("CoppeUleb");
    ASSERT_NE(u, nullptr);
    for (size_t fase : {9u, 10u, 11u}) {  // round of 32, eighth-finals, final phase
        SCOPED_TRACE(fase);
        test::Clicca(u->Girone[fase]);
        if (fase == 9) {
            EXPECT_EQ(u->lblHomeOtt[8]->text(), QStringLiteral("Validea Barcellona Pozzo di Gotto"));
        }
        const QStringList difetti = test::DifettiImpaginazione(u);
        EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    }
    test::Clicca(u->SSCommand10);
}

TEST_F(SchermiCoppeEuropee, TheDrawRevealsTheClubsInTheirStoredOrderAndAnnouncesTheUsersGroup) {
    t.f.partita("2007-10-28", "A", 3, 4, 0, 0, {{"Gio", 4}});
    ASSERT_TRUE(GestisciFaseEurolega(QStringLiteral("Gir")));
    ASSERT_TRUE(GestisciFaseUleb(QStringLiteral("Gir")));
    struct Caso {
        const char* codice;
        const char* girone;
        int posti;
        const char* notizia;
    };
    const Caso casi[] = {
        {"EUR1", "EU1B", 24, "Sono stati sorteggiati i gironi del campionato di Coppa dei Club Europei. Siamo inseriti nel girone B"},
        {"ULEB", "UL1E", 54, "Sono stati sorteggiati i gironi del Trofeo Continentale. Siamo inseriti nel girone E"}};
    for (const Caso& c : casi) {
        // the user in the group's second game, away
        const int utente = t.gare(QLatin1String(c.girone))[1].ospiti;
        ctx().IdSquadraUtente = utente;
        const std::vector<PostoSorteggio> ordine = OrdineSorteggio(QLatin1String(c.codice));
        ASSERT_EQ(ordine.size(), static_cast<size_t>(c.posti));
        bool visto = false;
        auto r = test::RispostaModale::quando<Sorteggio>([&](Sorteggio* s) {
            visto = true;
            EXPECT_FALSE(s->SSCommand10->isVisibleTo(s));
            // in Continue's place until the last club is placed: Continue unlit
            test::Elabora();
            EXPECT_TRUE(test::ContinuaSpentoAlSuoPosto(s, s->Verdino, s->SSCommand10)) << c.codice;
            test::SalvaFinestraDiGioco(s->parentWidget(), QStringLiteral("sorteggio_%1_continua_spento.png").arg(QLatin1String(c.codice)));
            EXPECT_EQ(s->Suggerimento->text(), "Premere la ruota per iniziare il sorteggio");
            // readable over the screen's dark picture, in the look of every draw's
            const test::ColoriScritta invito = test::ScrittaDisegnata(s, s->Suggerimento);
            EXPECT_GE(invito.contrasto(), 4.5) << qPrintable(invito.inchiostro.name()) << " on " << qPrintable(invito.fondo.name());
            EXPECT_EQ(invito, test::IstruzioneDisegnata());
            const bool veloce = QLatin1String(c.codice) == QLatin1String("ULEB");
            if (veloce) s->impostaIntervalli(0, 0);  // the timers as fast as they go
            test::Clicca(s->imgCage);
            EXPECT_TRUE(s->Suggerimento->text().isEmpty());
            EXPECT_EQ(s->estrazione(), 1);
            EXPECT_FALSE(s->imgCage->isEnabled());  // a second click starts nothing
            if (veloce) {
                EXPECT_TRUE(QTest::qWaitFor([s] { return s->finito(); }, 60000));
                for (size_t k = 0; k < ordine.size(); ++k)
                    EXPECT_EQ(s->Label1[k]->text(), ordine[k].club.squadra + u' ' + ordine[k].club.citta) << k;
            } else {
                // tick by tick from here, the timers never firing
                estraiTutti(s, [&](int n) {
                    const size_t k = static_cast<size_t>(n - 1);
                    EXPECT_TRUE(s->Label1[k]->isVisibleTo(s));
                    EXPECT_EQ(s->Label1[k]->text(), ordine[k].club.squadra) << n;
                    EXPECT_EQ(s->Citta[k]->text(), ordine[k].club.citta) << n;
                    if (n < c.posti) {
                        EXPECT_FALSE(s->SSCommand10->isVisibleTo(s)) << n;
                        EXPECT_TRUE(s->Verdino->isVisibleTo(s)) << n;
                    }
                    if (n == 10) {
                        EXPECT_FALSE(s->Label1[10]->isVisibleTo(s));  // not drawn yet
                    }
                });
            }
            EXPECT_TRUE(s->finito());
            EXPECT_FALSE(s->Verdino->isVisibleTo(s));
            for (size_t k = 0; k < ordine.size(); ++k)
                EXPECT_EQ(s->Label1[k]->styleSheet().contains("background: rgba(255"), ordine[k].club.id == utente) << k;
            test::Clicca(s->SSCommand10);
        });
        test::NelCicloDegliEventi([&] { MostraSorteggio(QLatin1String(c.codice)); });
        EXPECT_TRUE(visto) << c.codice;
        EXPECT_EQ(t.f.conta(t.f.tab(TabNews), "Tipo = 13 AND Descrizione = ?", {QLatin1String(c.notizia)}), 1) << c.codice;
    }
    // The first group's column lists game 1's home and away club, then game 2's.
    const auto a = t.gare(QStringLiteral("EU1A"));
    const std::vector<PostoSorteggio> ordine = OrdineSorteggio(QStringLiteral("EUR1"));
    EXPECT_EQ(ordine[0].club.id, a[0].casa);
    EXPECT_EQ(ordine[3].club.id, a[0].ospiti);
    EXPECT_EQ(ordine[6].club.id, a[1].casa);
    EXPECT_EQ(ordine[1].girone, QChar(u'B'));
    // The middle block of the second cup: group E's first game in places 4 and 13.
    const auto e = t.gare(QStringLiteral("UL1E"));
    const std::vector<PostoSorteggio> uleb = OrdineSorteggio(QStringLiteral("ULEB"));
    EXPECT_EQ(uleb[4].club.id, e[0].casa);
    EXPECT_EQ(uleb[13].club.id, e[0].ospiti);
    EXPECT_EQ(uleb[22].club.id, e[1].casa);
    ctx().IdSquadraUtente = 3;
}

// The user's group announced as the wheel draws his club, the news refused:
// told under the draw's title, nothing written, and the draw goes on to its
// end, every club in its place as without the refusal (the groups are
// already in the calendar).
TEST_F(SchermiCoppeEuropee, TheUsersGroupsNewsRefusedIsToldAndTheDrawGoesOnToItsEnd) {
    t.f.partita("2007-10-28", "A", 3, 4, 0, 0, {{"Gio", 4}});
    ASSERT_TRUE(GestisciFaseEurolega(QStringLiteral("Gir")));
    ctx().IdSquadraUtente = t.gare(QStringLiteral("EU1B"))[1].ospiti;
    const std::vector<PostoSorteggio> ordine = OrdineSorteggio(QStringLiteral("EUR1"));
    test::RifiutaScrittura(t.f.sav(), QStringLiteral("INSERT"), t.f.tab(TabNews));
    const QMap<QString, QByteArray> prima = test::ImpronteTabelle(t.f.sav());
    autopilota().svuota();
    QStringList posti;
    auto r = test::RispostaModale::quando<Sorteggio>([&](Sorteggio* s) {
        test::Clicca(s->imgCage);
        estraiTutti(s);
        if (s->finito())
            for (size_t k = 0; k < ordine.size(); ++k) posti << s->Label1[k]->text();
        test::Clicca(s->SSCommand10);
    });
    test::NelCicloDegliEventi([&] { MostraSorteggio(QStringLiteral("EUR1")); });
    ASSERT_EQ(r->risposte(), 1);
    QStringList detti;
    for (const MessaggioRegistrato& m : autopilota().messaggi()) detti << m.titolo + QStringLiteral(": ") + m.testo;
    EXPECT_EQ(detti, QStringList{QStringLiteral(
                         "Sorteggio Coppa dei Club Europei: Operazione non riuscita, nulla è stato modificato: Errore interno del "
                         "database (codice 19).")});
    EXPECT_EQ(test::ImpronteTabelle(t.f.sav()), prima);
    QStringList attesi;
    for (const PostoSorteggio& p : ordine) attesi << p.club.squadra;
    EXPECT_EQ(posti, attesi);
    test::AmmettiScrittura(t.f.sav());
    ctx().IdSquadraUtente = 3;
}

// While the clubs are drawn the wheel turns in its box; once the last club
// is placed the box goes with the wheel, in both cups: no empty frame stays
// beside the groups.
TEST_F(SchermiCoppeEuropee, OnceTheDrawIsDoneTheWheelsBoxGoesWithTheWheel) {
    t.f.partita("2007-10-28", "A", 3, 4, 0, 0, {{"Gio", 4}});
    ASSERT_TRUE(GestisciFaseEurolega(QStringLiteral("Gir")));
    ASSERT_TRUE(GestisciFaseUleb(QStringLiteral("Gir")));
    for (const char* codice : {"EUR1", "ULEB"}) {
        SCOPED_TRACE(codice);
        bool visto = false;
        auto r = test::RispostaModale::quando<Sorteggio>([&](Sorteggio* s) {
            visto = true;
            test::Clicca(s->imgCage);
            estraiTutti(s, [&](int n) {
                if (n != 1) return;
                s->TickRuota();  // the second club's first wheel frame
                EXPECT_TRUE(s->imgCage->isVisibleTo(s));
                EXPECT_TRUE(test::PannelliVuoti(s).isEmpty());
            });
            EXPECT_TRUE(s->finito());
            const QStringList vuoti = test::PannelliVuoti(s);
            EXPECT_TRUE(vuoti.isEmpty()) << vuoti.join(u'\n').toStdString();
            test::SalvaFinestraDiGioco(s->parentWidget(), QStringLiteral("sorteggio_%1_finito.png").arg(QLatin1String(codice)));
            test::Clicca(s->SSCommand10);
        });
        test::NelCicloDegliEventi([&] { MostraSorteggio(QLatin1String(codice)); });
        EXPECT_TRUE(visto);
    }
}

TEST_F(SchermiCoppeEuropee, WithoutTheGroupsTheDrawScreenIsAnEmptyGridWithItsContinue) {
    bool visto = false;
    auto r = test::RispostaModale::quando<Sorteggio>([&](Sorteggio* s) {
        visto = true;
        EXPECT_TRUE(s->finito());
        EXPECT_FALSE(s->imgCage->isEnabled());
        test::Clicca(s->imgCage);
        EXPECT_EQ(s->estrazione(), 0);
        for (QLabel* l : s->Label1) EXPECT_FALSE(l->isVisibleTo(s));
        test::Clicca(s->SSCommand10);
    });
    test::NelCicloDegliEventi([] { MostraSorteggio(QStringLiteral("ULEB")); });
    EXPECT_TRUE(visto);
    EXPECT_EQ(t.f.conta(t.f.tab(TabNews)), 0);
}

// The path from the desk: the submenu's two European buttons.
TEST(SchermiCoppeEuropeeDalDesk, TheSubmenuOpensBothCupScreensOnAViewAndContinueGivesTheDeskBack) {
    test::FixtureCoppeEuropee t;
    test::DeskDiProva desk;
    usaFigureCostruite();
    RegistraSchermiCoppeEuropee();
    RegistraSchermiFrame();
    RegistraSchermiGiornata();
    const std::vector<int> e = t.iscritte("EUR");
    t.girone(QStringLiteral("EU1A"), {e.begin(), e.begin() + 8}, Data(2007, 11, 1), 10, {}, 3);
    auto frame = test::FrameSulDesk();
    auto* s = test::ApriDalSottomenu<CoppeEuro>(*frame, 3, "CoppeEuro");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GironeCorrente, "EU1A");  // opened from the submenu, on the latest phase played
    EXPECT_EQ(s->giornata(), 3);
    EXPECT_FALSE(frame->lato()->isVisible());
    test::Clicca(s->SSCommand10);
    test::VisitaCoppeEuropee(*frame);
    frame.reset();
    EXPECT_TRUE(test::NessunaImmagineMancante());
}

// Pictures for a person to look at: set CORVANA_SCHERMATE to a folder and run
// under a display.
TEST_F(SchermiCoppeEuropee, Schermate) {
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    // the groups drawn, the user in the first cup's group B
    t.f.partita("2007-10-28", "A", 3, 4, 0, 0, {{"Gio", 4}});
    ASSERT_TRUE(GestisciFaseEurolega(QStringLiteral("Gir")));
    ASSERT_TRUE(GestisciFaseUleb(QStringLiteral("Gir")));
    ctx().IdSquadraUtente = t.gare(QStringLiteral("EU1B"))[0].casa;
    for (const char* codice : {"EUR1", "ULEB"}) {
        auto r = test::RispostaModale::quando<Sorteggio>([&](Sorteggio* s) {
            test::SalvaSchermata(s, QLatin1String(codice) == QLatin1String("EUR1")
                                        ? QStringLiteral("Sorteggio_CoppaDeiClubEuropei_inizio.png")
                                        : QStringLiteral("Sorteggio_TrofeoContinentale_inizio.png"));
            test::Clicca(s->imgCage);
            bool fatto = false;
            estraiTutti(s, [&](int n) {
                if (fatto || n < (s->Label1.size() == 24 ? 14 : 31)) return;
                fatto = true;
                // the next club's ticket half grown
                for (int i = 0; i < 5; ++i) s->TickRuota();
                for (int i = 0; i < 11; ++i) s->TickBiglietto();
                test::SalvaSchermata(s, QLatin1String(codice) == QLatin1String("EUR1")
                                            ? QStringLiteral("Sorteggio_CoppaDeiClubEuropei.png")
                                            : QStringLiteral("Sorteggio_TrofeoContinentale.png"));
            });
            test::Clicca(s->SSCommand10);
        });
        test::NelCicloDegliEventi([&] { MostraSorteggio(QLatin1String(codice)); });
    }
    ctx().IdSquadraUtente = 3;
    // Groups played: the first cup's group A at matchday 6, the second cup's E at 5.
    t.f.sav().exec(
        QStringLiteral(
            "UPDATE %1 SET PF = 70 + (rowid * 7) % 31, PS = 68 + (rowid * 13) % 29 WHERE (Serie LIKE 'EU1%' AND Gio <= 6) OR (Serie LIKE 'UL1%' AND Gio <= 5)")
            .arg(t.f.tab(TabCalendario)));
    t.f.sav().exec(QStringLiteral("UPDATE %1 SET PS = PS + 1 WHERE PF = PS").arg(t.f.tab(TabCalendario)));
    t.f.sav().exec(QStringLiteral("UPDATE %1 SET V = PF > PS, P = PS > PF WHERE PF <> 0").arg(t.f.tab(TabCalendario)));
    auto* e = apri<CoppeEuro>("CoppeEuro");
    test::SalvaSchermata(e, QStringLiteral("CoppeEuro_girone.png"));
    test::Clicca(e->SSCommand10);
    auto* u = apri<CoppeUleb>("CoppeUleb");
    test::Clicca(u->Girone[4]);
    test::SalvaSchermata(u, QStringLiteral("CoppeUleb_girone.png"));
    test::Clicca(u->SSCommand10);
    // Knockout rounds: quarter-finals under way and the final phase of the second cup.
    for (int k = 0; k < 4; ++k)
        t.girone(QStringLiteral("EU2") + QChar(u'D' + k), fetta(eur, static_cast<size_t>(4 * k), 4), Data(2008, 2, 14));
    t.f.partita("2008-05-04", "A", 3, 4, 0, 0, {{"Gio", 34}});
    ASSERT_TRUE(GestisciFaseEurolega(QStringLiteral("Quarti")));
    const auto q = t.gare(QStringLiteral("EUQU"));
    for (size_t i = 0; i < 12; i += 3) t.esito(QStringLiteral("EUQU"), q[i].casa, q[i].ospiti, 84 + static_cast<int>(i), 79);
    for (size_t i = 1; i < 12; i += 6) t.esito(QStringLiteral("EUQU"), q[i].casa, q[i].ospiti, 77, 81);
    e = apri<CoppeEuro>("CoppeEuro");
    test::SalvaSchermata(e, QStringLiteral("CoppeEuro_finali.png"));
    test::Clicca(e->SSCommand10);
    for (size_t i = 0; i < 16; ++i)
        t.f.partita("2008-01-24", "ULP16", ule[2 * i], ule[2 * i + 1], 80 + static_cast<int>(i), 75, {{"Gio", 1}});
    for (size_t i = 0; i < 16; ++i)
        t.f.partita("2008-01-31", "ULP16", ule[2 * i + 1], ule[2 * i], 70 + static_cast<int>(i % 3) * 9, 78, {{"Gio", 2}});
    u = apri<CoppeUleb>("CoppeUleb");
    test::SalvaSchermata(u, QStringLiteral("CoppeUleb_sedicesimi.png"));
    test::Clicca(u->SSCommand10);
}

}  // namespace
