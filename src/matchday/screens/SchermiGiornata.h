#pragma once
#include <QString>
#include <functional>

namespace corvana {
// The match day on screen: the preferences screen by name, the progress
// windows behind the progress port, the game's hooks (CollegaLogicaGioco())
// with the screens' own steps in place of the ones without windows: the
// frame's advance buttons, the desk rebuilt after a day, the user's match
// with its summary, and the wait for that summary before whatever the frame
// shows next.
void RegistraSchermiGiornata();

// Runs a button's day (the desk's advance, the pre-match screen's Continue)
// through EseguiAzione; a failure closes the day's progress windows before
// the player is told, under `titolo` (and, as every failure the runner
// tells, ends continue-until). False on a failure.
bool EseguiGiorno(const std::function<void()>& giorno, const QString& titolo);
}  // namespace corvana
