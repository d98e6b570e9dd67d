#pragma once
// Modal windows of an action that waits for the person (the game's message
// box, the live match), and the end of the game while one is open.
#include <exception>

class QDialog;

namespace corvana {

// The game is asked to end (its window closed, the session ending, the
// menu's exit): every event loop is left at once and every modal window
// still waiting gives up without an answer.
void RichiediUscita(int codice = 0);
bool UscitaRichiesta();

// Runs a modal window and returns its result. When the game is ending
// while it waits (or it was left without being closed through its own
// buttons), the person gave no answer: throws Interruzione, so that the
// action under way is abandoned and rolled back. An error that a handler
// lets out while the window waits (one of the window's own, of a window it
// opened without a loop of its own, any other) closes it at once and is
// thrown here, in the stack of the action that opened it: the action is
// rolled back and told as any failed action.
int EseguiModale(QDialog& finestra);

// For the application object, given an error no handler caught: hands it to
// the modal window of an action now waiting (the innermost), which closes
// and throws it from its EseguiModale. False when none is waiting: the
// error is then the caller's to tell.
bool RiportaAllAzione(std::exception_ptr errore);

}  // namespace corvana
