/*
 * Answers a computer club's request for one of the user's players: each of the three buttons
 * closes the dialog, and esito reports whether an answer was written.
 */
#include "market/screens/MsgVendi.h"

#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

namespace corvana {

MsgVendi::MsgVendi(int idGiocatore, TipoRichiesta tipo, double importo, QWidget* parent)
    : DialogoMercato(parent, QStringLiteral("Offerta di Mercato"), DomandaRichiesta(idGiocatore, tipo, importo), 480),
      id_(idGiocatore),
      tipo_(tipo),
      importo_(importo) {
    setObjectName(QStringLiteral("MsgVendi"));
    Command1 = pulsante("Command1", "Vendi.gif", 0, 3);
    Command2 = pulsante("Command2", "Rifiuta.gif", 1, 3);
    Command3 = pulsante("Command3", "Valuta.gif", 2, 3);
    Collega(Command1, &Immagine::cliccato, this, [this] {
        // a deal broken off by the buyer's full squad ends as a refusal: answered all the same
        esito_ = EseguiAzione([this] { AccettaRichiesta(id_, tipo_, importo_); }, TitoloDelloSchermo(this));
        accept();
    });
    Collega(Command2, &Immagine::cliccato, this, [this] {
        // As with selling, esito follows whether EseguiAzione completed the refusal.
        esito_ = EseguiAzione([this] { RifiutaRichiesta(id_); }, TitoloDelloSchermo(this));
        accept();
    });
    Collega(Command3, &Immagine::cliccato, this, [this] {
        // Thinking it over writes nothing, so the request is left as it was, amount included.
        esito_ = false;
        accept();
    });
}

}  // namespace corvana
