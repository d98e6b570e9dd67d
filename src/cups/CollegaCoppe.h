#pragma once
namespace corvana {
// Wires the half-season cups and the All-Star call-up into the day driver.
void CollegaCoppe();
}  // namespace corvana
