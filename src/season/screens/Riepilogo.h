#pragma once
namespace corvana {

// Registers the screen "Riepilogo".
void RegistraRiepilogo();

}  // namespace corvana
