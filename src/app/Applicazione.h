#pragma once
// The game's application object. A request to end the game (the frame's
// window closed, the session ending, the menu's exit) ends it at once: an
// action waiting in a modal window is abandoned and rolled back, never
// finished with an answer the person did not give. An error a handler let
// out while an action waits in a modal window (the live match's final
// whistle, written from its clock) closes that window and fails the action,
// which is rolled back and told as any failed action (platform/ui/Modale.h).
// An error no screen caught and no action waits for is shown in the game's
// message box instead of ending the game. Its windows behave as
// platform/ui/Finestre.h says (tooltips in one readable look, the
// activation back after a window closes).
#include <QApplication>
#include <exception>

namespace corvana {

class Applicazione : public QApplication {
public:
    Applicazione(int& argc, char** argv);
    bool notify(QObject* destinatario, QEvent* evento) override;

protected:
    bool event(QEvent* evento) override;
    // An error no screen caught and no action waits for: shown in the
    // game's message box, the game going on.
    virtual void erroreNonCatturato(const std::exception& e);
};

}  // namespace corvana
