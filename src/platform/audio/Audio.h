#pragma once
// Sound switches shared by the music and the crowd-sound players. Players
// register how they stop; FermaAudio stops them all.
#include <functional>

namespace corvana {
// True when the machine has an audio output; without one the game is silent.
bool AudioDisponibile();
void RegistraArrestoAudio(std::function<void()> ferma);
void FermaAudio();
}  // namespace corvana
