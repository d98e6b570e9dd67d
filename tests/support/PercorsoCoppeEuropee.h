#pragma once
// The European cups' screens as a player reaches them on the desk: the
// competitions submenu's "Coppa dei Club Europei" and "Trofeo Continentale"
// buttons, the group and phase buttons, the matchday arrows, Continue back
// to the desk. For screen tests (the click-through test joins
// `VisitaCoppeEuropee`).
#include "eurocups/screens/CoppeEuro.h"
#include "eurocups/screens/CoppeUleb.h"
#include "support/PercorsoTabelloni.h"

namespace corvana::test {

// The whole path, with checks that hold on any career.
inline void VisitaCoppeEuropee(MDIMain& frame) {
    auto* e = ApriDalSottomenu<CoppeEuro>(frame, 3, "CoppeEuro");
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->PanelEurolegaPrima->isVisible() || e->PanelFinals->isVisible());  // a view, not a blank screen
    Clicca(e->Girone[3]);
    EXPECT_EQ(e->GironeCorrente, QStringLiteral("EU2D"));
    EXPECT_TRUE(e->PanelEurolegaPrima->isVisible());
    EXPECT_FALSE(e->lblSquadra[4]->isVisible());  // a group of four
    if (e->giornata() > 1) {
        const int g = e->giornata();
        Clicca(e->Command1);
        EXPECT_EQ(e->giornata(), g - 1);
    }
    Clicca(e->Girone[7]);
    EXPECT_TRUE(e->PanelFinals->isVisible());
    EXPECT_FALSE(e->PanelEurolegaPrima->isVisible());
    Clicca(e->Girone[1]);
    EXPECT_EQ(e->GironeCorrente, QStringLiteral("EU1B"));
    EXPECT_TRUE(e->lblSquadra[7]->isVisible());
    Clicca(e->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<CoppeEuro*>(QStringLiteral("CoppeEuro")), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());

    auto* u = ApriDalSottomenu<CoppeUleb>(frame, 4, "CoppeUleb");
    ASSERT_NE(u, nullptr);
    Clicca(u->Girone[4]);
    EXPECT_EQ(u->SerieUleb, QStringLiteral("UL1E"));
    EXPECT_TRUE(u->PanelUlebSeason->isVisible());  // covered by the blank panel on a matchday without games
    const int g = u->giornata();
    Clicca(u->Command4);
    EXPECT_EQ(u->giornata(), std::min(g + 1, 10));
    Clicca(u->Girone[9]);
    EXPECT_EQ(u->SerieUleb, QStringLiteral("ULP16"));
    EXPECT_TRUE(u->PanelUlebSedicesimi->isVisible());
    Clicca(u->Girone[10]);
    EXPECT_TRUE(u->PanelUlebOttaviI->isVisible());
    Clicca(u->Girone[11]);
    EXPECT_TRUE(u->PanelUlebFinals->isVisible());
    Clicca(u->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<CoppeUleb*>(QStringLiteral("CoppeUleb")), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());
}

}  // namespace corvana::test
