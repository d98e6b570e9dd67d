#pragma once
// The hooks by which one part of the game reaches a part built above it (the
// day driver reaching the cups, the press or the season end; a transfer
// reaching the season's archive). Every hook is set once by the one wiring
// call, CollegaLogicaGioco() (matchday/CollegaGioco.h), and a test checks
// that none is left unset. A hook reached unset is a fault of the wiring:
// it is reported on stderr and in the game's message box, and the step it
// stands for is skipped (a branch then reports "not mine").
#include <functional>
#include <type_traits>
#include <utility>

namespace corvana {

// Reports the hook `nome` reached unset.
void AggancioMancante(const char* nome);

// Calls the hook `f` (named `nome` for the report) with `a`; unset, reports
// it and gives a default value (false for a branch).
template <class R, class... P, class... A>
R ChiamaAggancio(const char* nome, const std::function<R(P...)>& f, A&&... a) {
    if (f) return f(std::forward<A>(a)...);
    AggancioMancante(nome);
    if constexpr (!std::is_void_v<R>) return R{};
}

// Whether the hook `h` is unset or still holds the wiring's own step
// `proprio`: a later wiring (the screens') may then put its own in place.
template <class S, class F>
bool AggancioPredefinito(const std::function<S>& h, F* proprio) {
    if (!h) return true;
    F* const* f = h.template target<F*>();
    return f && *f == proprio;
}

}  // namespace corvana
