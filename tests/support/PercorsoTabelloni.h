#pragma once
// The bracket screens as a player reaches them on the desk: the competitions
// submenu's "Tabellone Playoff" and "Calendario Playout" buttons, the series
// buttons and group pickers, Continue back to the desk. For screen tests
// (the click-through test joins `VisitaTabelloni`).
#include "frame/screens/Gironi.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SottoMenu.h"
#include "platform/ui/Immagine.h"
#include "playoffs/screens/Playout.h"
#include "playoffs/screens/TabPlayoff.h"
#include "support/AppSchermi.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace corvana::test {

// Chooses group `i` in the group picker the next click opens.
inline void ScegliNelPicker(int i) {
    QTimer::singleShot(0, [i] {
        if (auto* g = qobject_cast<Gironi*>(QApplication::activeModalWidget())) Clicca(g->Giron(i));
    });
}

// Opens the competitions submenu and clicks its button `pulsante` (2 the
// play-off brackets, 10 the play-outs); returns the screen of that name.
template <class Schermo>
Schermo* ApriDalSottomenu(MDIMain& frame, int pulsante, const char* nome) {
    Clicca(frame.lato()->Image1[0]);
    auto* menu = frame.desk()->findChild<SottoMenu*>(QStringLiteral("SottoMenu"));
    if (!menu) return nullptr;
    Clicca(menu->pulsante(pulsante));
    return frame.desk()->findChild<Schermo*>(QLatin1String(nome));
}

// The whole path, with checks that hold on any career.
inline void VisitaTabelloni(MDIMain& frame) {
    auto* s = ApriDalSottomenu<TabPlayoff>(frame, 2, "TabPlayoff");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Image5->isVisible());
    Clicca(s->Command2);
    EXPECT_EQ(s->TitoloVerde->text(), QStringLiteral("Tabellone Playoff Serie A2"));
    ScegliNelPicker(2);
    Clicca(s->Image5);
    EXPECT_EQ(s->TitoloVerde->text(), QStringLiteral("Tabellone Playoff B2 Girone C"));
    ScegliNelPicker(7);
    Clicca(s->Image1);
    EXPECT_EQ(s->TitoloVerde->text(), QStringLiteral("Tabellone Playoff C1 Girone H"));
    Clicca(s->Command3);
    EXPECT_TRUE(s->PanelB1->isVisible());
    Clicca(s->Command1);
    EXPECT_EQ(s->TitoloVerde->text(), QStringLiteral("Tabellone Playoff Serie A"));
    Clicca(s->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<TabPlayoff*>(QStringLiteral("TabPlayoff")), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());

    auto* p = ApriDalSottomenu<Playout>(frame, 10, "Playout");
    ASSERT_NE(p, nullptr);
    ScegliNelPicker(1);
    Clicca(p->Command3);
    EXPECT_EQ(p->TitoloVerde->text(), QStringLiteral("Serie B1 - Girone B"));
    ScegliNelPicker(3);
    Clicca(p->Image5);
    EXPECT_EQ(p->TitoloVerde->text(), QStringLiteral("Serie B2 - Girone D"));
    Clicca(p->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<Playout*>(QStringLiteral("Playout")), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());
}

}  // namespace corvana::test
