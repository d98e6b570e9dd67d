// Corvana: an Italian basketball club management game.
#include "app/Applicazione.h"
#include "app/Registrazione.h"
#include "career/screens/Splash.h"
#include "frame/screens/MDIMain.h"
#include "platform/base/Casuale.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Bordo.h"

#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    // Any one of these variables counts as a display. Without one, the game prints its hint to
    // stderr and exits with 1 before the application object is built.
    const bool schermo = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!schermo) {
        std::fputs("Corvana ha bisogno di uno schermo grafico: avvialo da una sessione desktop, "
                   "oppure con un display virtuale (xvfb-run ./play).\n",
                   stderr);
        return 1;
    }
    corvana::Applicazione app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvana"));
    // Set only after the application object exists, since applicationDirPath needs a QApplication.
    corvana::ImpostaPercorsoGioco(corvana::CartellaInstallazione(QCoreApplication::applicationDirPath()));
    corvana::Randomize();
    corvana::RegistraTuttiGliSchermi();
    corvana::CollegaPorteGui();

    corvana::MDIMain frame;
    auto* splash = new corvana::Splash(5600);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    // When the splash emits finito, the frame loads. A failed load ends the event loop with code
    // 1, which exec then returns from main.
    corvana::Collega(splash, &corvana::Splash::finito, &frame, [&frame] {
        if (!frame.carica()) QCoreApplication::exit(1);
    });
    splash->show();
    return QApplication::exec();
}
