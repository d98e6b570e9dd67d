#pragma once
namespace corvana {
// Connects the parts of the game that call each other through hooks: the
// day driver behind the frame's advance buttons, and the autopilot's
// handlers of the day's screens. Every entry point (the game, the
// simulator, tests that play days) calls it once after start-up.
void CollegaLogicaGioco();
}  // namespace corvana
