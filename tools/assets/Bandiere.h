#pragma once
// Simplified national flags, drawn from readable layer lists
// (data/assets/bandiere.txt). One line a nation:
//   ITA  vert #009246 #FFFFFF #CE2B37
// Layers are separated by ';'. Coordinates are fractions of the flag.
//   oriz c1 c2 ...            equal horizontal bands, top to bottom
//   vert c1 c2 ...            equal vertical bands, left to right
//   fasce c1:w1 c2:w2 ...     horizontal bands with relative heights
//   nordica fondo croce [interna]   Nordic cross
//   croce colore [spessore]   centred cross
//   strisce n c1 c2           n alternating stripes
//   rett colore x y w h       rectangle
//   disco colore cx cy r      disc (r as a fraction of the height)
//   stella colore cx cy r     five-pointed star
//   mezzaluna colore cx cy r  crescent opening to the right
//   poligono colore x1 y1 x2 y2 ...  filled polygon
//   triangolo colore w        triangle from the hoist, w its depth
//   diagonale colore spessore [inversa]  band from corner to corner
//   unione                    the British union design over the whole flag
#include <QHash>
#include <QImage>
#include <QString>

namespace corvana::assets {

class Bandiere {
public:
    bool carica(const QString& percorso, QString& errore);
    bool carica(const QByteArray& testo, QString& errore);
    bool conosce(const QString& codice) const { return definizioni_.contains(codice.toUpper()); }
    QStringList codici() const { return definizioni_.keys(); }
    // The flag at `s`; an unknown code gives a plain grey flag with the code.
    QImage disegna(const QString& codice, QSize s) const;
    // The flag with a frame and shade, square (the big 48 x 48 icon).
    QImage disegnaIcona(const QString& codice, int lato) const;
    // Paints the flag into a rect of an existing painter.
    void dipingi(QPainter& p, const QString& codice, const QRectF& r) const;
    // The dominant colours (first two of the first layer), for emblems and kits.
    QList<QColor> colori(const QString& codice) const;

private:
    QHash<QString, QString> definizioni_;
};

}  // namespace corvana::assets
