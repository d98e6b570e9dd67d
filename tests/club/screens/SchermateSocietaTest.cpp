// Pictures of the club's screens on a career after twenty days, for a person
// to look at: run with CORVANA_SCHERMATE naming a folder (under a display,
// or xvfb-run). The career is the player's, begun from the main menu and
// played by clicks; the screens are opened from the desk's club submenu.
#include "club/ProduzioneMerchandising.h"
#include "club/screens/Finanze.h"
#include "club/screens/Merchandising.h"
#include "club/screens/Palazzetto.h"
#include "club/screens/Sponsor.h"
#include "club/screens/Staff.h"
#include "club/screens/StaffChange.h"
#include "core/Contesto.h"
#include "frame/screens/Pannelli.h"
#include "platform/base/Formato.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/PercorsoSocieta.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

void Schermate();

TEST(SchermateSocieta, DopoVentiGiorni) {
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    test::Applicazione();
    Schermate();
}

void Salva(QWidget* w, int n, const char* nome) {
    ASSERT_NE(w, nullptr) << nome;
    test::Elabora();
    test::SalvaSchermata(w, QStringLiteral("%1_%2.png").arg(n).arg(QLatin1String(nome)));
}

void Schermate() {
    test::Giocatore g(5);
    g.iniziaCarriera();
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    MDIMain& frame = *g.frame();
    frame.resize(1280, 860);
    // The club's choices of the first day: 250 of each article, 600 seats.
    g.visita([](MDIMain& f) {
        auto* m = test::ApriDallaSocieta<Merchandising>(f, 5, "Merchandising");
        ASSERT_NE(m, nullptr);
        for (int k = 0; k < kArticoli; ++k) {
            const double prodotte = CaricaArticolo(k + 1).prodotti;
            test::Clicca(m->Image2[static_cast<size_t>(k)]);
            test::RispondiSi();
            test::Clicca(m->Image3[static_cast<size_t>(k)]);
            EXPECT_EQ(CaricaArticolo(k + 1).prodotti, prodotte + 250) << k;
        }
        test::Clicca(m->Image4);
        auto* p = test::ApriDallaSocieta<Palazzetto>(f, 2, "Palazzetto");
        ASSERT_NE(p, nullptr);
        for (int i = 0; i < 6; ++i) test::Clicca(p->SSCommand2);
        test::Clicca(p->SSCommand3);
        EXPECT_FALSE(p->SSCommand3->isEnabled());
        test::Clicca(p->SSCommand10);
    });
    // Twenty days, played as the player plays them.
    g.giocaGiorni(20, 2000);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();

    g.visita([](MDIMain& f) {
        auto* fin = test::ApriDallaSocieta<Finanze>(f, 1, "Finanze");
        Salva(fin, 1, "Finanze");
        test::Clicca(fin->SSCommand10);
        auto* p = test::ApriDallaSocieta<Palazzetto>(f, 2, "Palazzetto");
        Salva(p, 2, "Palazzetto");
        test::Clicca(p->SSCommand10);
        // the sponsors from the ledger, back to it
        fin = test::ApriDallaSocieta<Finanze>(f, 1, "Finanze");
        ASSERT_NE(fin, nullptr);
        test::Clicca(fin->SSCommand4);
        auto* s = f.desk()->findChild<Sponsor*>(QStringLiteral("Sponsor"));
        Salva(s, 3, "Sponsor");
        test::Clicca(s->SSCommand10);
        fin = f.desk()->findChild<Finanze*>(QStringLiteral("Finanze"));
        ASSERT_NE(fin, nullptr);
        test::Clicca(fin->SSCommand10);
        auto* m = test::ApriDallaSocieta<Merchandising>(f, 5, "Merchandising");
        Salva(m, 4, "Merchandising");
        test::Clicca(m->Image4);
        auto* st = test::ApriDallaSocieta<Staff>(f, 4, "Staff");
        Salva(st, 5, "Staff");
        // the candidates for the second post, back to the staff
        test::Clicca(st->Image1[1]);
        auto* c = f.desk()->findChild<StaffChange*>(QStringLiteral("StaffChange"));
        Salva(c, 6, "StaffChange");
        test::Clicca(c->Image2);
        st = f.desk()->findChild<Staff*>(QStringLiteral("Staff"));
        ASSERT_NE(st, nullptr);
        // a trainer hired: the desk's money beside the staff screen is the new one
        test::Clicca(st->Image1[3]);
        c = f.desk()->findChild<StaffChange*>(QStringLiteral("StaffChange"));
        ASSERT_NE(c, nullptr);
        if (!c->candidati().empty()) {
            test::RispondiSi();
            test::Clicca(c->DettGio[0]);
        } else {
            test::Clicca(c->Image2);
        }
        st = f.desk()->findChild<Staff*>(QStringLiteral("Staff"));
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(f.alto()->Cassa->text(), FormatoSoldi(test::SoldiUtente()));
        Salva(&f, 7, "StaffAssunto");
        test::Clicca(st->Image2);
        EXPECT_TRUE(f.lato()->isVisible());
    });
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
}

}  // namespace
