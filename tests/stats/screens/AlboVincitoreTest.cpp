// The winner pop-up: what the announcement shows, and the game waits for it.
#include "stats/screens/AlboVincitore.h"
#include "aftermath/Vincitore.h"
#include "core/Autopilota.h"
#include "matchday/CollegaGioco.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Immagine.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/Modali.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// MostraVincitore runs inside the event loop and opens the pop-up as a modal; the answer
// registered just below does all the checks and then clicks the close button, so the call only
// returns once the pop-up is gone.
TEST(AlboVincitore, ShowsTheWinnerAndItsRosterUntilClosed) {
    test::FixtureCarriera fx;
    test::DeskDiProva desk;
    // the built game's pictures (the career stays in its own folder)
    ImpostaPercorsoGioco(test::CartellaGiocoCostruita());
    SvuotaCacheFile();
    CollegaLogicaGioco();
    RegistraAlboVincitore();
    // Player 2 becomes foreign-born, which gives the second roster row the extra flag that the
    // checks look for.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Nascita = 'USA' WHERE Id = 2").arg(fx.tab(TabGiocatori)));
    // Ordering team 3 by Id makes row k show Giocatore k+1; with six players on the team, row 6 is
    // the first empty one.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Posiz = Id WHERE Squadra = 3").arg(fx.tab(TabGiocatori)));
    // This honour-roll row is what the announcement reads: club 3, Supercup, year 2007, shown as
    // the season after.
    fx.inserisci(fx.tab(TabAlbo), {{"Id", 3}, {"Serie", "SUP"}, {"Anno", "2007"}});
    bool visto = false;
    auto r = test::RispostaModale::quando<AlboVincitore>([&](AlboVincitore* a) {
        visto = true;
        EXPECT_EQ(a->TitoloVerde->text(), "Vincitrice Supercoppa");
        EXPECT_EQ(a->Stagione->text(), "Stagione 2008");  // the October 2007 Supercup opens the season 2008
        EXPECT_EQ(a->SquadraH->text(), "Aquile Bologna");
        EXPECT_EQ(a->Logo->immagine(), "Graphics/Competizioni/Blank_Sup.gif");
        EXPECT_EQ(a->Nome[0]->text(), "Giocatore 1");
        EXPECT_EQ(a->Nome[5]->text(), "Giocatore 6");
        EXPECT_TRUE(a->Nome[6]->text().isEmpty());                           // fewer than fifteen: the rest stay empty
        EXPECT_TRUE(a->FlagGio[1 + AlboVincitore::kRighe]->isVisibleTo(a));  // born elsewhere: two flags
        EXPECT_FALSE(a->FlagGio[0 + AlboVincitore::kRighe]->isVisibleTo(a));
        // Row 1 carries two flags, so its first flag sits left of row 0's single flag.
        EXPECT_LT(a->FlagGio[1]->x(), a->FlagGio[0]->x());
        if (test::SchermateRichieste()) test::SalvaSchermoIntero(a, QStringLiteral("AlboVincitoreSupercoppa.png"));
        test::Clicca(a->SSCommand10);
    });
    test::NelCicloDegliEventi([] { EXPECT_TRUE(MostraVincitore(QStringLiteral("SUP"))); });
    EXPECT_TRUE(visto);
    // One answer means the pop-up opened exactly once, and no modal is left open afterwards.
    EXPECT_EQ(r->risposte(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
