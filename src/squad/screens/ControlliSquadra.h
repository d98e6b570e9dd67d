#pragma once
// Small pieces shared by the squad screens: text labels placed in twips,
// flags, speciality and bar pictures.
#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace corvana {

class Immagine;

// The screens' small type.
QFont CarattereSquadra();
// `f` at the largest pixel size, from its own down to 7, at which every
// two-figure number fits `stanza` (in pixels) with a pixel free all round:
// a shirt's number, whatever font the system gives for the family asked.
QFont CarattereNumeriMaglia(QFont f, const QSize& stanza);
// A label at a twips rectangle, in the screens' small type.
QLabel* Etichetta(QWidget* padre, const QString& nome, int left, int top, int width, int height = 240, const QString& testo = {});
// A picture at a twips rectangle.
Immagine* Figura(QWidget* padre, const QString& nome, int left, int top, int width, int height);
// A bar picture cut (never stretched) to `larghezza` twips.
Immagine* Barra(QWidget* padre, const QString& nome, const QString& figura, int left, int top, int height);
void ImpostaLarghezza(Immagine* barra, int larghezzaTwips);
// A country's flag, or no picture for an empty code.
void ImpostaBandiera(Immagine* f, const QString& codice);
// The icon and text of a speciality letter, or nothing for an empty one.
void ImpostaSpecialita(Immagine* icona, const QString& lettera);
// The morale icon and its tooltip for "+", "-" and anything else.
void ImpostaMorale(Immagine* icona, const QString& tendenza);
// The text colour of a label.
void ColoreTesto(QLabel* l, const QColor& c);

// The screens' colours on their dark backgrounds: ordinary text and the
// highlight of a selected player.
QColor ColoreTestoNormale();
QColor ColoreTestoEvidenza();

}  // namespace corvana
