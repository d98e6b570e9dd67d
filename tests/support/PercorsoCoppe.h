#pragma once
// The cup screens as a player reaches them on the desk: the competitions
// submenu's "Final Eight Coppa di Lega", "Final Four Serie A2" and "Coppa
// Serie B" buttons, the lower-series cup's phase, group and page buttons,
// Continue back to the desk. For screen tests (the click-through test joins
// `VisitaCoppe`).
#include "cups/screens/CoppaItaliaB.h"
#include "cups/screens/FinalEight.h"
#include "support/PercorsoTabelloni.h"

namespace corvana::test {

// The whole path, with checks that hold on any career.
inline void VisitaCoppe(MDIMain& frame) {
    auto* e = ApriDalSottomenu<FinalEight>(frame, 5, "FinalEight");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Label1->text(), QStringLiteral("Quarti di Finale"));
    EXPECT_EQ(e->Label3->text(), QStringLiteral("Finalissima"));
    Clicca(e->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<FinalEight*>(QStringLiteral("FinalEight")), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());

    auto* f = ApriDalSottomenu<FinalFour>(frame, 6, "FinalFour");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Semifinali"));
    Clicca(f->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<FinalFour*>(QStringLiteral("FinalFour")), nullptr);

    auto* b = ApriDalSottomenu<CoppaItaliaB>(frame, 7, "CoppaItaliaB");
    ASSERT_NE(b, nullptr);
    Clicca(b->Image3);
    EXPECT_EQ(b->fase(), QStringLiteral("CBEL2"));
    EXPECT_EQ(b->Titolo->text(), QStringLiteral("Prima Fase - Gara 2"));
    if (b->Image7->isVisible()) {
        Clicca(b->Image7);
        EXPECT_TRUE(b->Image8->isVisible());
        Clicca(b->Image8);
    }
    Clicca(b->Image10);
    EXPECT_EQ(b->fase(), QStringLiteral("CBGB"));
    EXPECT_NE(b->pnlNiente->isVisible(), b->SSPanel2->isVisible());  // the group, or "not yet played"
    Clicca(b->Image6);
    EXPECT_TRUE(b->SSPanel3->isVisible() || b->fase() == QStringLiteral("CBEL1"));
    Clicca(b->Image2);
    EXPECT_EQ(b->Titolo->text(), QStringLiteral("Prima Fase - Gara 1"));
    Clicca(b->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<CoppaItaliaB*>(QStringLiteral("CoppaItaliaB")), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());
}

}  // namespace corvana::test
