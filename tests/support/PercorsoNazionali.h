#pragma once
// The national tournament's screens as a player reaches them on the desk
// while a tournament runs (national mode on): the side bar's first button
// opens the national calendar menu (the tournament's calendar, the
// leaders), its second the national squad menu (the user's team, the next
// opponent); the calendar's phase and group buttons; each screen's way back
// to the desk. For screen tests (the click-through test joins
// `VisitaNazionali` during a summer's tournament).
#include "core/SquadreRiservate.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SottoMenu.h"
#include "nationals/TorneoNazionale.h"
#include "nationals/VisteNazionali.h"
#include "nationals/screens/CalendarioNazionale.h"
#include "platform/ui/Immagine.h"
#include "squad/screens/Rosa.h"
#include "stats/screens/Migliori.h"
#include "support/PercorsoTabelloni.h"

#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

namespace corvana::test {

// The calendar button's tooltip for the running tournament.
inline QString TooltipCalendarioNazionale() {
    const Torneo* t = TorneoDelMenu();
    if (!t) return {};
    return QLatin1String(t->prefisso) == QLatin1String("NE")   ? QStringLiteral("Calendario Campionati Europei")
           : QLatin1String(t->prefisso) == QLatin1String("NM") ? QStringLiteral("Calendario Campionati Mondiali")
                                                               : QStringLiteral("Calendario Torneo Olimpico");
}

// Opens the national menu of side-bar button `k` (0 calendar, 1 squad).
inline SottoMenu* ApriMenuNazionale(MDIMain& frame, int k) {
    Clicca(frame.lato()->Image1[static_cast<size_t>(k)]);
    return frame.desk()->findChild<SottoMenu*>(k == 0 ? QStringLiteral("SottoMenuNaz") : QStringLiteral("SottoMenu2Naz"));
}

// The whole path, with checks that hold at any moment of a tournament.
inline void VisitaNazionali(MDIMain& frame) {
    const Torneo* t = TorneoDelMenu();
    ASSERT_NE(t, nullptr);
    const QString nome = QLatin1String(t->calendario);

    // The calendar menu: the tournament's calendar and the leaders, nothing else.
    SottoMenu* m = ApriMenuNazionale(frame, 0);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(frame.lato()->isEnabled());
    ASSERT_NE(m->pulsante(2), nullptr);
    EXPECT_NE(m->pulsante(9), nullptr);
    EXPECT_EQ(m->pulsante(0), nullptr);
    EXPECT_EQ(m->pulsante(2)->tag(), QLatin1String(t->prefisso) == QLatin1String("NE")   ? QStringLiteral("NEU")
                                     : QLatin1String(t->prefisso) == QLatin1String("NM") ? QStringLiteral("NMO")
                                                                                         : QStringLiteral("NOL"));
    EXPECT_EQ(m->pulsante(2)->toolTip(), TooltipCalendarioNazionale());
    Clicca(m->pulsante(2));
    auto* c = frame.desk()->findChild<CalendarioNazionale*>(nome);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(frame.lato()->isVisible());
    // Every phase button shows its view, and only its view.
    for (const auto& [indice, pulsante] : c->Girone) {
        Clicca(pulsante);
        QWidget* atteso = indice == 8 ? c->pnlF1 : indice == 0 ? c->pnlF2 : c->pnlFF;
        for (QWidget* p : {c->pnlF1, c->pnlF2, c->pnlFF}) {
            if (p) {
                EXPECT_EQ(p->isVisible(), p == atteso) << indice;
            }
        }
        if (c->pnlF1Butt) {
            EXPECT_EQ(c->pnlF1Butt->isVisible(), indice == 8);
        }
    }
    // World and Olympic: a group button shows that group.
    if (!c->Giro.empty()) {
        Clicca(c->Girone.at(8));
        Clicca(c->Giro.at(2));
        EXPECT_EQ(c->lettera(), QStringLiteral("B"));
    }
    Clicca(c->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<CalendarioNazionale*>(nome), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());

    m = ApriMenuNazionale(frame, 0);
    ASSERT_NE(m, nullptr);
    Clicca(m->pulsante(9));
    auto* migliori = frame.desk()->findChild<Migliori*>(QStringLiteral("Migliori"));
    ASSERT_NE(migliori, nullptr);
    Clicca(migliori->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<Migliori*>(QStringLiteral("Migliori")), nullptr);
    EXPECT_TRUE(frame.lato()->isEnabled());

    // The squad menu: the user's team; the opponent only on a match day.
    m = ApriMenuNazionale(frame, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->pulsante(1)->isEnabled(), frame.tag() == QLatin1String("SI"));
    Clicca(m->pulsante(0));
    auto* rosa = frame.desk()->findChild<Rosa*>(QStringLiteral("Rosa"));
    ASSERT_NE(rosa, nullptr);
    EXPECT_EQ(rosa->vista().squadra, ctx().IdSquadraUtente);
    // shirt numbers are a club's: a national team's court shows none
    if (Nazionale(rosa->vista().squadra)) {
        for (const Rosa::Posto& p : rosa->Posti) EXPECT_EQ(p.Numero->text(), QString()) << p.NomeH->text().toStdString();
    }
    Clicca(rosa->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<Rosa*>(QStringLiteral("Rosa")), nullptr);

    // A menu closed with its close mark gives the bars back.
    m = ApriMenuNazionale(frame, 1);
    ASSERT_NE(m, nullptr);
    Clicca(m->chiusura());
    QPointer<SottoMenu> chiuso(m);
    Scorri(m->Timer2);  // the strip slides shut
    Elabora();
    ASSERT_TRUE(chiuso.isNull());
    EXPECT_TRUE(frame.lato()->isEnabled());
}

}  // namespace corvana::test
