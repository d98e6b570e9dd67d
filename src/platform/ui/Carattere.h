#pragma once
// The weight and colour of a caption, the same on every screen, set as often
// as its row fills again. Qt gives a widget under a style sheet (its own, or
// one of a window around it) no font from the windows it stands in: such a
// caption is drawn in its screen's font the first time, and in the
// application's once the sheet is set again or the caption polished anew
// (after a scroll, a click, a timer). A caption set here is given its
// screen's font whole, in the weight asked for, and its colour through its
// palette, never a style sheet: the same font from the first fill to every
// later one, whatever sheets the windows around it have. A caption on a
// plate drawn by a sheet (a tab) is given its font here first: the sheet may
// then change its weight and colour, never its family or size.
class QColor;
class QFont;
class QWidget;

namespace corvana {

// The font the screen around `w` writes in: the nearest font set on `w`'s
// parents within its window (the screen's own), else the application's.
QFont CarattereSchermo(const QWidget* w);

// `w` in its screen's font (or the font it was given), bold or not.
void Grassetto(QWidget* w, bool grassetto);

// `w`'s text in `colore`; an invalid colour gives it back the colour of the
// windows around it. The caption's palette holds its text's colour alone.
void ColoreTesto(QWidget* w, const QColor& colore);

// Both at once.
void StileTesto(QWidget* w, bool grassetto, const QColor& colore);

}  // namespace corvana
