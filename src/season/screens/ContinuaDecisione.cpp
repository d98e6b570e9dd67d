/*
 * A shared Continue for season-end decision screens. It locks out a second click, hides the
 * screen, runs the decision, and then closes the screen or restores it.
 */
#include "season/screens/ContinuaDecisione.h"

#include "frame/screens/Schermi.h"
#include "platform/ui/Immagine.h"
#include "season/DecisioniFineStagione.h"

#include <QWidget>

namespace corvana {

void ContinuaDecisione(QWidget* schermo, PulsanteImmagine* continua, bool& chiuso, PassoFineStagione passo, const QString& titolo,
                       const std::function<void()>& decisione) {
    if (chiuso) return;
    continua->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua_over.gif"));
    continua->repaint();
    chiuso = true;
    schermo->hide();
    // The screen comes back only when the action failed and DecisioneAttesa says the step is still
    // waiting; any other outcome closes it.
    if (!EseguiAzione(decisione, titolo) && DecisioneAttesa(passo)) {
        chiuso = false;
        continua->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua.gif"));
        schermo->show();
        return;
    }
    schermo->close();
}

}  // namespace corvana
