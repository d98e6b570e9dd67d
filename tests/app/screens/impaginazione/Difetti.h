#pragma once
// What the layout walk finds wrong on each screen it looks at: the layout
// checks of support/Impaginazione.h and, beside them, the sizes the picture
// buttons write their captions at, the lines of the background picture, the
// strength bars, the tooltips, the lists under the mouse wheel and the
// screen's place on the desk.
#include "app/screens/impaginazione/Schermi.h"
#include "support/Impaginazione.h"

#include <QStringList>
#include <QWidget>

namespace corvana::impaginazione {

// What is wrong on screen `s` of the desk `desk` read as row `r` says: its
// captions and tables (the cells and headers looked at counted in `tabelle`;
// also against the lines of its background), its title (the bold
// caption its top band shows), the sizes of its buttons' captions, its
// strength bars and lists, what the row asks for, and the screen itself
// past the desk's edges.
QStringList Difetti(QWidget* s, QWidget* desk, const SchermoDaLeggere& r, test::ConteggioTabelle* tabelle);

}  // namespace corvana::impaginazione
