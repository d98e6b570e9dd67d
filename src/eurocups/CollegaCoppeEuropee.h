#pragma once
namespace corvana {
// Wires both European cups into the day driver (the round-3 draws and the
// European days' branch), and the autopilot's answers to their screens: the
// draw screens do nothing headless, the cup screens run their Continue.
void CollegaCoppeEuropee();
}  // namespace corvana
