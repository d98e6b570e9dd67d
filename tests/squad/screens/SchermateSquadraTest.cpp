// Pictures of the squad screens for a person to look at, on a career the
// player began from the main menu and played by clicks to a league match day
// after its first ten days: the squad in its three views, the day's
// opponent, the shirt numbers and their picker, the infirmary, the schemes
// and the training camps, each opened from the desk's squad submenu. Set
// CORVANA_SCHERMATE to a folder and run under a display; skipped otherwise.
#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "squad/screens/Infortuni.h"
#include "squad/screens/Numeri.h"
#include "squad/screens/Rosa.h"
#include "squad/screens/Schemi.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/PercorsoSquadra.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

void Schermate();

TEST(SchermateSquadra, Schermate) {
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    test::Applicazione();
    Schermate();
}

void Schermate() {
    test::Giocatore g(7);
    g.iniziaCarriera();
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    g.frame()->resize(1280, 860);
    const int utente = ctx().IdSquadraUtente;
    // Ten days of the season, played as the player plays them, to have
    // figures to show; then on to the user's next league match, made ready.
    g.giocaGiorni(10, 500);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    ASSERT_TRUE(g.giocaFinoAllaPartita([](const QString& serie) { return serie.startsWith(QLatin1String("C1")); }, 2000))
        << g.errore().toStdString();
    ASSERT_TRUE(g.preparaPartita()) << g.errore().toStdString();
    // Two injured players for the infirmary.
    DbSav().exec(QStringLiteral("UPDATE %1 SET TIPOINF = 3, DATAINF = ?, TERAPIA = 0 WHERE Id IN "
                                "(SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz DESC LIMIT 2)")
                     .arg(TabGiocatori()),
                 {ctx().DataCorrente.piuGiorni(9).iso(), utente});

    g.visita([](MDIMain& frame) {
        auto* r = test::ApriDallaSquadra<Rosa>(frame, 0, "Rosa");
        ASSERT_NE(r, nullptr);
        test::FotografaSchermo(r, "1_rosa_campo.png");
        test::Clicca(r->Sezioni[Rosa::Disposizione]);
        test::FotografaSchermo(r, "2_rosa_attributi.png");
        test::Clicca(r->Sezioni[Rosa::Campionato]);
        test::FotografaSchermo(r, "3_rosa_statistiche.png");
        test::EsciDallaSquadra(frame, r, "Rosa");
        ASSERT_TRUE(frame.tag() == QLatin1String("SI"));  // the match day: its opponent to look at
        r = test::ApriDallaSquadra<Rosa>(frame, 1, "Rosa");
        ASSERT_NE(r, nullptr);
        test::FotografaSchermo(r, "4_rosa_avversario.png");
        test::EsciDallaSquadra(frame, r, "Rosa");

        auto* n = test::ApriDallaSquadra<Numeri>(frame, 3, "Numeri");
        ASSERT_NE(n, nullptr);
        test::FotografaSchermo(n, "5_numeri.png");
        test::Clicca(n->Posti[0].Numero);
        auto* a = frame.desk()->findChild<AssegnaNumero*>(QStringLiteral("AssegnaNumero"));
        ASSERT_NE(a, nullptr);
        test::FotografaSchermo(a, "6_assegna_numero.png");
        test::Clicca(a->SSCommand10);
        test::EsciDallaSquadra(frame, n, "Numeri");

        auto* i = test::ApriDallaSquadra<Infortuni>(frame, 4, "Infortuni");
        ASSERT_NE(i, nullptr);
        test::FotografaSchermo(i, "7_infortuni.png");
        test::EsciDallaSquadra(frame, i, "Infortuni");

        auto* s = test::ApriDallaSquadra<Schemi>(frame, 2, "Schemi");
        ASSERT_NE(s, nullptr);
        test::FotografaSchermo(s, "8_schemi.png");
        // the month's camp, still to be done on this day
        ASSERT_TRUE(s->cmdAllenamenti->isVisible());
        test::Clicca(s->cmdAllenamenti);
        test::FotografaSchermo(frame.desk()->findChild<QWidget*>(QStringLiteral("Allenamenti")), "9_allenamenti.png");
    });
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
}

}  // namespace
