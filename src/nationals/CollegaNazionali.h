#pragma once
namespace corvana {
// Wires the national tournaments into the game: the day driver's national
// branch, the start from the season awards, and the autopilot's side of
// the tournament's screens (the call-ups by the computer's rule, the draw's
// Continue, the calendar screens closed).
void CollegaNazionali();
}  // namespace corvana
