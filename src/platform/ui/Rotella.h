#pragma once
// The mouse wheel over a list that scrolls: each notch moves the list by as
// many whole rows as the desktop scrolls lines a notch (three unless the
// player set otherwise), over its rows as over its scroll bar, whatever steps
// the bar keeps for its arrows and its page. A list's window that shows whole
// rows goes on showing whole rows. A finer wheel (a touchpad) adds its
// fractions of a notch up to a row.
#include <QRect>

class QAbstractScrollArea;
class QScrollBar;
class QWidget;

namespace corvana {

// How many rows one notch of the wheel scrolls a list.
int RighePerScatto();

// A list in a scroll area (rows of controls in a QScrollArea, a table): the
// wheel over its rows and over its vertical bar. `riga` is one row in the
// bar's units: its height in pixels for rows of controls, 1 for a table that
// scrolls by items.
void RotellaPerRighe(QAbstractScrollArea* lista, int riga);

// A list of controls laid straight on `schermo`, whose bar `barra` tells the
// first row shown (one unit a row): the wheel over the rows' place `righe`
// (in `schermo`'s coordinates) and over the bar.
void RotellaPerRighe(QScrollBar* barra, QWidget* schermo, const QRect& righe);

// The row, in its units, by which the wheel scrolls the list of `barra`; 0
// for a bar that none of the above set.
int RigaRotella(const QScrollBar* barra);

}  // namespace corvana
