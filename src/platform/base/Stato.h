#pragma once
// One reset for all process-wide state of the game's logic and frame. Each
// holder of state (a context, a cache, a function-local static, a variable
// of a file) registers its reset beside it with an AzzeraStato object, and
// ResetStato() runs them all, leaving that state as the process started
// with it (tests use it between cases; a new state joins by registering).
// A holder that needs no reset says why beside it.
// The wiring of hooks and ports is not state: CollegaLogicaGioco() sets it.
// The autopilot's screen handlers and the screens' registry are: tests
// install their own, so the reset drops them all, and the wiring that
// follows sets the game's again.
//
// With its reset a holder registers a way to change it as the game would
// (`sporca`) and its parts (`parti`): every part of its state (each field of
// its structs, each variable of its file), by name, with whether it is as a
// new process has it, compared with a freshly made one (ConfrontaParti). A
// test changes every registered holder and checks that its probe changed
// every part, runs the one reset and asks every part again: a reset that
// misses a holder, or puts back only some of its parts, fails it.
#include <concepts>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace corvana {

// One part of a holder's state: its name, and whether it is as a new process
// has it.
struct ParteStato {
    const char* nome;
    bool nuova;
};
using PartiStato = std::vector<ParteStato>;

class AzzeraStato {
public:
    AzzeraStato(const char* nome, void (*azzera)(), void (*sporca)(), PartiStato (*parti)());
};

// A registered holder, by the name it registered with.
struct StatoRegistrato {
    const char* nome;
    void (*azzera)();
    void (*sporca)();
    PartiStato (*parti)();
};
const std::vector<StatoRegistrato>& StatiRegistrati();

void ResetStato();

namespace stato {

// Whether values of T compare whole with ==: T has it, and so do the values
// a container of them holds.
template <class T>
constexpr bool Confrontabile() {
    if constexpr (!std::equality_comparable<T>) {
        return false;
    } else if constexpr (requires { typename T::mapped_type; }) {
        return Confrontabile<typename T::key_type>() && Confrontabile<typename T::mapped_type>();
    } else if constexpr (requires { typename T::value_type; }) {
        return std::is_same_v<typename T::value_type, T> || Confrontabile<typename T::value_type>();
    } else {
        return true;
    }
}

// Whether `ora` is as `nuovo`, a part of a freshly made state: by ==; a
// value without it (a function, a pointer of its own, a list of such) only
// when both are empty, so that it is never taken for new when it is not.
template <class T>
bool Stesso(const T& ora, const T& nuovo) {
    if constexpr (Confrontabile<T>()) {
        return ora == nuovo;
    } else if constexpr (requires { ora.empty(); }) {
        return ora.empty() && nuovo.empty();
    } else if constexpr (requires { static_cast<bool>(ora); }) {
        return !static_cast<bool>(ora) && !static_cast<bool>(nuovo);
    } else {
        static_assert(sizeof(T) == 0, "a part of a state that can be neither compared nor told empty: give its type an operator==");
    }
}

template <class... A, class... B, std::size_t... I>
PartiStato Parti(const char* const* nomi, const std::tuple<A...>& ora, const std::tuple<B...>& nuovo, std::index_sequence<I...>) {
    return {ParteStato{nomi[I], Stesso<std::remove_cvref_t<A>>(std::get<I>(ora), std::get<I>(nuovo))}...};
}

}  // namespace stato

// The parts named `nomi` of a state: each value of `ora` against the same
// value of `nuovo`, the same parts of a freshly made state (std::tie of the
// variables, or of every field of a struct bound whole: a field added to it
// then breaks the build until it is named). One name for each value.
template <std::size_t N, class... A, class... B>
PartiStato ConfrontaParti(const char* const (&nomi)[N], const std::tuple<A...>& ora, const std::tuple<B...>& nuovo) {
    static_assert(N == sizeof...(A), "one name for each part of the state");
    static_assert((std::is_same_v<std::remove_cvref_t<A>, std::remove_cvref_t<B>> && ...), "the same parts, now and new");
    return stato::Parti(nomi, ora, nuovo, std::index_sequence_for<A...>{});
}

}  // namespace corvana
