#pragma once
// Draws beside the game's one generator (Casuale.h): what is only shown or
// heard (the music's next song, the live action's replay, the minute beside a
// score on the radio page) draws from a generator of its own in [0, 1),
// seeded from the clock at its first draw, never marked nor put back. The
// game's draws belong to the game alone: a song chosen between a failed click
// and its retry, or a page looked at during the live match, moves none of them.
#include <functional>

namespace corvana {

double RndVista();
// A whole number in [0, n) from those draws (0 when n <= 0), as Casuale(n)
// is from the game's.
int CasualeVista(int n);
// Tests can script those draws (nullptr: the generator again).
void ImpostaSorgenteVista(std::function<double()> sorgente);

// Within its scope the game only shows (every screen the registry makes,
// while it is made and first shown; the live match waiting for the player):
// the game's generator is not for it. A draw from
// Rnd() meanwhile is a fault of the code that made it, told on the log's
// category "corvana.casuale" with `cosa`, what was being shown (every test
// fails on it), and served by the generator of what is shown, so that the
// game's draws stay as they were: the player loses nothing. The draws
// outside any guard read the generator as fast as before. Guards nest; the
// innermost is named.
class SoloVista {
public:
    explicit SoloVista(const char* cosa);
    ~SoloVista();
    SoloVista(const SoloVista&) = delete;
    SoloVista& operator=(const SoloVista&) = delete;

private:
    const char* fuori_;  // the guard it stands in, if any
    bool lavoroFuori_;   // whether that was the game's own work
};

// Within its scope, inside a SoloVista, the game's own work goes on (a step
// of the live match's engine, a button's action through its runner): its
// draws are the game's again.
class LavoroDelGioco {
public:
    LavoroDelGioco();
    ~LavoroDelGioco();
    LavoroDelGioco(const LavoroDelGioco&) = delete;
    LavoroDelGioco& operator=(const LavoroDelGioco&) = delete;

private:
    const char* fuori_;
    bool lavoroFuori_;
};

// Whether the game's own work is what runs here: the innermost of the
// guards standing is a LavoroDelGioco (a runner's action, a step of the
// engine), not a SoloVista nor none at all.
bool LavoroDelGiocoInCorso();

// What `lavoro` gives, worked out as the game's own work: the draws of a
// screen that draws as it is made (a new career's clubs on offer).
template <class Lavoro>
auto DelGioco(Lavoro&& lavoro) {
    const LavoroDelGioco guardia;
    return lavoro();
}

}  // namespace corvana
