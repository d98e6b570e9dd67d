#pragma once
namespace corvana {
// Connects the parts of the game that call each other through hooks: the
// automatic line-up and generated players for the club update, the day
// driver for the frame's advance buttons, and the autopilot's handlers of
// the day's screens. Every entry point (the game, the simulator, tests that
// play days) calls it once after start-up.
void CollegaLogicaGioco();
}  // namespace corvana
