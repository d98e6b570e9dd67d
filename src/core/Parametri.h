#pragma once
// A screen's parameters read by name: the screens and the autopilot's
// handlers read them with Parametro(), and a screen that takes parameters
// names them, so that a misspelt key (which would read as 0) is a fault,
// reported on stderr and in the game's message box.
#include "core/Porte.h"

#include <QStringList>

namespace corvana {

// The parameter `chiave` of a screen's parameters; a key the parameters do
// not hold reads as `predefinito`, a value that is not a `T` is a fault
// (reported, and read as `predefinito`).
template <class T>
T Parametro(const ParametriSchermo& p, const char* chiave, T predefinito = T{});
void ParametroErrato(const char* chiave, const QVariant& valore);

// Reports every parameter of `p` that the screen `nome` does not name in `chiavi`.
void ControllaParametri(const QString& nome, const QStringList& chiavi, const ParametriSchermo& p);

template <class T>
T Parametro(const ParametriSchermo& p, const char* chiave, T predefinito) {
    const auto it = p.constFind(QLatin1String(chiave));
    if (it == p.constEnd()) return predefinito;
    if (!it->canConvert<T>()) {
        ParametroErrato(chiave, *it);
        return predefinito;
    }
    return it->value<T>();
}

}  // namespace corvana
