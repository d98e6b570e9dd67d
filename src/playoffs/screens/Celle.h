#pragma once
// The pieces both bracket screens are made of: labels placed in twips, the
// title with its shadow, and a club cell (logo, name, town).
#include "playoffs/Tabellone.h"

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace corvana {

class Immagine;

// A transparent label at `r` (twips); `punti` is the font size in points.
QLabel* EtichettaTabellone(QWidget* padre, const QRect& r, bool grassetto = false, Qt::Alignment allinea = Qt::AlignLeft | Qt::AlignVCenter,
                           double punti = 8.25, const QString& colore = QStringLiteral("white"));
// A logo place at `r` (twips), the picture drawn as large as it holds it at
// its own shape; with a frame of `cornice` twips around it.
Immagine* LogoTabellone(QWidget* padre, const QRect& r, int cornice = 0);
// The frame of a club's slot at `r` (twips), under the cell placed on it.
QLabel* CasellaTabellone(QWidget* padre, const QRect& r);
// The title (white, bold) and its dark grey shadow 45 twips right and 30 lower.
void TitoloConOmbra(QWidget* padre, const QRect& titolo, QLabel*& verde, QLabel*& ombra);
// Sets the title; the shadow always reads the same.
void ScriviTitolo(QLabel* verde, QLabel* ombra, const QString& testo);
// Fills or empties a club cell (a name longer than its place cut at its
// end, whole in the tooltip); the logo from Graphics/Loghi (or its Small folder).
void MostraClub(const ClubTabellone& c, Immagine* logo, QLabel* nome, QLabel* citta, bool piccolo = false);

}  // namespace corvana
