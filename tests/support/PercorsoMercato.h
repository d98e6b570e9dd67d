#pragma once
// The market's screens as a player reaches them on the desk: the club
// submenu's market (browsing the leagues, the lists and the search, a target
// and an exchange with their balance, a negotiation stored by clicks and
// answered on the game's message box), the pending negotiations (called off),
// the transfer log, and the side bar's search window. For screen tests (the
// click-through test joins `VisitaMercato`).
#include "core/Contesto.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SottoMenu.h"
#include "market/TrattativeInCorso.h"
#include "market/screens/Cella.h"
#include "market/screens/Cerca.h"
#include "market/screens/Mercato.h"
#include "market/screens/Offerte.h"
#include "market/screens/Trasferimenti.h"
#include "platform/ui/Immagine.h"
#include "support/AppSchermi.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace corvana::test {

// Answers "Sì" on the game's message box the next click opens.
inline void SiAlMessaggio() {
    QTimer::singleShot(0, [] {
        if (auto* m = qobject_cast<MsgBoxxo*>(QApplication::activeModalWidget())) Clicca(m->cmdYes);
    });
}

// Opens the club submenu from the side bar and clicks its entry `voce`
// (0 market, 3 transfer log).
template <class Schermo>
Schermo* ApriDalMenuSocieta(MDIMain& frame, int voce, const char* nome) {
    Clicca(frame.lato()->Image1[2]);
    auto* menu = frame.desk()->findChild<SottoMenu*>(QStringLiteral("SottoMenu3"));
    if (!menu) return nullptr;
    Clicca(menu->pulsante(voce));
    return frame.desk()->findChild<Schermo*>(QLatin1String(nome));
}

inline void VisitaMercato(MDIMain& frame) {
    auto* m = ApriDalMenuSocieta<Mercato>(frame, 0, "Mercato");
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(frame.lato()->isVisible());
    // the clubs league by league: A2, then the next club
    Clicca(m->LegaPuls[1]);
    ASSERT_FALSE(m->squadre().empty());
    EXPECT_EQ(m->Label8->text(), m->squadre()[0].nome + u' ' + m->squadre()[0].citta);
    if (m->squadre().size() > 1) {
        Clicca(m->SSCommand2);
        EXPECT_EQ(m->squadraCorrente(), 1);
    }
    // the lists and the search
    for (int t : {1, 2, 3}) {
        Clicca(m->Puls[static_cast<size_t>(t)]);
        EXPECT_TRUE(m->PanelVendita->isVisible());
    }
    Clicca(m->Puls[4]);
    EXPECT_EQ(m->lblRuoli->text(), QStringLiteral("PM+G+AP+AG+C"));
    Clicca(m->Image20);
    ASSERT_FALSE(m->Ricerca_.empty());
    // back to the rosters: a target, then an own player for the exchange
    Clicca(m->Puls[0]);
    ASSERT_FALSE(m->Rosa.empty());
    Clicca(m->Rosa[0].Nome);
    EXPECT_EQ(m->affare().obiettivo, m->Rosa[0].id);
    EXPECT_FALSE(m->Label5->text().isEmpty());
    for (const Mercato::RigaPropriaUi& r : m->Propri)
        if (r.Nome->isEnabled() && r.Lock->toolTip().isEmpty()) {
            Clicca(r.Nome);
            break;
        }
    // the negotiation, confirmed on the message box, when fewer than four wait
    const int prima = NumeroTrattative();
    if (prima < 4 && !InTrattativa(m->affare().obiettivo)) {
        SiAlMessaggio();
        Clicca(m->Picture6);
        // stored (the screen gives the desk back) or refused with a message
        if (NumeroTrattative() == prima + 1) {
            EXPECT_EQ(frame.desk()->findChild<Mercato*>(QStringLiteral("Mercato")), nullptr);
        }
    }
    if (auto* ancora = frame.desk()->findChild<Mercato*>(QStringLiteral("Mercato"))) Clicca(ancora->SSCommand10);
    EXPECT_TRUE(frame.lato()->isVisible());

    // the pending negotiations: the newest called off, then back to the market
    m = ApriDalMenuSocieta<Mercato>(frame, 0, "Mercato");
    ASSERT_NE(m, nullptr);
    Clicca(m->Image8);
    auto* o = frame.desk()->findChild<Offerte*>(QStringLiteral("Offerte"));
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(m->isVisible());
    const int aperte = NumeroTrattative();
    if (aperte > 0) {
        SiAlMessaggio();
        Clicca(o->Righe[static_cast<size_t>(aperte - 1)].SSCommand5);
        EXPECT_EQ(NumeroTrattative(), aperte - 1);
    }
    Clicca(o->Image1);
    EXPECT_TRUE(m->isVisible());
    Clicca(m->SSCommand10);

    // the transfer log: C1, then the releases
    auto* t = ApriDalMenuSocieta<Trasferimenti>(frame, 3, "Trasferimenti");
    ASSERT_NE(t, nullptr);
    Clicca(t->Leghe[4]);
    Clicca(t->Image3);
    EXPECT_TRUE(t->tagli());
    Clicca(t->SSCommand10);
    EXPECT_TRUE(frame.lato()->isVisible());

    // the search window from the side bar
    Clicca(frame.lato()->Image3);
    auto* c = frame.desk()->findChild<Cerca*>(QStringLiteral("Cerca"));
    ASSERT_NE(c, nullptr);
    c->Text1->setText(QStringLiteral("a"));
    Clicca(c->DettGio);
    EXPECT_FALSE(c->risultati().empty());
    Clicca(c->Image3);
    Clicca(c->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<Cerca*>(QStringLiteral("Cerca")), nullptr);
}

}  // namespace corvana::test
