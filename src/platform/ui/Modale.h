#pragma once
// Modal windows of an action that waits for the person (the game's message
// box, the live match), and the end of the game while one is open.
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
// action under way is abandoned and rolled back.
int EseguiModale(QDialog& finestra);

}  // namespace corvana
