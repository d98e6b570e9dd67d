#pragma once
// Pictures of the fixed families: buttons and their variants, icons, badges,
// backgrounds, bars, brackets, draw-wheel frames, arenas, trophies.
#include "Manifesto.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

namespace corvana::assets {

enum class Stato { Normale, Sopra, Premuto, Spento };

// The look a file name asks for: "_over" hover, "_giu" pressed, else normal.
Stato StatoDaNome(const QString& nome);

QImage NuovaImmagine(QSize s, const QColor& fondo = Qt::transparent);

QImage Pulsante(const Voce& v, Stato stato);
// Where a button writes its caption inside `piastra` (the whole button) and
// the size it starts from (its height's), capped by its row's (key corpo=).
struct StanzaTesto {
    QRectF r;
    double pixel;
    double tetto;  // 0: no cap
};
StanzaTesto StanzaPulsante(const Voce& v, const QRectF& piastra);
// The size a button's caption is written at, beside its pictogram or alone
// (0 without a caption).
double CorpoDidascalia(const Voce& v);
QImage Icona(const Voce& v);
QImage Distintivo(const Voce& v);
QImage Casella(const Voce& v);
QImage Sfondo(const Voce& v);
QImage Stelle(const Voce& v);
QImage Barra(const Voce& v);
QImage Quarti(const Voce& v);
QImage Tabellone(const Voce& v);
QImage Schede(const Voce& v);
QImage Ruota(const Voce& v);
QImage Arena(const Voce& v);
QImage Trofeo(const Voce& v);
QImage Intestazione(const Voce& v);  // standings headers and page headers
QImage Ombra(const Voce& v);         // the soft shadow laid under a logo
// Competition logo (`mini` for the 16 x 16 bottom-bar form).
QImage LogoCompetizione(QSize s, const QString& sigla, const QColor& colore, const QString& titolo);

}  // namespace corvana::assets
