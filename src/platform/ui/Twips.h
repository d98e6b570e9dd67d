#pragma once
// Screen positions are designed in twips: 15 twips = 1 pixel at 96 dpi.
#include <QRect>
#include <cmath>

namespace corvana {
constexpr int Tw(int twips) { return static_cast<int>(twips / 15.0 + (twips >= 0 ? 0.5 : -0.5)); }
inline QRect TwRect(int left, int top, int width, int height) { return QRect(Tw(left), Tw(top), Tw(width), Tw(height)); }
}  // namespace corvana
