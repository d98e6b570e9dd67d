#pragma once
#include <QStringList>

namespace corvana {
// Connects the parts of the game that call each other through hooks: the
// day driver behind the frame's advance buttons, the steps of play-offs,
// cups, Europe, national teams, press and season end that the day reaches,
// and the autopilot's handlers of the day's screens. Every entry point (the
// game, the simulator, tests that play days) calls it once after start-up;
// afterwards every hook is set (AgganciNonCollegati() is empty). Without
// windows the user's match is played through, no desk is rebuilt and no
// summary of it is waited for; the screens' wiring then puts the match
// screen, the desk and the summary's wait in their place.
void CollegaLogicaGioco();

// The hooks of every table of the wiring that are unset, by name
// ("agganciGiornata.playoff"); empty once CollegaLogicaGioco() has run.
QStringList AgganciNonCollegati();
}  // namespace corvana
