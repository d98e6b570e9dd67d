/*
 * Turns numbers into the text that settings rows store, and inserts one settings row with each
 * column first converted to text.
 */
#include "core/Impostazioni.h"
#include "core/Contesto.h"

#include <cmath>

namespace corvana {

QString TestoNumero(double valore) {
    if (!std::isfinite(valore)) return QStringLiteral("0");
    // Whole values below 1e15 in size print as integers (800.0 gives "800"); others get ten fixed
    // decimals, then lose trailing zeros and a bare point (712.5 gives "712.5000000000", then
    // "712.5").
    if (valore == std::trunc(valore) && std::abs(valore) < 1e15) return QString::number(static_cast<long long>(valore));
    QString t = QString::number(valore, 'f', 10);
    while (t.endsWith(u'0')) t.chop(1);
    if (t.endsWith(u'.')) t.chop(1);
    return t;
}

namespace {
// An Empty value is stored as null, a text is kept as it is, and anything else is written as a
// number through TestoNumero.
Valore testo(const Valore& v) {
    if (v.vuoto()) return Valore::null();
    if (v.tipo() == Valore::Tipo::Testo) return v;
    return Valore(TestoNumero(v.toDouble()));
}
}  // namespace

void AggiungiImpostazione(const QString& chiave, const Valore& valore, const Valore& formula, const Valore& descr) {
    DbSav().exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula, Descr) VALUES (?, ?, ?, ?)").arg(TabImpostazioni()),
                 {chiave, testo(valore), testo(formula), testo(descr)});
}

}  // namespace corvana
