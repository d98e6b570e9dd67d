// Every way into the squad screens from the desk: the squad submenu, the
// side bar's roster icon, the inbox's "Vedi" and the day's refusal for
// missing shirt numbers.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/News.h"
#include "core/Preferenze.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/News.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SchermiFrame.h"
#include "frame/screens/SottoMenu.h"
#include "platform/ui/Immagine.h"
#include "squad/Programma.h"
#include "squad/screens/Rosa.h"
#include "squad/screens/SchermiSquadra.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureSchermi.h"
#include "support/PercorsoSquadra.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::Clicca;
using corvana::test::FixtureCarriera;

namespace {

// Builds on the screen fixture. The squad screens are registered before the panels are refreshed,
// and f supplies the career data the screens read.
class AperturaSquadra : public test::FixtureSchermi {
protected:
    void SetUp() override {
        FixtureSchermi::SetUp();
        RegistraSchermiSquadra();
        frame->AggiornaPannelli();  // today: the user at home to Napoli
    }
    // Opens the squad submenu and presses its button k.
    void sottoMenu(int k) { test::ApriDallaSquadra<QWidget>(*frame, k, ""); }
    // Continue of the screen on the desk: back to the desk.
    void chiudi(const char* nome) {
        // Continue (SSCommand10) must remove the screen and show the side bar again, which opening
        // the screen had hidden.
        QWidget* w = schermo(QLatin1String(nome));
        ASSERT_NE(w, nullptr);
        Clicca(w->findChild<QWidget*>(QStringLiteral("SSCommand10")));
        EXPECT_EQ(schermo(QLatin1String(nome)), nullptr);
        EXPECT_TRUE(frame->lato()->isVisible());
    }
    FixtureCarriera f;
};

// Submenu buttons 0 to 4 open the own roster, the roster of today's opponent (club 4), Schemi,
// Numeri and Infortuni. The roster hides both the side bar and the classLato bar.
TEST_F(AperturaSquadra, TheSquadSubmenuOpensItsFiveScreens) {
    ASSERT_EQ(frame->tag(), "SI");
    sottoMenu(0);
    auto* r = qobject_cast<Rosa*>(schermo("Rosa"));
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->vista().avversaria);
    EXPECT_FALSE(frame->lato()->isVisible());
    EXPECT_FALSE(frame->classLato()->isVisible());
    chiudi("Rosa");

    sottoMenu(1);
    r = qobject_cast<Rosa*>(schermo("Rosa"));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->vista().avversaria);
    EXPECT_EQ(r->vista().squadra, 4);
    chiudi("Rosa");

    sottoMenu(2);
    chiudi("Schemi");
    sottoMenu(3);
    chiudi("Numeri");
    sottoMenu(4);
    chiudi("Infortuni");
}

TEST_F(AperturaSquadra, TheSideBarRosterIconOpensTheOwnSquad) {
    // Image2 opens the own roster rather than the opponent's, and it hides the bottom bar.
    Clicca(frame->lato()->Image2);
    auto* r = qobject_cast<Rosa*>(schermo("Rosa"));
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->vista().avversaria);
    EXPECT_FALSE(frame->bottom()->isVisible());
    chiudi("Rosa");
}

TEST_F(AperturaSquadra, InboxVediOnInjuryRecoveryAndSchemeNews) {
    // Each news type is paired with the screen its Vedi button (DettGio) opens: 5 injuries, 6
    // roster, 12 schemes.
    const std::pair<int, const char*> casi[]{{5, "Infortuni"}, {6, "Rosa"}, {12, "Schemi"}};
    for (const auto& [tipo, nome] : casi) {
        InserisciNews(tipo, QStringLiteral("Notizia %1").arg(tipo), QStringLiteral("Testo"));
        // Refreshed so the inbox shows the news just inserted before Image1[4] opens it.
        frame->AggiornaPannelli();
        Clicca(frame->lato()->Image1[4]);
        auto* n = qobject_cast<News*>(schermo("News"));
        ASSERT_NE(n, nullptr) << tipo;
        Clicca(n->Oggetto[0]);
        ASSERT_TRUE(n->DettGio->isVisible()) << tipo;
        Clicca(n->DettGio);
        // Vedi closes the inbox before the target screen opens.
        EXPECT_EQ(schermo("News"), nullptr) << tipo;
        ASSERT_NE(schermo(QLatin1String(nome)), nullptr) << tipo;
        if (tipo == 6) {
            EXPECT_FALSE(qobject_cast<Rosa*>(schermo("Rosa"))->vista().avversaria);
        }
        chiudi(nome);
    }
}

TEST_F(AperturaSquadra, FromTheDeskThroughEverySquadScreenByClicks) {
    // Seeds what the walk through the screens needs: one tactic row, player 6 injured, and a
    // training value of 5 for each of six days.
    f.sav().exec("INSERT INTO Tattica_7 (Offensivo, tiro3punti, difesa) VALUES (99, 0, 'UO')");
    f.sav().exec("UPDATE Giocatori_7 SET TIPOINF = 2, DATAINF = '2007-10-30' WHERE Id = 6");
    for (int d = 0; d < 6; ++d) f.impostazione("ALLENA", QString::number(d + 1), "5");
    // VisitaSquadra clicks through the squad screens. Afterwards no message was shown, player 6 is
    // on therapy, and the week reads five days of 5 and a final 0. The retreat and
    // recovery-therapy costs are booked once each, and player 1 is back at place 1.
    test::VisitaSquadra(*frame);
    EXPECT_TRUE(autopilota().messaggi().isEmpty());
    EXPECT_EQ(f.valore("SELECT TERAPIA FROM Giocatori_7 WHERE Id = 6").toInt(), 1);
    EXPECT_EQ(CaricaSettimana(), (std::vector<int>{5, 5, 5, 5, 5, 0}));
    EXPECT_EQ(f.conta(TabFinanze(7), "Tipo = 'Ritiri' AND Importo = -120"), 1);
    EXPECT_EQ(f.conta(TabFinanze(7), "Tipo = 'Terapie Recupero'"), 1);
    EXPECT_EQ(f.valore("SELECT Posiz FROM Giocatori_7 WHERE Id = 1").toInt(), 1);  // ordered again
}

TEST_F(AperturaSquadra, TheDaysShirtNumberRefusalOpensNumeri) {
    // The season's contracts are signed; nobody has a number yet.
    f.inserisci(TabTv(7), {{"TV", 1}, {"Scelto", 1}});
    f.inserisci(TabSponsor(7), {{"Id", 1}, {"Scelto", 1}});
    f.inserisci(TabTecnico(7), {{"Id", 1}, {"Scelto", 1}});
    // Image3 on the bottom bar asks for the day to go on. The refusal message then opens Numeri
    // with the side bar hidden.
    Clicca(frame->bottom()->Image3);
    ASSERT_FALSE(autopilota().messaggi().isEmpty());
    EXPECT_EQ(autopilota().messaggi().back().testo, "E' necessario assegnare tutti i numeri di maglia!");
    QWidget* n = schermo("Numeri");
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(frame->lato()->isVisible());
    // Numbered by hand on the screen, the day goes on from the desk.
    Clicca(n->findChild<QWidget*>(QStringLiteral("SSCommand1")));
    chiudi("Numeri");
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'NUM'"), 6);
}

}  // namespace
