#pragma once
// The edge of every handler of the game's, by construction. A handler Qt
// calls runs behind its edge (AlBordo, Modale.h), so that what it lets out
// never unwinds through Qt's frames, and nowhere else: the game connects a
// handler only through Collega (a signal, a timer's timeout, a queued call)
// or Rinvia (a call from the event loop, at once or after a time), never
// through what connects a handler inside Qt (a menu's action or a shortcut
// given its handler, a future's continuation, a slot named by its text), and
// a class of the game's that handles its own events, or a dialog whose
// answer (accept, reject, done) does anything, is built on ConBordo, whose
// event() and eventFilter() run them behind the edge. A test that reads the
// sources (Bordi.*) holds it, tried on sources built to take the edge; an
// override without the word override does not compile, so that it reads
// every one.
#include "platform/ui/Modale.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace corvana {

namespace bordo {
// Whether `gestore` takes the first arguments of the tuple's, up to its size
// (on `ricevente`, for a member function), as Qt calls a slot with fewer
// arguments than its signal gives.
template <class Ricevente, class Gestore, class Tupla, std::size_t... I>
constexpr bool Prende(std::index_sequence<I...>) {
    if constexpr (std::is_member_function_pointer_v<Gestore>)
        return std::is_invocable_v<const Gestore&, Ricevente*, std::tuple_element_t<I, Tupla>...>;
    else return std::is_invocable_v<const Gestore&, std::tuple_element_t<I, Tupla>...>;
}

template <class Ricevente, class Gestore, class Tupla, std::size_t... I>
void ChiamaCon(Ricevente* ricevente, const Gestore& gestore, const Tupla& argomenti, std::index_sequence<I...>) {
    if constexpr (std::is_member_function_pointer_v<Gestore>) std::invoke(gestore, ricevente, std::get<I>(argomenti)...);
    else std::invoke(gestore, std::get<I>(argomenti)...);
}

// Calls `gestore` with as many of the signal's arguments as it takes, the first ones.
template <std::size_t N, class Ricevente, class Gestore, class Tupla>
void Chiama(Ricevente* ricevente, const Gestore& gestore, const Tupla& argomenti) {
    if constexpr (Prende<Ricevente, Gestore, Tupla>(std::make_index_sequence<N>{}))
        ChiamaCon(ricevente, gestore, argomenti, std::make_index_sequence<N>{});
    else if constexpr (N > 0) Chiama<N - 1>(ricevente, gestore, argomenti);
    else static_assert(N > 0, "the handler takes no part of what the signal gives");
}
}  // namespace bordo

// Connects `segnale` of `emittente` to `gestore` (a function, or a member
// function of `ricevente`), run behind its edge: what it lets out is told
// under the title of `ricevente`'s window, or fails the action waiting (see
// AlBordo). The connection lives as long as both objects, as Qt's does;
// `tipo` queues the call when asked.
template <class Emittente, class Segnale, class Ricevente, class Gestore>
QMetaObject::Connection Collega(Emittente* emittente, Segnale segnale, Ricevente* ricevente, Gestore gestore,
                                Qt::ConnectionType tipo = Qt::AutoConnection) {
    return QObject::connect(
        emittente, segnale, ricevente,
        [ricevente, gestore = std::move(gestore)](const auto&... argomenti) {
            const auto tutti = std::forward_as_tuple(argomenti...);
            AlBordo(ricevente, [&] { bordo::Chiama<sizeof...(argomenti)>(ricevente, gestore, tutti); });
        },
        tipo);
}

template <class Emittente, class Segnale, class Ricevente, class Gestore>
QMetaObject::Connection Collega(const QPointer<Emittente>& emittente, Segnale segnale, Ricevente* ricevente, Gestore gestore,
                                Qt::ConnectionType tipo = Qt::AutoConnection) {
    return Collega(emittente.data(), segnale, ricevente, std::move(gestore), tipo);
}

// Runs `gestore` (a function, or a member function of `ricevente`) from the
// event loop after `ms` milliseconds (0: as soon as the loop turns), behind
// its edge as Collega runs it; not at all once `ricevente` is gone.
template <class Ricevente, class Gestore>
void Rinvia(int ms, Ricevente* ricevente, Gestore gestore) {
    QTimer::singleShot(ms, ricevente, [ricevente, gestore = std::move(gestore)] {
        AlBordo(ricevente, [&] { bordo::Chiama<0>(ricevente, gestore, std::tuple<>()); });
    });
}

// A widget or object of the game's that handles its own events: every one
// of them (a mouse press, a key, the wheel, a timer, a close, a context menu,
// a paint, the events a filter of its sees) runs behind its edge, whatever
// handler of the base class `Base` it overrides, but a scroll area's
// handlers of what its viewport sees (a press, the wheel, a paint): Qt hands
// those to the area through a filter of its own, past event(), so the check
// of the sources refuses them on a scroll area, and a filter of the
// viewport's built on ConBordo takes them instead. A class built on it
// overrides evento() where it would override event(), and filtra() where
// it would override eventFilter().
template <class Base>
class ConBordo : public Base {
public:
    using Base::Base;

protected:
    bool event(QEvent* e) final {
        // a handler that failed took the event as its own: it goes no further
        bool fatto = true;
        AlBordo(this, [&] { fatto = evento(e); });
        return fatto;
    }
    bool eventFilter(QObject* osservato, QEvent* e) final {
        bool fatto = true;
        AlBordo(this, [&] { fatto = filtra(osservato, e); });
        return fatto;
    }
    virtual bool evento(QEvent* e) { return Base::event(e); }
    virtual bool filtra(QObject* osservato, QEvent* e) { return Base::eventFilter(osservato, e); }
};

}  // namespace corvana
