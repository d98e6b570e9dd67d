/*
 * Chooses the more readable of two inks for a coloured ground by comparing each ink's WCAG 2
 * contrast ratio against that ground.
 */
#include "platform/gui/Inchiostro.h"

#include <algorithm>
#include <cmath>

namespace corvana {

double Luminanza(const QColor& c) {
    const auto lineare = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}

double RapportoDiContrasto(const QColor& a, const QColor& b) {
    const double la = Luminanza(a), lb = Luminanza(b);
    // The lighter luminance always goes on top, so the ratio is at least 1: white on black gives
    // (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor InchiostroLeggibile(const QColor& fondo, const QColor& chiaro, const QColor& scuro) {
    return RapportoDiContrasto(fondo, chiaro) >= RapportoDiContrasto(fondo, scuro) ? chiaro : scuro;
}

}  // namespace corvana
