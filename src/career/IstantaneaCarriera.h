#pragma once
// The career fields of the shared context (with the staff and the display
// preferences), taken before an action that may fail and put back when it
// does: creating or loading a career leaves the context as it was.
#include "core/Contesto.h"
#include "core/Preferenze.h"
#include "core/Staff.h"

namespace corvana {

struct IstantaneaCarriera {
    int slot, squadra;
    QString allenatore, tipo;
    bool attiva, nazionale, curata;
    StaffCarriera personale;
    FlagPreferenze pref;

    static IstantaneaCarriera prendi() {
        const Contesto& c = ctx();
        return {c.SlotCarriera,      c.IdSquadraUtente, c.NomeAllenatore, c.TipoCarriera, c.CarrieraAttiva,
                c.ModalitaNazionale, c.SquadraCurata,   staff(),          preferenze()};
    }
    void ripristina() const {
        Contesto& c = ctx();
        c.SlotCarriera = slot;
        c.IdSquadraUtente = squadra;
        c.NomeAllenatore = allenatore;
        c.TipoCarriera = tipo;
        c.CarrieraAttiva = attiva;
        c.ModalitaNazionale = nazionale;
        c.SquadraCurata = curata;
        staff() = personale;
        preferenze() = pref;
    }
};

}  // namespace corvana
