#pragma once
// The release of a player of the user's club against a penalty: release
// him, or keep him (nothing changes).
#include "market/screens/DialogoMercato.h"

namespace corvana {

class MsgTaglio : public DialogoMercato {
    Q_OBJECT
public:
    MsgTaglio(int idGiocatore, QWidget* parent);
    bool esito() const { return esito_; }  // the release was carried out

    PulsanteImmagine* Command1;  // release
    PulsanteImmagine* Command2;  // keep

private:
    int id_;
    bool esito_ = false;
};

}  // namespace corvana
