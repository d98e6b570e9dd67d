#pragma once
// The squad screens as a player reaches them on the desk: the side bar's
// roster icon and the squad submenu's entries, each screen used by clicks
// and left by its own Continue. For screen tests (the click-through test
// joins `VisitaSquadra`).
#include "core/Contesto.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SottoMenu.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "squad/Numeri.h"
#include "squad/Programma.h"
#include "squad/Ritiro.h"
#include "squad/Tattica.h"
#include "squad/screens/Infortuni.h"
#include "squad/screens/Numeri.h"
#include "squad/screens/Rosa.h"
#include "squad/screens/Schemi.h"
#include "support/AppSchermi.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace corvana::test {

// Answers the therapy dialog the next click opens: yes or no.
inline void RispondiTerapia(bool si) {
    QTimer::singleShot(0, [si] {
        if (auto* d = qobject_cast<MsgTerapia*>(QApplication::activeModalWidget())) Clicca(si ? d->Command1 : d->Command2);
    });
}

// Opens the squad submenu from the side bar and clicks its entry `pulsante`
// (0 squad, 1 opponent, 2 schemes, 3 shirt numbers, 4 infirmary); returns
// the screen of that name.
template <class Schermo>
Schermo* ApriDallaSquadra(MDIMain& frame, int pulsante, const char* nome) {
    Clicca(frame.lato()->Image1[1]);
    auto* menu = frame.desk()->findChild<SottoMenu*>(QStringLiteral("SottoMenu2"));
    if (!menu) return nullptr;
    Clicca(menu->pulsante(pulsante));
    return frame.desk()->findChild<Schermo*>(QLatin1String(nome));
}

// Screen tests without the desk: the way back to it ("AggiornaPannelli"),
// counted.
inline int& RitorniAlDesk() {
    static int n = 0;
    return n;
}
inline void ContaRitorniAlDesk() {
    RitorniAlDesk() = 0;
    RegistroSchermi::istanza().impostaAggiornaPannelli([] { ++RitorniAlDesk(); });
}

inline int PosizGiocatore(int id) {
    return DbSav().scalar(QStringLiteral("SELECT Posiz FROM %1 WHERE Id = ?").arg(TabGiocatori()), {id}).toInt();
}

// Continue of a squad screen: the screen goes, the desk comes back.
template <class Schermo>
void EsciDallaSquadra(MDIMain& frame, Schermo* s, const char* nome) {
    Clicca(s->SSCommand10);
    EXPECT_EQ(frame.desk()->findChild<Schermo*>(QLatin1String(nome)), nullptr);
    EXPECT_TRUE(frame.lato()->isVisible());
}

// The whole path, with checks that hold on any career with a squad of two
// or more players.
inline void VisitaSquadra(MDIMain& frame) {
    // The squad from the side bar: two names clicked swap their places; the
    // three-point box and the 3-2 zone saved by Continue.
    Clicca(frame.lato()->Image2);
    auto* r = frame.desk()->findChild<Rosa*>(QStringLiteral("Rosa"));
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->vista().avversaria);
    ASSERT_GE(r->righe().size(), 2u);
    const int primo = r->righe()[0].id, secondo = r->righe()[1].id;
    Clicca(r->Righe[0].Nome);
    Clicca(r->Righe[1].Nome);
    EXPECT_EQ(PosizGiocatore(primo), 2);
    EXPECT_EQ(PosizGiocatore(secondo), 1);
    EXPECT_EQ(r->righe()[0].id, secondo);
    const bool tre = !r->tattica().trePunti;
    Clicca(r->ChkTrePunti);
    Clicca(r->Option[1]);
    EsciDallaSquadra(frame, r, "Rosa");
    EXPECT_EQ(CaricaTattica().trePunti, tre);
    EXPECT_EQ(CaricaTattica().difesa, "32");

    // The squad from the submenu: the automatic ordering puts the line-up right again.
    r = ApriDallaSquadra<Rosa>(frame, 0, "Rosa");
    ASSERT_NE(r, nullptr);
    Clicca(r->SSCommand1);
    EsciDallaSquadra(frame, r, "Rosa");

    // The day's opponent, when there is one.
    if (frame.tag() == QLatin1String("SI")) {
        r = ApriDallaSquadra<Rosa>(frame, 1, "Rosa");
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->vista().avversaria);
        EXPECT_FALSE(r->BoxTattica->isVisible());
        EsciDallaSquadra(frame, r, "Rosa");
    }

    // Shirt numbers: everyone numbered at one stroke.
    auto* n = ApriDallaSquadra<Numeri>(frame, 3, "Numeri");
    ASSERT_NE(n, nullptr);
    Clicca(n->SSCommand1);
    EXPECT_TRUE(GiocatoriSenzaNumero().empty());
    EsciDallaSquadra(frame, n, "Numeri");

    // The infirmary: the therapy for the first injured player who can have it.
    auto* i = ApriDallaSquadra<Infortuni>(frame, 4, "Infortuni");
    ASSERT_NE(i, nullptr);
    for (size_t k = 0; k < i->Righe.size(); ++k) {
        if (!i->Righe[k].ImgInf->isVisibleTo(i)) continue;
        const int id = i->infortunati()[k].id;
        RispondiTerapia(true);
        Clicca(i->Righe[k].ImgInf);
        EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT TERAPIA FROM %1 WHERE Id = ?").arg(TabGiocatori()), {id}).toInt(), 1);
        break;
    }
    EsciDallaSquadra(frame, i, "Infortuni");

    // The schemes: one more day (the last one taken away first when all six
    // are given), saved by Continue; the month's camp at the cheapest centre
    // while it is still to be done.
    auto* s = ApriDallaSquadra<Schemi>(frame, 2, "Schemi");
    ASSERT_NE(s, nullptr);
    if (s->giorni().size() == GiorniProgramma) Clicca(s->EliminaGiorno[GiorniProgramma - 1]);
    Clicca(s->Localit[0]);
    const std::vector<int> giorni = s->giorni();
    EXPECT_EQ(giorni.back(), 0);
    if (s->cmdAllenamenti->isVisible()) {
        Clicca(s->cmdAllenamenti);
        auto* a = frame.desk()->findChild<Allenamenti*>(QStringLiteral("Allenamenti"));
        ASSERT_NE(a, nullptr);
        Clicca(a->chkScelto[NumeroCentri - 1]);
        Clicca(a->SSCommand10);
        EXPECT_FALSE(RitiroDisponibile());
        EXPECT_TRUE(s->isVisible());
        EXPECT_FALSE(s->cmdAllenamenti->isVisible());
    }
    EsciDallaSquadra(frame, s, "Schemi");
    EXPECT_EQ(CaricaSettimana(), giorni);
}

}  // namespace corvana::test
