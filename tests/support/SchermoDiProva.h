#pragma once
// For the layout checks' own tests: a small screen made with the fault a
// check must find and without it, shown on the offscreen display.
#include "support/AppSchermi.h"

#include <QWidget>
#include <functional>

namespace corvana::test {

// What `controlla` finds on a small screen (400×200) that `crea` makes with
// a layout fault (`difetto` true) or without it, shown and settled.
template <class C>
auto SuSchermoDiProva(const std::function<void(QWidget*, bool)>& crea, bool difetto, C controlla) {
    Applicazione();
    QWidget s;
    s.resize(400, 200);
    crea(&s, difetto);
    s.show();
    Elabora();
    return controlla(&s);
}

}  // namespace corvana::test
