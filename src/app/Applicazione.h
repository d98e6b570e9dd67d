#pragma once
// The game's application object. A request to end the game (the frame's
// window closed, the session ending, the menu's exit) ends it at once: an
// action waiting in a modal window is abandoned and rolled back, never
// finished with an answer the person did not give. Every handler of the
// game's stops its own error at its edge (AlBordo, platform/ui/Modale.h):
// one while an action waits (the live match's final whistle, written from
// its clock) fails the action, which is rolled back and told as any failed
// action; one no action waits for is shown here, in the game's message box
// under the title of the window whose handler failed, in the words of any
// failed action (MostraFallimento), instead of ending the game. An error
// that passed a handler with no edge is caught last here and goes the same
// way. Its windows behave as platform/ui/Finestre.h says (tooltips in one
// readable look, the activation back after a window closes).
#include <QApplication>
#include <exception>

namespace corvana {

class Applicazione : public QApplication {
public:
    Applicazione(int& argc, char** argv);
    ~Applicazione() override;
    bool notify(QObject* destinatario, QEvent* evento) override;

protected:
    bool event(QEvent* evento) override;
    // An error that passed a handler with no edge and reached the last
    // catch, through Qt's frames: a fault of the game's, logged.
    virtual void erroreOltreIlBordo(const std::exception_ptr& errore);
    // An error no screen caught and no action waits for: shown in the
    // game's message box under `titolo` (the game's own when empty), as a
    // runner tells a failure (the reason alone when the handler had written
    // part of its work, `scrittaInParte`), the game going on.
    virtual void erroreNonCatturato(const std::exception& e, const QString& titolo, bool scrittaInParte);
};

}  // namespace corvana
