/*
 * Sorts competition codes into kinds by their first two letters or their last letters, and writes
 * numbers as short decimal text. Only the QString and cmath functions that are called are used,
 * and no state is shared between calls.
 */
#include "aftermath/Comune.h"

#include <cmath>

namespace corvana {

bool CodiceCoppaEuropea(const QString& serie) {
    const QString s = serie.left(2);
    return s == QLatin1String("EU") || s == QLatin1String("UL") || s == QLatin1String("FE");
}

bool CodiceSpareggio(const QString& serie) {
    // "SUP" also ends in "P", so it is excluded by name: "A2P" counts as a play-off round, "SUP"
    // does not.
    if (serie.endsWith(u'P') && serie != QLatin1String("SUP")) return true;
    return serie.endsWith(QLatin1String("O1")) || serie.endsWith(QLatin1String("O2"));
}

bool CodiceStatisticheStagione(const QString& serie) {
    if (serie == QLatin1String("A") || serie == QLatin1String("A2") || serie.startsWith(u'N')) return true;
    const QString s = serie.left(2);
    if (s == QLatin1String("B1") || s == QLatin1String("B2") || s == QLatin1String("C1")) return true;
    return serie.endsWith(u'P') && serie != QLatin1String("SUP");
}

QString TestoCifra(double v) {
    // -0.0 compares equal to 0, so it also takes this branch and prints "0".
    if (v == 0) return QStringLiteral("0");  // no "-0"
    // Whole values below 1e15 go through long long, which keeps the cast in range and avoids an
    // exponent: 82.0 gives "82". Others use 15 significant digits, so 6.5 gives "6.5".
    if (std::floor(v) == v && std::fabs(v) < 1e15) return QString::number(static_cast<long long>(v));
    return QString::number(v, 'g', 15);
}

}  // namespace corvana
