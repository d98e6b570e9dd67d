#pragma once
namespace corvana {

// Registers the screen "Ranking".
void RegistraRanking();

}  // namespace corvana
