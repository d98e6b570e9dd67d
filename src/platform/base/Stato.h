#pragma once
// One reset for all process-wide state of the game's logic and frame. Each
// holder of state (a context, a cache, a function-local static, a variable
// of a file) registers its reset beside it with an AzzeraStato object, and
// ResetStato() runs them all, leaving that state as the process started
// with it (tests use it between cases; a new state joins by registering).
// The wiring of hooks and ports is not state: CollegaLogicaGioco() sets it.
namespace corvana {

class AzzeraStato {
public:
    explicit AzzeraStato(void (*azzera)());
};

void ResetStato();

}  // namespace corvana
