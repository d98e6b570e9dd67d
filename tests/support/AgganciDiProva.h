#pragma once
// The game's hooks in tests. Every test binary runs under a watch
// (support/ambiente/VigilanzaAgganci.cpp): a hook of the game reached unset,
// a screen opened with a parameter it does not name, or a draw of the game's
// generator where the game only shows (platform/base/CasualeVista.h), fails
// the test that did it, so a test that forgets to wire the logic (CollegaLogicaGioco())
// cannot pass while it plays without play-offs, cups or archives. A test
// that causes such an internal error on purpose says so with
// ErroriInterniAttesi; a test that puts its own step in a hook gives the
// wired one back with AggancioSostituito (a hook of a table, for a scope) or
// RicollegaLogica (when it is done).
#include "frame/Ricostruzione.h"
#include "matchday/AgganciGiornata.h"
#include "matchday/CollegaGioco.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace corvana::test {

// Within its scope, an internal error (a hook reached unset, a screen's
// parameter it does not name, in a screen test an error out of a handler
// that no screen caught, or one that passed a handler's edge into Qt's
// frames: support/AppSchermi.h) is what the test expects: it
// is reported as the game reports it, and the test does not fail for it.
class ErroriInterniAttesi {
public:
    ErroriInterniAttesi() { ++attesi(); }
    ~ErroriInterniAttesi() { --attesi(); }
    ErroriInterniAttesi(const ErroriInterniAttesi&) = delete;
    ErroriInterniAttesi& operator=(const ErroriInterniAttesi&) = delete;
    static bool attivi() { return attesi() > 0; }

private:
    static int& attesi() {
        static int n = 0;
        return n;
    }
};

// Puts the test's own step in the hook `aggancio` for its scope, and gives
// back the one it found (the wiring's) afterwards.
template <class Firma>
class AggancioSostituito {
public:
    AggancioSostituito(std::function<Firma>& aggancio, std::type_identity_t<std::function<Firma>> prova)
        : aggancio_(aggancio), trovato_(std::exchange(aggancio, std::move(prova))) {}
    ~AggancioSostituito() { aggancio_ = std::move(trovato_); }
    AggancioSostituito(const AggancioSostituito&) = delete;
    AggancioSostituito& operator=(const AggancioSostituito&) = delete;

private:
    std::function<Firma>& aggancio_;
    std::function<Firma> trovato_;
};

// Drops every step a test put in the hook tables or through a hook's setter
// and gives the wiring's back (CollegaLogicaGioco()).
inline void RicollegaLogica() {
    agganciGiornata() = AgganciGiornata{};
    agganciFrame() = AgganciFrame{};
    CollegaLogicaGioco();
}

}  // namespace corvana::test
