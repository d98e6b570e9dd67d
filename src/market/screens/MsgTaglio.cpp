/*
 * Asks whether to release one of the user's players and carries out the release through
 * TagliaGiocatore when confirmed; keeping him closes the dialog with esito false.
 */
#include "market/screens/MsgTaglio.h"

#include "frame/screens/Schermi.h"
#include "market/Contratti.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

namespace corvana {

MsgTaglio::MsgTaglio(int idGiocatore, QWidget* parent)
    : DialogoMercato(parent, QStringLiteral("Taglio Giocatore"), DomandaTaglio(idGiocatore), 400), id_(idGiocatore) {
    setObjectName(QStringLiteral("MsgTaglio"));
    Command1 = pulsante("Command1", "Taglia.gif", 0, 2);
    Command2 = pulsante("Command2", "Mantieni.gif", 1, 2);
    Collega(Command1, &Immagine::cliccato, this, [this] {
        bool fatto = false;
        // True only when the action ran and the release itself reported success.
        esito_ = EseguiAzione([&] { fatto = TagliaGiocatore(id_); }, TitoloDelloSchermo(this)) && fatto;
        accept();
    });
    Collega(Command2, &Immagine::cliccato, this, &QDialog::accept);
}

}  // namespace corvana
