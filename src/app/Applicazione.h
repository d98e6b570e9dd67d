#pragma once
// The game's application object. A request to end the game (the frame's
// window closed, the session ending, the menu's exit) ends it at once: an
// action waiting in a modal window is abandoned and rolled back, never
// finished with an answer the person did not give. An error no screen
// caught is shown in the game's message box instead of ending the game.
// Its windows behave as platform/ui/Finestre.h says (tooltips in one
// readable look, the activation back after a window closes).
#include <QApplication>

namespace corvana {

class Applicazione : public QApplication {
public:
    Applicazione(int& argc, char** argv);
    bool notify(QObject* destinatario, QEvent* evento) override;

protected:
    bool event(QEvent* evento) override;
};

}  // namespace corvana
