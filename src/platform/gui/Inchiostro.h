#pragma once
// The ink a text or a sign is drawn in on a coloured ground: of a light and
// a dark ink, the one that stands out more from it by WCAG 2's contrast
// ratio of relative luminances. The one measure of light and dark of the
// game and of the tools that draw its pictures: the squad's court writes a
// shirt's number with it, the pictures' generator the caption of a coloured
// button, a badge's and a logo's letters, and a shirt's trim and edge. Qt
// compares no colours by luminance. Qt Gui alone, so that the pictures'
// generator uses it without the widgets.
#include <QColor>

namespace corvana {

// WCAG 2's relative luminance of `c`: its sRGB channels made linear and
// weighed as the eye weighs them; 0 for black, 1 for white.
double Luminanza(const QColor& c);

// WCAG 2's contrast ratio of two colours, from 1 (one luminance) to 21
// (black and white): body text reads from 4.5, a sign or large type from 3.
double RapportoDiContrasto(const QColor& a, const QColor& b);

// Of the light ink `chiaro` and the dark ink `scuro`, the one that stands
// out more from `fondo`, the light one when both stand out as much. Of white
// and black, the one chosen is never under 4.58:1 (body text asks 4.5:1).
QColor InchiostroLeggibile(const QColor& fondo, const QColor& chiaro = Qt::white, const QColor& scuro = Qt::black);

}  // namespace corvana
