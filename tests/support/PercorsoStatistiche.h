#pragma once
// The player's road through the statistics screens, for the game's
// click-through test: the leaders from the competitions submenu, a right
// click on the leading player (his card, closed with its button), the clubs'
// table and a right click on the leading club (its card, every tab), then
// the leaders closed and the desk's bars back. Expects a career on show in
// `frame` with at least one ranked player and club in Serie A.
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SottoMenu.h"
#include "stats/screens/DatiGioc.h"
#include "stats/screens/DatiTeam.h"
#include "stats/screens/Migliori.h"
#include "support/AppSchermi.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace corvana::test {

inline QWidget* SchermoSulDesk(MDIMain& frame, const QString& nome) {
    Elabora();
    for (QWidget* w : frame.desk()->findChildren<QWidget*>(nome, Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return w;
    return nullptr;
}

inline void PercorriStatistiche(MDIMain& frame) {
    Clicca(frame.lato()->Image1[0]);
    auto* menu = qobject_cast<SottoMenu*>(SchermoSulDesk(frame, QStringLiteral("SottoMenu")));
    ASSERT_NE(menu, nullptr);
    Clicca(menu->pulsante(9));
    auto* m = qobject_cast<Migliori*>(SchermoSulDesk(frame, QStringLiteral("Migliori")));
    ASSERT_NE(m, nullptr);
    ASSERT_FALSE(m->classifica().Righe.empty());

    CliccaDestro(m->Label1[0]);
    auto* g = qobject_cast<DatiGioc*>(SchermoSulDesk(frame, QStringLiteral("DatiGioc")));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->testata().Id, m->classifica().Righe[0].Id);
    Clicca(g->Image1);
    EXPECT_EQ(SchermoSulDesk(frame, QStringLiteral("DatiGioc")), nullptr);

    Clicca(m->Tipo);
    ASSERT_FALSE(m->classifica().Righe.empty());
    CliccaDestro(m->Label1[0]);
    auto* t = qobject_cast<DatiTeam*>(SchermoSulDesk(frame, QStringLiteral("DatiTeam")));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->scheda().Id, m->classifica().Righe[0].Id);
    for (int i : {1, 2, 0}) {
        Clicca(t->Base_Cl[static_cast<size_t>(i)]);
        EXPECT_EQ(t->schedaScelta(), QStringLiteral("RST").mid(i, 1));
    }
    Clicca(t->Image1);
    EXPECT_EQ(SchermoSulDesk(frame, QStringLiteral("DatiTeam")), nullptr);

    Clicca(m->SSCommand10);
    EXPECT_EQ(SchermoSulDesk(frame, QStringLiteral("Migliori")), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());
}

}  // namespace corvana::test
