#pragma once
// The pieces both European cup screens and the draw screens are made of:
// labels and pictures placed in twips, a club's flag and logo, and the
// coloured markers of a group table's places.
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace corvana {

class Immagine;

// A transparent label at (l, t) of width w (twips), light text on the dark screens.
QLabel* TestoCoppa(QWidget* padre, int l, int t, int w, bool grassetto = false, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter);
// A picture place at `r` (twips), the picture scaled into it, empty at first.
Immagine* FiguraCoppa(QWidget* padre, const QRect& r);
// A club's small flag ("" empties the place).
void MostraBandiera(Immagine* figura, const QString& stato);
// A club's logo from Graphics/Loghi, or its Small folder ("" empties the place).
void MostraLogo(Immagine* figura, const QString& logo, bool piccolo);
// The marker of a table's place: "verde" goes through, "gialla" may, "rossa" is out.
void MostraMarcatore(Immagine* figura, const char* colore);
// A panel of the screen's view area (hidden until its view is chosen).
QWidget* PannelloCoppa(QWidget* padre, const QRect& r);

}  // namespace corvana
