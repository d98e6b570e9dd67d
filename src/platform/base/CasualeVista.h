#pragma once
// Draws beside the game's one generator (Casuale.h): what is only shown or
// heard (the music's next song, the live action's replay) draws from a
// generator of its own in [0, 1), seeded from the clock at its first draw,
// never marked nor put back. The game's draws belong to the game alone: a
// song chosen between a failed click and its retry moves none of them.
#include <functional>

namespace corvana {

double RndVista();
// Tests can script those draws (nullptr: the generator again).
void ImpostaSorgenteVista(std::function<double()> sorgente);

}  // namespace corvana
