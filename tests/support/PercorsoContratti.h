#pragma once
// The squad and its contracts as a player reaches them on the desk of a
// frame: the squad from the side bar's shortcut, its contracts from the
// squad, and a click on an icon of a player's row of the contracts with the
// market's dialog it opens answered. For screen tests on a frame.
#include "club/screens/SchermiClub.h"
#include "club/screens/SchermiContratti.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SchermiFrame.h"
#include "market/screens/Contratti.h"
#include "market/screens/SchermiMercato.h"
#include "matchday/screens/SchermiGiornata.h"
#include "squad/screens/Rosa.h"
#include "squad/screens/SchermiSquadra.h"
#include "support/AppSchermi.h"
#include "support/Modali.h"

#include <QWidget>

namespace corvana::test {

// The screens of the desk and of the club: the frame's, the day's, the
// club's and its contracts', the market's and the squad's.
inline void RegistraSchermiDellaSocieta() {
    RegistraSchermiFrame();
    RegistraSchermiGiornata();
    RegistraSchermiClub();
    RegistraSchermiContratti();
    RegistraSchermiMercato();
    RegistraSchermiSquadra();
}

// The one visible screen of that name on the frame's desk, or nullptr.
template <class S = QWidget>
S* SchermoSulDesk(MDIMain& frame, const char* nome) {
    Elabora();
    for (QWidget* w : frame.desk()->findChildren<QWidget*>(QLatin1String(nome), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return qobject_cast<S*>(w);
    return nullptr;
}

// The squad from the side bar's shortcut.
inline Rosa* ApriRosa(MDIMain& frame) {
    Clicca(frame.lato()->Image2);
    return SchermoSulDesk<Rosa>(frame, "Rosa");
}

// The squad's contracts.
inline QWidget* ApriContratti(MDIMain& frame) {
    Rosa* r = ApriRosa(frame);
    if (!r) return nullptr;
    Clicca(r->SSCommand11);
    return SchermoSulDesk(frame, "Contratti");
}

// The icons of player `id`'s row on the contracts, or nullptr.
inline const Contratti::RigaRoster* RigaContratti(QWidget* w, int id) {
    auto* c = static_cast<Contratti*>(w);
    for (size_t k = 0; k < c->righe().size() && k < c->Roster.size(); ++k)
        if (c->righe()[k].id == id) return &c->Roster[k];
    return nullptr;
}

// A click on an icon of player `id`'s row, the market's dialog it opens
// answered by `risposta`.
template <class D>
void DallaRiga(QWidget* w, int id, Immagine* Contratti::RigaRoster::*icona, void (*risposta)(D*)) {
    const Contratti::RigaRoster* r = RigaContratti(w, id);
    if (!r) return;
    const auto dialogo = RispostaModale::quando<D>(risposta);
    Clicca(r->*icona);
}

}  // namespace corvana::test
