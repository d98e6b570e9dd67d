#pragma once
namespace corvana {
// The frame's screens by name (news inbox, preferences), the progress
// windows behind the progress port, and the frame's hooks to the day.
void RegistraSchermiFrame();
}
