#pragma once
// The club's screens as a player reaches them on the desk: the club submenu's
// ledger, arena, staff and merchandise entries, each used by clicks and left
// by its own Continue. The game's questions are answered on the message box
// itself. For screen tests (the click-through test joins `VisitaSocieta`).
#include "club/ProduzioneMerchandising.h"
#include "club/screens/Finanze.h"
#include "club/screens/Merchandising.h"
#include "club/screens/Palazzetto.h"
#include "club/screens/Staff.h"
#include "club/screens/StaffChange.h"
#include "core/Contesto.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SottoMenu.h"
#include "platform/base/Formato.h"
#include "platform/ui/Immagine.h"
#include "support/AppSchermi.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace corvana::test {

// Answers "Sì" on the message box the next click opens.
inline void RispondiSi() {
    QTimer::singleShot(0, [] {
        if (auto* m = qobject_cast<MsgBoxxo*>(QApplication::activeModalWidget())) Clicca(m->cmdYes);
    });
}

// Opens the club submenu from the side bar and clicks its entry `pulsante`
// (1 ledger, 2 arena, 4 staff, 5 merchandise); returns the screen of that name.
template <class Schermo>
Schermo* ApriDallaSocieta(MDIMain& frame, int pulsante, const char* nome) {
    Clicca(frame.lato()->Image1[2]);
    auto* menu = frame.desk()->findChild<SottoMenu*>(QStringLiteral("SottoMenu3"));
    if (!menu) return nullptr;
    Clicca(menu->pulsante(pulsante));
    return frame.desk()->findChild<Schermo*>(QLatin1String(nome));
}

inline double SoldiUtente() {
    return DbSav().scalar(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(TabSquadre()), {ctx().IdSquadraUtente}).toDouble();
}

// The whole path, with checks that hold on any career.
inline void VisitaSocieta(MDIMain& frame) {
    // The ledger: the money as the database holds it, then back to the desk.
    auto* f = ApriDallaSocieta<Finanze>(frame, 1, "Finanze");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(frame.lato()->isVisible());
    EXPECT_EQ(f->SSPanel2->text(), FormatoSoldi(SoldiUtente()));
    EXPECT_EQ(f->Entrate->rowCount(), static_cast<int>(f->situazione().entrate.size()));
    Clicca(f->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<Finanze*>(QStringLiteral("Finanze")), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());

    // The arena: the Curva price one euro up (below 80), stored by Continue;
    // an order of 100 seats when no works run.
    auto* p = ApriDallaSocieta<Palazzetto>(frame, 2, "Palazzetto");
    ASSERT_NE(p, nullptr);
    const int curva = p->prezzi()[Curva];
    Clicca(p->Frecce[Curva][0]);
    EXPECT_EQ(p->Prezzo[Curva]->text(), QString::number(curva < kPrezzoMassimo ? curva + 1 : curva));
    if (p->SSCommand3->isEnabled()) {
        Clicca(p->SSCommand2);
        Clicca(p->SSCommand3);
        EXPECT_FALSE(p->SSCommand3->isEnabled());
        EXPECT_EQ(p->SSPanel14->text(), QStringLiteral("Settimane al termine dei lavori: 1"));
    }
    Clicca(p->SSCommand10);
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT Prezzo FROM %1 WHERE Id = ?").arg(TabSquadre()), {ctx().IdSquadraUtente}).toInt(),
              curva < kPrezzoMassimo ? curva + 1 : curva);
    EXPECT_TRUE(frame.lato()->isVisible());

    // The merchandise: 250 scarves after "Sì".
    auto* m = ApriDallaSocieta<Merchandising>(frame, 5, "Merchandising");
    ASSERT_NE(m, nullptr);
    const double prodotte = CaricaArticolo(1).prodotti;
    const double soldi = SoldiUtente();
    Clicca(m->Image2[0]);
    RispondiSi();
    Clicca(m->Image3[0]);
    EXPECT_EQ(m->qt_prod[0]->text(), FormatoNumero(prodotte + 250));
    EXPECT_DOUBLE_EQ(SoldiUtente(), soldi - 1.5);
    // the desk's money follows at once, with the screen still open
    EXPECT_EQ(frame.alto()->Cassa->text(), FormatoSoldi(SoldiUtente()));
    Clicca(m->Image4);
    EXPECT_TRUE(frame.lato()->isVisible());

    // The staff: the athletic trainer's candidates; the first one hired after "Sì".
    auto* s = ApriDallaSocieta<Staff>(frame, 4, "Staff");
    ASSERT_NE(s, nullptr);
    Clicca(s->Image1[3]);
    auto* h = frame.desk()->findChild<StaffChange*>(QStringLiteral("StaffChange"));
    ASSERT_NE(h, nullptr);
    if (!h->candidati().empty()) {
        const QString nome = h->StaffN[0]->text();
        const double prima = SoldiUtente();
        RispondiSi();
        Clicca(h->DettGio[0]);
        s = frame.desk()->findChild<Staff*>(QStringLiteral("Staff"));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->NomeStaff[3]->text(), nome);
        // the contract is paid, and the desk's money shows it beside the staff screen
        EXPECT_LT(SoldiUtente(), prima);
        EXPECT_EQ(frame.alto()->Cassa->text(), FormatoSoldi(SoldiUtente()));
    } else {
        Clicca(h->Image2);
        s = frame.desk()->findChild<Staff*>(QStringLiteral("Staff"));
        ASSERT_NE(s, nullptr);
    }
    Clicca(s->Image2);
    EXPECT_EQ(frame.desk()->findChild<Staff*>(QStringLiteral("Staff")), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());
}

}  // namespace corvana::test
