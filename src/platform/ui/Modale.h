#pragma once
// Modal windows of an action that waits for the person (the game's message
// box, the live match, the summary of the user's match), the edge of every
// handler of the game's, and the end of the game while one is open.
#include <QString>
#include <exception>
#include <functional>

class QDialog;
class QEventLoop;
class QLabel;
class QObject;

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

// The same wait for a window that is no dialog: runs `ciclo` until whoever
// quits it does. The game ending meanwhile throws Interruzione; an error a
// handler lets out meanwhile quits the loop and is thrown here.
void EseguiAttesa(QEventLoop& ciclo);

// Hands an error out of a handler to the wait of an action now under way
// (the innermost), which ends and throws it from its EseguiModale or
// EseguiAttesa. False when none is waiting: the error is then the caller's
// to tell.
bool RiportaAllAzione(std::exception_ptr errore);

// Runs a handler of the game's that Qt calls (a slot, an event handler, a
// timer's): what it lets out stops here, at its own edge, and never unwinds
// through Qt's frames, which let no error pass and leave their own cleanup
// undone when one does. The error fails the action waiting now
// (RiportaAllAzione); with none waiting it is told as the application says
// (ImpostaAvvisoErrori), under the title of the window of `dove` (the
// handler's object: TitoloDi), saying whether the handler had written part
// of its work for good (a commit of the career's) when it failed; while the
// game ends it is only logged, and the game ending itself (Interruzione)
// passes in silence, every wait giving up on its own. Outside the game's
// own work (a runner's action, a step of the live match's engine, DelGioco)
// a handler only shows: the guard of the game's generator (SoloVista)
// stands over it. The game's handlers reach it through Bordo.h, which
// connects and overrides them behind it.
void AlBordo(const QObject* dove, const std::function<void()>& gestore) noexcept;
// How many handlers' edges the running code is inside: a runner tells its
// own action's steps from a handler called while it waits.
int BordiAperti();

// Where an error out of a handler goes, as AlBordo says: for AlBordo and for
// the application object's last catch (an error that passed a handler with
// no edge), with the object whose window's title it is told under and
// whether the handler wrote part of its work for good before it failed.
void ErroreDiUnGestore(std::exception_ptr errore, const QObject* dove = nullptr, bool scrittaInParte = false) noexcept;

// How an error out of a handler is told when no action waits for it: the
// application object's message box, under `titolo` (empty when the handler
// belongs to no window with a title), in the words the layer above gives
// every failure (a runner's, a screen's making), which say whether anything
// was written (`scrittaInParte`). Unset, it is logged as a critical fault.
// It is wiring, set once at start: no reset.
using AvvisoErrori = std::function<void(const std::exception&, const QString& titolo, bool scrittaInParte)>;
void ImpostaAvvisoErrori(AvvisoErrori avviso);

// The title of a window of the game's (a screen, as the registry makes it):
// what fails in a handler of any part of it, a dialog it opened over itself
// included, is told under it; a window whose heading names what it shows
// (the pre-match's competition and day) is told under its `intestazione`,
// as it reads when told (TestoIntestazione), `titolo` while it reads
// nothing. TitoloDi gives the title of the nearest window around `parte`
// that has one, or an empty text.
void ImpostaTitolo(QObject* finestra, const QString& titolo, const QLabel* intestazione = nullptr);
QString TitoloDi(const QObject* parte);
// The words a heading shows: a caption's text; a picture's (a heading drawn
// with its words, shown with no text), its accessible name, which Qt keeps
// as what a picture says.
QString TestoIntestazione(const QLabel& intestazione);

}  // namespace corvana
