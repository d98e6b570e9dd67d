#pragma once
// The mouse wheel over a list, the same for every list a player moves
// through. A list that scrolls: each notch moves it by as many whole rows as
// the desktop scrolls lines a notch (three unless the player set otherwise),
// over its rows as over its scroll bar and its arrows, whatever steps the
// bar keeps for its arrows and its page. A list's window that shows whole
// rows goes on showing whole rows. A list paged by two arrows, without a
// bar: the wheel over its rows and over its arrows presses them, as many
// times a notch as a scrolled list moves rows when a press moves one row,
// once when a press turns a whole page. A finer wheel (a touchpad) adds its
// fractions of a notch up to a row, or to a press.
#include <QRect>
#include <functional>
#include <initializer_list>

class QAbstractScrollArea;
class QLayout;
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
// (in `schermo`'s coordinates), over the bar and over the arrows `frecce`
// that move the bar.
void RotellaPerRighe(QScrollBar* barra, QWidget* schermo, const QRect& righe, std::initializer_list<QWidget*> frecce = {});

// What one press of a paged list's arrow moves.
enum class Pressione { Riga, Pagina };

// A list on `schermo` paged by the arrows `su` and `giu`: the wheel over the
// rows' place `righe` (in `schermo`'s coordinates; or the place the layout
// `righe` gives them), a table standing there included, and over the
// arrows. `premi(n)` does at once what n presses of the down arrow do (of
// the up arrow for n < 0), the list stopping at its ends (SpostaPagina),
// also where an arrow would take it past its last row.
void RotellaPerFrecce(QWidget* su, QWidget* giu, QWidget* schermo, const QRect& righe, std::function<void(int)> premi,
                      Pressione pressione = Pressione::Riga);
void RotellaPerFrecce(QWidget* su, QWidget* giu, QWidget* schermo, QLayout* righe, std::function<void(int)> premi,
                      Pressione pressione = Pressione::Riga);
// A paged list's first row `primo` moved `righe` rows on (back for a
// negative count), as far as 0 and `ultimo`: whether it moved, for the list
// to show its new page. A list an arrow took past `ultimo` comes back when
// moved back, and goes no further on.
bool SpostaPagina(int& primo, int righe, int ultimo);

// The row, in its units, by which the wheel scrolls the list of `barra`; 0
// for a bar that none of the above set.
int RigaRotella(const QScrollBar* barra);

// Whether the wheel turned over the middle of `w` moves a list set by one of
// the above (`w` one of its rows, its bar, its arrows).
bool SottoRotella(const QWidget* w);

}  // namespace corvana
