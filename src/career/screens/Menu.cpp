/*
 * Builds the main menu: four picture buttons stacked 70 pixels apart in a single column, and each
 * shows its pressed picture before it acts. New game and credits swap this screen for another.
 * Load first checks that the Continua screen is available. Exit stops the audio and quits the
 * application.
 */
#include "career/screens/Menu.h"
#include "frame/screens/Schermi.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

#include <QCoreApplication>

namespace corvana {

namespace {
// The pressed picture goes on at the click and the screen repaints before
// the action runs.
void Premi(PulsanteImmagine* b, const QString& premuta) {
    b->impostaImmagine(premuta);
    // repaint draws at once instead of queuing an update, so the pressed picture shows before the
    // action that follows.
    b->repaint();
}
}  // namespace

Menu::Menu(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Corvana"));
    setFixedSize(400, 420);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Menu.gif"));

    // Buttons sit at x 80, so the 240-wide column is centred in the 400-wide screen.
    auto pulsante = [this](const char* nome, const char* immagine, int y) {
        return NuovoPulsante(this, nome, immagine, QRect(80, y, 240, 48));
    };
    SSCommand1 = pulsante("SSCommand1", "Nuova.gif", 110);
    SSCommand2 = pulsante("SSCommand2", "Carica.gif", 180);
    SSCommand3 = pulsante("SSCommand3", "Crediti.gif", 250);
    SSCommand8 = pulsante("SSCommand8", "Esci.gif", 320);

    Collega(SSCommand1, &Immagine::cliccato, this, [this] {
        Premi(SSCommand1, QStringLiteral("GRAPHICS\\BUTTON\\Nuova_over.gif"));
        close();
        ApriSchermo(QStringLiteral("Modalita"));
    });
    Collega(SSCommand2, &Immagine::cliccato, this, [this] {
        // Unavailable: nothing changes, the button keeps its normal picture and the menu stays.
        if (!SchermoDisponibile(QStringLiteral("Continua"))) return;
        Premi(SSCommand2, QStringLiteral("GRAPHICS\\BUTTON\\Carica_over.gif"));
        ApriSchermo(QStringLiteral("Continua"));
        close();
    });
    Collega(SSCommand3, &Immagine::cliccato, this, [this] {
        Premi(SSCommand3, QStringLiteral("GRAPHICS\\BUTTON\\Crediti_over.gif"));
        ApriSchermo(QStringLiteral("Crediti"));
        close();
    });
    Collega(SSCommand8, &Immagine::cliccato, this, [this] {
        Premi(SSCommand8, QStringLiteral("GRAPHICS\\BUTTON\\Esci_Over.gif"));
        FermaAudio();
        QCoreApplication::quit();  // nothing is written on the way out
    });
    CentraForm(this);
}

}  // namespace corvana
