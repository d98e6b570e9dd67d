#pragma once
// The answer to a computer club's offer or loan request for one of the
// user's players: sell (or lend for the season), refuse, or think it over
// (nothing changes, the amount stays as drawn).
#include "market/RispostaOfferta.h"
#include "market/screens/DialogoMercato.h"

namespace corvana {

class MsgVendi : public DialogoMercato {
    Q_OBJECT
public:
    MsgVendi(int idGiocatore, TipoRichiesta tipo, double importo, QWidget* parent);
    bool esito() const { return esito_; }  // sold, lent or refused

    PulsanteImmagine* Command1;  // sell
    PulsanteImmagine* Command2;  // refuse
    PulsanteImmagine* Command3;  // think it over

private:
    int id_;
    TipoRichiesta tipo_;
    double importo_;
    bool esito_ = false;
};

}  // namespace corvana
