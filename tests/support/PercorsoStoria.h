#pragma once
// The player's road through the history screens, for the game's
// click-through test: the history submenu's three screens (club history
// paged both ways, roll of honour and most-titled clubs through every
// competition button and the arrows), each left by Continue to the rebuilt
// desk, then a player's career screen from the roster's detail button, his
// status ticked and stored by Continue back to the roster. Expects a career
// on show in `frame` with the squad, history and statistics screens
// registered and a user's club with at least one player.
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SottoMenu.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "season/screens/Ranking.h"
#include "squad/screens/Rosa.h"
#include "stats/screens/Albo.h"
#include "stats/screens/AlboTop.h"
#include "stats/screens/Carriera.h"
#include "stats/screens/Palmares.h"
#include "support/AppSchermi.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace corvana::test {

// A visible screen of that name on the desk, after the pending events.
template <class Schermo>
Schermo* SchermoStoria(MDIMain& frame, const char* nome) {
    Elabora();
    for (Schermo* w : frame.desk()->findChildren<Schermo*>(QLatin1String(nome), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return w;
    return nullptr;
}

// The history submenu from the side bar, and its button `k` (0 club history,
// 1 roll of honour, 2 most-titled clubs).
template <class Schermo>
Schermo* ApriDallaStoria(MDIMain& frame, int k, const char* nome) {
    Clicca(frame.lato()->Image1[3]);
    auto* menu = SchermoStoria<SottoMenu>(frame, "SottoMenu4");
    if (!menu) return nullptr;
    Clicca(menu->pulsante(k));
    return SchermoStoria<Schermo>(frame, nome);
}

// Continue of a history screen: gone, the desk's bars back.
template <class Schermo>
void EsciDallaStoria(MDIMain& frame, Schermo* s, const char* nome) {
    Clicca(s->SSCommand10);
    EXPECT_EQ(SchermoStoria<Schermo>(frame, nome), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());
}

// Both arrows to their ends and back: the position stays within 0 and the maximum.
inline void ScorriFinoInFondo(PaginaStoria* s) {
    const int massimo = s->massimo();
    for (int k = 0; k <= massimo; ++k) Clicca(s->Image2);
    EXPECT_EQ(s->posizione(), 0);
    for (int k = 0; k <= massimo; ++k) Clicca(s->Image3);
    EXPECT_EQ(s->posizione(), massimo);
}

inline void PercorriStoria(MDIMain& frame) {
    auto* p = ApriDallaStoria<Palmares>(frame, 0, "Palmares");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(frame.lato()->isVisible());
    EXPECT_EQ(p->posizione(), p->massimo());
    const QString voto = p->ValuMan->text();
    ScorriFinoInFondo(p);
    EXPECT_EQ(p->ValuMan->text(), voto);
    EsciDallaStoria(frame, p, "Palmares");

    auto* a = ApriDallaStoria<Albo>(frame, 1, "Albo");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->codice(), QStringLiteral("A"));
    for (PulsanteImmagine* b : a->Pulsanti) {
        Clicca(b);
        EXPECT_EQ(a->Label1->text(), TitoloAlbo(a->codice()));
        EXPECT_EQ(a->posizione(), a->massimo());
        ScorriFinoInFondo(a);
    }
    EsciDallaStoria(frame, a, "Albo");

    auto* t = ApriDallaStoria<AlboTop>(frame, 2, "AlboTop");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->codice(), QStringLiteral("A"));
    for (PulsanteImmagine* b : t->Pulsanti) {
        Clicca(b);
        EXPECT_EQ(t->TitoloComp->text(), TitoloAlbo(t->codice()));
        EXPECT_EQ(t->posizione(), 0);
        ScorriFinoInFondo(t);
    }
    EsciDallaStoria(frame, t, "AlboTop");

    // A player's career from the roster: the transferable box ticked and stored.
    Clicca(frame.lato()->Image2);
    auto* r = SchermoStoria<Rosa>(frame, "Rosa");
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(r->righe().empty());
    const int id = r->righe()[0].id;
    Clicca(r->Righe[0].DettGio);
    auto* c = SchermoStoria<Carriera>(frame, "Carriera");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->id(), id);
    EXPECT_FALSE(r->isVisible());
    ScorriFinoInFondo(c);
    const bool cedibile = c->chkCedibile->isEnabled();
    if (cedibile && c->chkCedibile->tag() != QLatin1String("1")) Clicca(c->chkCedibile);
    Clicca(c->SSCommand10);
    EXPECT_EQ(SchermoStoria<Carriera>(frame, "Carriera"), nullptr);
    EXPECT_TRUE(r->isVisible());
    if (cedibile) {
        EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT Cedibile FROM %1 WHERE Id = ?").arg(TabGiocatori()), {id}).toInt(), 1);
    }
    Clicca(r->SSCommand10);
    EXPECT_TRUE(frame.lato()->isVisible());
}

// The European ranking from the history submenu: one row per club with
// points, twelve at most, then Continue back to the desk.
inline void PercorriRanking(MDIMain& frame) {
    auto* r = ApriDallaStoria<Ranking>(frame, 4, "Ranking");
    ASSERT_NE(r, nullptr);
    const size_t n = std::min<size_t>(r->classifica().size(), Ranking::kRighe);
    EXPECT_GT(n, 0u);
    for (size_t k = 0; k < static_cast<size_t>(Ranking::kRighe); ++k) EXPECT_EQ(r->lblSquadra[k]->isVisible(), k < n) << k;
    EsciDallaStoria(frame, r, "Ranking");
}

}  // namespace corvana::test
