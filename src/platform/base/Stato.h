#pragma once
// One reset for all process-wide state of the game's logic and frame. Each
// holder of state (a context, a cache, a function-local static, a variable
// of a file) registers its reset beside it with an AzzeraStato object, and
// ResetStato() runs them all, leaving that state as the process started
// with it (tests use it between cases; a new state joins by registering).
// A holder that needs no reset says why beside it.
// The wiring of hooks and ports is not state: CollegaLogicaGioco() sets it.
//
// With its reset a holder registers a way to change it as the game would
// (`sporca`) and to tell whether it is as the process started (`nuovo`): a
// test changes every registered holder, runs the one reset and asks each,
// so a reset that misses its holder fails it.
#include <vector>

namespace corvana {

class AzzeraStato {
public:
    AzzeraStato(const char* nome, void (*azzera)(), void (*sporca)(), bool (*nuovo)());
};

// A registered holder, by the name it registered with.
struct StatoRegistrato {
    const char* nome;
    void (*azzera)();
    void (*sporca)();
    bool (*nuovo)();
};
const std::vector<StatoRegistrato>& StatiRegistrati();

void ResetStato();

}  // namespace corvana
