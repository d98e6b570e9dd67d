#pragma once
// A screen's parameters read by name: the screens and the autopilot's
// handlers read them with Parametro(), and a screen that takes parameters
// names them, so that a misspelt key (which would read as 0) is a fault,
// reported on stderr and in the game's message box: one given to the screen
// that it does not name, and one it reads while it opens that it does not
// name.
#include "core/Porte.h"

#include <QHash>
#include <QStringList>
#include <optional>

namespace corvana {

// The parameter `chiave` of a screen's parameters; a key the parameters do
// not hold reads as `predefinito`, a value that is not a `T` (a text where a
// number is expected) is a fault (reported, and read as `predefinito`).
template <class T>
T Parametro(const ParametriSchermo& p, const char* chiave, T predefinito = T{});
void ParametroErrato(const ParametriSchermo& p, const char* chiave);

// Reports every parameter of `p` that the screen `nome` does not name in `chiavi`.
void ControllaParametri(const QString& nome, const QStringList& chiavi, const ParametriSchermo& p);

// The screen `nome` opening with `p` (its factory, or the autopilot's
// handler, runs): the keys it names in `registro` (none when it names none)
// are checked against `p` (ControllaParametri), and reading another key from
// `p` meanwhile is reported as a key the screen does not have. The object
// lives on the stack of the opening, and takes its mark away as it goes.
class SchermoInApertura {
public:
    SchermoInApertura(const QString& nome, const QHash<QString, QStringList>& registro, const ParametriSchermo& p);
    ~SchermoInApertura();
    SchermoInApertura(const SchermoInApertura&) = delete;
    SchermoInApertura& operator=(const SchermoInApertura&) = delete;
    // Reports `chiave` read from `p` when a screen opening with `p` does not name it.
    static void Letta(const ParametriSchermo& p, const char* chiave);
    // The screen opening with `p` (the innermost), or null.
    static const SchermoInApertura* di(const ParametriSchermo& p);
    const QString& nome() const { return nome_; }

private:
    QString nome_;
    std::optional<QStringList> chiavi_;
    const ParametriSchermo& p_;
    SchermoInApertura* esterno_;  // the screen whose opening opened this one
};

template <class T>
T Parametro(const ParametriSchermo& p, const char* chiave, T predefinito) {
    SchermoInApertura::Letta(p, chiave);
    const auto it = p.constFind(QLatin1String(chiave));
    if (it == p.constEnd()) return predefinito;
    QVariant v = *it;
    if (!v.convert(QMetaType::fromType<T>())) {
        ParametroErrato(p, chiave);
        return predefinito;
    }
    return v.value<T>();
}

}  // namespace corvana
