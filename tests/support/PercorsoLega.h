#pragma once
// The player's road through the league screens, for screen tests and the
// game's click-through test:
//   PercorriLega(frame)  the round fixtures and the season schedule from the
//                        competitions submenu, the strength table from the
//                        history submenu: arrows, a series button, a right
//                        click on an opponent (his card, closed), each screen
//                        left by its own button with the desk back;
//   PercorriProgramma(p) the radio page from the button `p` of the pre-match
//                        or live screen, read and closed with its own button.
// Expects a career on show in `frame` with at least one game of the user's
// club this season.
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SottoMenu.h"
#include "league/screens/Calendario.h"
#include "league/screens/Forza.h"
#include "league/screens/Programma.h"
#include "league/screens/Schedule.h"
#include "league/screens/SelettoreSerie.h"
#include "stats/screens/DatiTeam.h"
#include "support/AppSchermi.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace corvana::test {

inline QWidget* SchermoLega(MDIMain& frame, const QString& nome) {
    Elabora();
    for (QWidget* w : frame.desk()->findChildren<QWidget*>(nome, Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return w;
    return nullptr;
}

// Opens submenu `menu` of the side bar (0 competitions, 3 history) and clicks its entry.
template <class Schermo>
Schermo* ApriDalMenuLega(MDIMain& frame, int menu, int pulsante, const char* nome) {
    Clicca(frame.lato()->Image1[static_cast<size_t>(menu)]);
    auto* m = qobject_cast<SottoMenu*>(SchermoLega(frame, menu == 0 ? QStringLiteral("SottoMenu") : QStringLiteral("SottoMenu4")));
    if (!m) return nullptr;
    Clicca(m->pulsante(pulsante));
    return qobject_cast<Schermo*>(SchermoLega(frame, QLatin1String(nome)));
}

// The radio page opened by `pulsante`, read and closed; returns what it showed.
inline VistaRadio PercorriProgramma(QWidget* pulsante) {
    VistaRadio v;
    [&] {
        Clicca(pulsante);
        auto* p = qobject_cast<Programma*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        v = p->vista();
        // The user's club in bold dark red, in the games and in the standings.
        const auto rosso = [p](int i, bool utente) {
            QLabel* l = p->lblSquadraUl[static_cast<size_t>(i)];
            EXPECT_EQ(l->palette().color(QPalette::WindowText) == QColor(192, 0, 0), utente) << i;
            EXPECT_EQ(l->font().bold(), utente) << i;
        };
        for (size_t r = 0; r < v.Gare.size(); ++r) {
            rosso(static_cast<int>(r), v.Gare[r].UtenteCasa);
            rosso(static_cast<int>(r) + 9, v.Gare[r].UtenteOspiti);
        }
        for (const PostoRadio& x : v.Classifica) rosso(18 + x.Indice, x.Utente);
        EXPECT_FALSE(p->titolino->text().isEmpty());
        EXPECT_FALSE(p->Label1[2]->text().isEmpty());
        Clicca(p->SSCommand1);
        EXPECT_EQ(QApplication::activeModalWidget() == p, false);
    }();
    return v;
}

inline void PercorriLega(MDIMain& frame) {
    // The round fixtures: the user's series, a step each way, another league, Continue.
    auto* c = ApriDalMenuLega<Calendario>(frame, 0, 0, "Calendario");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(frame.lato()->isVisible());
    const int giornata = c->vista().Giornata;
    Clicca(c->Label7);
    Clicca(c->Label14);
    EXPECT_LE(c->vista().Giornata, giornata);
    EXPECT_EQ(c->lblData->text(), QStringLiteral("%1 Giornata").arg(c->vista().Giornata));
    Clicca(c->Selettore->Pulsanti[0]);
    EXPECT_EQ(c->vista().Serie, QStringLiteral("A"));
    Clicca(c->SSCommand10);
    EXPECT_EQ(SchermoLega(frame, QStringLiteral("Calendario")), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());

    // The season schedule: down and up again, the first opponent's card.
    auto* s = ApriDalMenuLega<Schedule>(frame, 0, 1, "Schedule");
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->righe().empty());
    const int inizio = s->inizioElenco();
    Clicca(s->Down);
    EXPECT_EQ(s->inizioElenco(), inizio + 1);
    Clicca(s->Up);
    EXPECT_EQ(s->inizioElenco(), inizio);
    CliccaDestro(s->lblSquadra[0]);
    auto* t = qobject_cast<DatiTeam*>(SchermoLega(frame, QStringLiteral("DatiTeam")));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->scheda().Id, s->righe()[0].Avversario);
    Clicca(t->Image1);
    Clicca(s->SSCommand10);
    EXPECT_EQ(SchermoLega(frame, QStringLiteral("Schedule")), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());

    // The strength table: Serie A and A2, Continue.
    auto* f = ApriDalMenuLega<Forza>(frame, 3, 3, "Forza");
    ASSERT_NE(f, nullptr);
    Clicca(f->Selettore->Pulsanti[1]);
    EXPECT_EQ(f->Serie->text(), QStringLiteral("Serie A2"));
    Clicca(f->Selettore->Pulsanti[0]);
    EXPECT_EQ(f->Serie->text(), QStringLiteral("Serie A"));
    EXPECT_FALSE(f->vista().Righe.empty());
    EXPECT_EQ(f->Pos[0]->text(), QStringLiteral("1"));
    Clicca(f->SSCommand10);
    EXPECT_EQ(SchermoLega(frame, QStringLiteral("Forza")), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());
}

}  // namespace corvana::test
