#pragma once
// How well a player can tell a text or a mark from what lies behind it:
// relative luminance and the contrast ratio of two colours (1 to 21; body
// text reads from 4.5, a mark or large type from 3), and the colours of a
// caption as drawn on a screen.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>

namespace corvana::test {

inline double LuminanzaRelativa(const QColor& c) {
    auto lin = [](double x) { return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}

inline double Contrasto(const QColor& a, const QColor& b) {
    const double la = LuminanzaRelativa(a), lb = LuminanzaRelativa(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How far apart two colours look: the CIE76 difference of their L*a*b*
// coordinates (D65); about 2 is a just visible difference, past 30 two
// different colours.
inline double DifferenzaColore(const QColor& a, const QColor& b) {
    auto lab = [](const QColor& c) {
        auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        const double r = lin(c.redF()), g = lin(c.greenF()), b = lin(c.blueF());
        const double X = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047, Y = 0.2126 * r + 0.7152 * g + 0.0722 * b,
                     Z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        return std::array<double, 3>{116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
    };
    const auto x = lab(a), y = lab(b);
    return std::hypot(x[0] - y[0], x[1] - y[1], x[2] - y[2]);
}

// The colour most of a picture's opaque pixels show, leaving out the part
// `escluso` (in fractions of the picture's sides).
inline QColor ColoreDominante(const QImage& img, const QRectF& escluso = {}) {
    QHash<QRgb, int> conta;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (escluso.contains(QPointF((x + 0.5) / img.width(), (y + 0.5) / img.height()))) continue;
            if (const QColor c = img.pixelColor(x, y); c.alpha() == 255) ++conta[c.rgb()];
        }
    QRgb meglio = 0;
    int piu = 0;
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        if (it.value() > piu || (it.value() == piu && it.key() < meglio)) piu = it.value(), meglio = it.key();
    return piu ? QColor::fromRgb(meglio) : QColor();
}

// A shirt's colour: the one around its number (the chest panel a light
// shirt carries under a white number left out).
inline QColor ColoreMaglia(const QImage& maglia) { return ColoreDominante(maglia, QRectF(0.28, 0.32, 0.44, 0.46)); }

// A caption as drawn in `r` of a picture of the screen: its background, the
// colour most of the box shows, and its ink, the colour of the box that
// stands out most from that background.
struct ColoriScritta {
    QColor fondo, inchiostro;
    double contrasto() const { return Contrasto(fondo, inchiostro); }
    bool operator==(const ColoriScritta&) const = default;
};

inline ColoriScritta LeggiScritta(const QImage& schermo, const QRect& r) {
    QHash<QRgb, int> conta;
    const QRect dentro = r.intersected(schermo.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) ++conta[schermo.pixel(x, y) | 0xFF000000u];
    ColoriScritta c;
    int piu = -1;
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        if (it.value() > piu) piu = it.value(), c.fondo = QColor::fromRgb(it.key());
    double meglio = 0;
    for (auto it = conta.cbegin(); it != conta.cend(); ++it) {
        const double k = Contrasto(c.fondo, QColor::fromRgb(it.key()));
        if (k > meglio) meglio = k, c.inchiostro = QColor::fromRgb(it.key());
    }
    return c;
}

}  // namespace corvana::test
