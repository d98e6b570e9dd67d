#pragma once
// What the layout walk finds wrong on each screen it looks at: the layout
// checks of support/Impaginazione.h and, beside them, the sizes the picture
// buttons write their captions at, the lines of the background picture, the
// strength bars, the tooltips, the lists under the mouse wheel and the
// screen's place on the desk; and on two screens what it measures of their
// own, the live match's clock and the flags of the match's summary.
#include "app/screens/impaginazione/Schermi.h"
#include "engine/screens/Gara.h"
#include "frame/screens/Attesa.h"
#include "support/Impaginazione.h"

#include <QStringList>
#include <QWidget>
#include <map>

namespace corvana::impaginazione {

// What is wrong on screen `s` of the desk `desk` read as row `r` says: its
// captions and tables (the cells and headers looked at counted in `tabelle`;
// also against the lines of its background), its title (the bold
// caption its top band shows), the sizes of its buttons' captions, its
// strength bars and lists, what the row asks for, and the screen itself
// past the desk's edges.
QStringList Difetti(QWidget* s, QWidget* desk, const SchermoDaLeggere& r, test::ConteggioTabelle* tabelle);

// The live match `g`'s clock read as the player reads it, at each time of a
// table of the game's (minutes 0 to 10, half-time, the closing minutes and
// the overtimes' clock), the match's own time put back after: its minutes,
// colon and seconds, as drawn, closer than a blank of its font, as the
// letters of one word, and as far apart either side of the colon within two
// pixels, as a scoreboard shows a time. Each reading counted in `misure`.
QStringList OrologioAOgniMinuto(Gara* g, std::map<QString, int>& misure);

// The rows of the match's summary `w`, its player table: every row's flags
// from one left edge, the flags' column's, whether it has two or one, as a
// column's texts stand. The rows counted in `misure` by the flags they draw
// (two, one, none).
QStringList BandiereInColonna(Wait* w, std::map<QString, int>& misure);

}  // namespace corvana::impaginazione
