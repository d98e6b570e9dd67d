/*
 * Draws named flat pictograms on a QPainter. Each pictogram is a lambda in a static
 * name-to-drawing table. It draws in a fixed 100 x 100 coordinate box and uses small helpers for
 * round-capped pens, filled polygons, arrows, stars, figures, a cup and a sheet. DisegnaSimbolo
 * looks the name up in lower case, maps the box onto the largest square centred in the target
 * rectangle and runs the drawing inside a save/restore pair. NomiSimboli lists the table's keys.
 * Some drawings also use Pallone, Mescola, Carattere and the tavolozza colours from the style
 * module.
 */
#include "Simboli.h"
#include "Stile.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>
#include <map>

namespace corvana::assets {
namespace {

// Every pictogram is drawn in a 100 x 100 box.
using Disegno = std::function<void(QPainter&, const QColor&)>;

// Round caps and joins give rounded stroke ends and corners. The default width of 9 is in box
// units, so it grows and shrinks with the scale that DisegnaSimbolo applies.
QPen Tratto(const QColor& c, double w = 9) {
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Fills the polygon with no outline and leaves the painter with the pen off and the brush set to
// c. Several drawings rely on that state for the plain drawRect calls that follow.
void Poligono(QPainter& p, const QColor& c, std::initializer_list<QPointF> punti) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF(QList<QPointF>(punti)));
}

// Builds an arrow pointing right around the box centre, with a shaft from x -38 to 6 and a head
// reaching x 40, then rotates it. With y growing downward, Qt's positive rotation turns clockwise
// on screen, so 90 points down and -90 points up.
void Freccia(QPainter& p, const QColor& c, double angolo) {
    p.save();
    p.translate(50, 50);
    p.rotate(angolo);
    Poligono(p, c, {{-38, -12}, {6, -12}, {6, -32}, {40, 0}, {6, 32}, {6, 12}, {-38, 12}});
    p.restore();
}

// The ten vertices alternate between the outer radius and 0.42 of it, 36 degrees apart, starting
// straight up. For example, i = 0 gives (centro.x, centro.y - raggio) and i = 1 gives an inner
// point at -54 degrees.
void Stella(QPainter& p, const QColor& c, QPointF centro, double raggio) {
    QPolygonF s;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2 == 0) ? raggio : raggio * 0.42;
        s << QPointF(centro.x() + rr * std::cos(a), centro.y() + rr * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(s);
}

// scala only widens the head radius and the shoulders. The head centre at y 34 and the shoulder
// base at y 88 stay fixed, so figures of different scale still line up.
void Persona(QPainter& p, const QColor& c, double x, double scala) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(x, 34), 13 * scala, 13 * scala);
    QPainterPath busto;
    busto.moveTo(x - 26 * scala, 88);
    // Both control points sit at y 58, so the curve rises from the two bottom corners into a
    // rounded dome that closeSubpath seals along y 88.
    busto.cubicTo(x - 26 * scala, 58, x + 26 * scala, 58, x + 26 * scala, 88);
    busto.closeSubpath();
    p.drawPath(busto);
}

// The bowl path tapers to a point at y 58, where the stem starts. The pen is switched off for the
// filled parts and on for the handles, which are outlines only.
void Coppa(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath tazza;
    tazza.moveTo(26, 12);
    tazza.lineTo(74, 12);
    tazza.cubicTo(74, 48, 62, 58, 50, 58);
    tazza.cubicTo(38, 58, 26, 48, 26, 12);
    p.drawPath(tazza);
    p.setBrush(Qt::NoBrush);
    p.setPen(Tratto(c, 6));
    // Arc angles are in sixteenths of a degree, counterclockwise from 3 o'clock. The left handle
    // spans 90 to 270 degrees and the right one -90 to 90, so both bulge outward from the bowl.
    p.drawArc(QRectF(12, 16, 22, 24), 90 * 16, 180 * 16);
    p.drawArc(QRectF(66, 16, 22, 24), -90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRect(QRectF(45, 56, 10, 18));
    p.drawRoundedRect(QRectF(30, 74, 40, 14), 3, 3);
}

// The outline cuts the top-right corner with a diagonal from (62, 8) to (78, 24). It is shared by
// documento and firma, with four text lines inside.
void Foglio(QPainter& p, const QColor& c) {
    p.setPen(Tratto(c, 6));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({{22, 8}, {62, 8}, {78, 24}, {78, 92}, {22, 92}}));
    for (int y : {38, 52, 66, 80}) p.drawLine(QPointF(32, y), QPointF(68, y));
}

// The table is built once on the first call as a function-local static and is only read
// afterwards. Keys must be lower case, because DisegnaSimbolo lower-cases the name before the
// lookup; a key containing capitals could never be matched.
const std::map<QString, Disegno>& Catalogo() {
    static const std::map<QString, Disegno> c = {
        {"freccia-destra", [](QPainter& p, const QColor& k) { Freccia(p, k, 0); }},
        {"freccia-sinistra", [](QPainter& p, const QColor& k) { Freccia(p, k, 180); }},
        {"freccia-su", [](QPainter& p, const QColor& k) { Freccia(p, k, -90); }},
        {"freccia-giu", [](QPainter& p, const QColor& k) { Freccia(p, k, 90); }},
        {"indietro", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 11));
             p.setBrush(Qt::NoBrush);
             QPainterPath a;
             // The path runs right from (30, 40), curves round to (62, 80) and returns left to
             // (40, 80). The triangle drawn afterwards sits at its start and points left.
             a.moveTo(30, 40);
             a.lineTo(62, 40);
             a.cubicTo(84, 40, 84, 80, 62, 80);
             a.lineTo(40, 80);
             p.drawPath(a);
             Poligono(p, k, {{10, 40}, {36, 18}, {36, 62}});
         }},
        {"continua", [](QPainter& p, const QColor& k) { Poligono(p, k, {{28, 14}, {80, 50}, {28, 86}}); }},
        {"continua-fine", [](QPainter& p, const QColor& k) {
             Poligono(p, k, {{12, 18}, {48, 50}, {12, 82}});
             Poligono(p, k, {{46, 18}, {82, 50}, {46, 82}});
             // This drawRect uses the brush and the pen-off state that Poligono left, so the bar
             // is filled in k.
             p.drawRect(QRectF(82, 18, 8, 64));
         }},
        {"menu", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             // The three bars are 24 units apart.
             for (int y : {20, 44, 68}) p.drawRoundedRect(QRectF(14, y, 72, 12), 5, 5);
         }},
        {"spunta", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 14));
             // The wide round pen makes the two segments meet in a rounded corner at (40, 76).
             p.drawPolyline(QPolygonF({{16, 52}, {40, 76}, {86, 24}}));
         }},
        {"croce", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 14));
             p.drawLine(QPointF(22, 22), QPointF(78, 78));
             p.drawLine(QPointF(78, 22), QPointF(22, 78));
         }},
        {"piu", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 16));
             p.drawLine(QPointF(50, 18), QPointF(50, 82));
             p.drawLine(QPointF(18, 50), QPointF(82, 50));
         }},
        {"meno", [](QPainter& p, const QColor& k) { p.setPen(Tratto(k, 16)); p.drawLine(QPointF(18, 50), QPointF(82, 50)); }},
        {"uguale", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 13));
             p.drawLine(QPointF(20, 36), QPointF(80, 36));
             p.drawLine(QPointF(20, 64), QPointF(80, 64));
         }},
        {"pallone", [](QPainter& p, const QColor& k) { Pallone(p, QRectF(8, 8, 84, 84), k); }},
        {"stella", [](QPainter& p, const QColor& k) { Stella(p, k, {50, 54}, 46); }},
        {"coppa", [](QPainter& p, const QColor& k) { Coppa(p, k); }},
        {"persona", [](QPainter& p, const QColor& k) { Persona(p, k, 50, 1.25); }},
        {"squadra", [](QPainter& p, const QColor& k) {
             // Qt::transparent is black at zero alpha, so a 0.35 blend moves every channel, alpha
             // included, 35 percent toward zero. For example, alpha 1 becomes 0.65. The two side
             // figures therefore come out dimmer, and the larger centre figure is drawn last, over
             // them.
             Persona(p, Mescola(k, Qt::transparent, 0.35), 30, 0.85);
             Persona(p, Mescola(k, Qt::transparent, 0.35), 70, 0.85);
             Persona(p, k, 50, 1.05);
         }},
        {"calendario", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 6));
             p.setBrush(Qt::NoBrush);
             // The outline is drawn first, then the filled band over its top 18 units.
             p.drawRoundedRect(QRectF(12, 18, 76, 70), 6, 6);
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawRect(QRectF(12, 18, 76, 18));
             // The grid holds three rows of four cells, 17 units apart horizontally and 14
             // vertically, below the band.
             for (int r = 0; r < 3; ++r)
                 for (int col = 0; col < 4; ++col) p.drawRect(QRectF(20 + col * 17, 44 + r * 14, 9, 8));
             p.setPen(Tratto(k, 7));
             p.drawLine(QPointF(30, 8), QPointF(30, 24));
             p.drawLine(QPointF(70, 8), QPointF(70, 24));
         }},
        {"moneta", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 7));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(10, 10, 80, 80));
             // The pen is still Tratto(k), so the euro sign is drawn in k.
             p.setFont(Carattere(52));
             p.drawText(QRectF(10, 10, 80, 80), Qt::AlignCenter, QStringLiteral("€"));
         }},
        {"soldi", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 6));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(8, 26, 84, 48), 5, 5);
             p.drawEllipse(QRectF(37, 37, 26, 26));
             p.drawLine(QPointF(18, 38), QPointF(18, 62));
             p.drawLine(QPointF(82, 38), QPointF(82, 62));
         }},
        {"cassa", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             // Each ellipse is 14 units above the previous one, so they stack upward from y 70.
             // The larger ellipse drawn last overlaps them on the right.
             for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(18, 70 - i * 14, 46, 16));
             p.drawEllipse(QRectF(50, 56, 40, 34));
         }},
        {"valigetta", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 7));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(36, 14, 28, 18), 4, 4);
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawRoundedRect(QRectF(10, 30, 80, 56), 8, 8);
         }},
        {"giornale", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 6));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(10, 16, 80, 68), 5, 5);
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawRect(QRectF(20, 26, 60, 12));
             p.drawRect(QRectF(20, 46, 26, 28));
             p.setPen(Tratto(k, 5));
             for (int y : {48, 60, 72}) p.drawLine(QPointF(54, y), QPointF(80, y));
         }},
        {"busta", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 7));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(10, 22, 80, 56));
             p.drawPolyline(QPolygonF({{10, 22}, {50, 56}, {90, 22}}));
         }},
        {"ambulanza", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawRoundedRect(QRectF(8, 8, 84, 84), 16, 16);
             // The cross is always white, whatever colore is passed.
             p.setBrush(QColor(Qt::white));
             p.drawRect(QRectF(40, 20, 20, 60));
             p.drawRect(QRectF(20, 40, 60, 20));
         }},
        {"cantiere", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 11));
             p.drawLine(QPointF(26, 86), QPointF(66, 38));
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             // The block is rotated -50 degrees about (68, 34), the upper end of the diagonal
             // line, so it lies across that end. restore undoes the rotation.
             p.save();
             p.translate(68, 34);
             p.rotate(-50);
             p.drawRoundedRect(QRectF(-26, -10, 52, 20), 4, 4);
             p.restore();
         }},
        {"tv", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 7));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(10, 26, 80, 56), 8, 8);
             p.drawLine(QPointF(36, 8), QPointF(50, 24));
             p.drawLine(QPointF(64, 8), QPointF(50, 24));
             p.drawLine(QPointF(34, 92), QPointF(66, 92));
         }},
        {"avviso", [](QPainter& p, const QColor& k) {
             Poligono(p, k, {{50, 8}, {94, 88}, {6, 88}});
             // The mark is always drawn in Inchiostro so that it shows on the filled triangle. The
             // round cap turns drawPoint into a dot.
             p.setPen(Tratto(tavolozza::Inchiostro, 10));
             p.drawLine(QPointF(50, 36), QPointF(50, 62));
             p.drawPoint(QPointF(50, 76));
         }},
        {"lucchetto", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 9));
             p.setBrush(Qt::NoBrush);
             // The arc is the upper half of its ellipse, so its ends fall at x 28 and 72 on y 34.
             // The two lines extend those ends down to the body, which starts at y 44.
             p.drawArc(QRectF(28, 10, 44, 48), 0, 180 * 16);
             p.drawLine(QPointF(28, 34), QPointF(28, 46));
             p.drawLine(QPointF(72, 34), QPointF(72, 46));
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawRoundedRect(QRectF(18, 44, 64, 46), 6, 6);
         }},
        {"forbici", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 7));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(10, 60, 24, 24));
             p.drawEllipse(QRectF(66, 60, 24, 24));
             p.drawLine(QPointF(30, 64), QPointF(72, 10));
             p.drawLine(QPointF(70, 64), QPointF(28, 10));
         }},
        {"rinnovo", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 9));
             p.setBrush(Qt::NoBrush);
             // The two 150-degree arcs leave gaps from 0 to 30 and from 180 to 210 degrees. The
             // two triangles sit in those gaps.
             p.drawArc(QRectF(16, 16, 68, 68), 30 * 16, 150 * 16);
             p.drawArc(QRectF(16, 16, 68, 68), 210 * 16, 150 * 16);
             Poligono(p, k, {{80, 30}, {92, 54}, {66, 50}});
             Poligono(p, k, {{20, 70}, {8, 46}, {34, 50}});
         }},
        {"scambio", [](QPainter& p, const QColor& k) {
             p.save();
             // Halving the vertical scale squeezes the first arrow into the top half of the box.
             // translate(0, 100) is in squeezed units, so the second arrow, pointing left, lands
             // 50 units lower, in the bottom half.
             p.scale(1, 0.5);
             Freccia(p, k, 0);
             p.translate(0, 100);
             Freccia(p, k, 180);
             p.restore();
         }},
        {"prestito", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 9));
             p.setBrush(Qt::NoBrush);
             // The arc runs 200 degrees counterclockwise from its rightmost point. The triangle
             // sits below that point, at its start.
             p.drawArc(QRectF(14, 20, 72, 60), 0, 200 * 16);
             Poligono(p, k, {{70, 52}, {98, 52}, {84, 74}});
         }},
        {"offerta", [](QPainter& p, const QColor& k) {
             Poligono(p, k, {{10, 50}, {40, 14}, {90, 14}, {90, 86}, {40, 86}});
             p.setPen(tavolozza::Inchiostro);
             p.setFont(Carattere(44));
             p.drawText(QRectF(34, 14, 56, 72), Qt::AlignCenter, QStringLiteral("€"));
         }},
        {"altoparlante", [](QPainter& p, const QColor& k) {
             Poligono(p, k, {{10, 36}, {30, 36}, {54, 14}, {54, 86}, {30, 64}, {10, 64}});
             p.setPen(Tratto(k, 7));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(46, 30, 24, 40), -60 * 16, 120 * 16);
             p.drawArc(QRectF(46, 16, 44, 68), -60 * 16, 120 * 16);
         }},
        {"muto", [](QPainter& p, const QColor& k) {
             Poligono(p, k, {{10, 36}, {30, 36}, {54, 14}, {54, 86}, {30, 64}, {10, 64}});
             // The cross is always red, independent of colore.
             p.setPen(Tratto(tavolozza::Rosso, 9));
             p.drawLine(QPointF(64, 34), QPointF(92, 66));
             p.drawLine(QPointF(92, 34), QPointF(64, 66));
         }},
        {"radio", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 6));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(8, 34, 84, 52), 8, 8);
             p.drawLine(QPointF(22, 32), QPointF(74, 10));
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawEllipse(QRectF(18, 46, 28, 28));
             p.drawRect(QRectF(56, 48, 26, 6));
             p.drawRect(QRectF(56, 62, 26, 6));
         }},
        {"passo", [](QPainter& p, const QColor& k) {
             Poligono(p, k, {{18, 18}, {62, 50}, {18, 82}});
             // This rect is filled with the brush that Poligono left set.
             p.drawRect(QRectF(66, 18, 14, 64));
         }},
        {"cinepresa", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawRoundedRect(QRectF(8, 34, 58, 42), 6, 6);
             p.drawEllipse(QRectF(10, 8, 26, 26));
             p.drawEllipse(QRectF(38, 8, 26, 26));
             Poligono(p, k, {{68, 55}, {92, 36}, {92, 74}});
         }},
        {"lente", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 9));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(12, 12, 52, 52));
             p.setPen(Tratto(k, 14));
             p.drawLine(QPointF(58, 58), QPointF(86, 86));
         }},
        {"ordina", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawRect(QRectF(10, 18, 50, 12));
             p.drawRect(QRectF(10, 44, 36, 12));
             p.drawRect(QRectF(10, 70, 22, 12));
             // The triangle points down and sits under the vertical bar drawn next.
             Poligono(p, k, {{64, 60}, {92, 60}, {78, 88}});
             p.drawRect(QRectF(73, 14, 10, 48));
         }},
        {"documento", [](QPainter& p, const QColor& k) { Foglio(p, k); }},
        {"firma", [](QPainter& p, const QColor& k) {
             Foglio(p, k);
             // The diagonal stroke is always orange and is drawn over the page outline.
             p.setPen(Tratto(tavolozza::Arancio, 8));
             p.drawLine(QPointF(52, 84), QPointF(92, 40));
         }},
        {"manubrio", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawRect(QRectF(20, 45, 60, 10));
             p.drawRoundedRect(QRectF(8, 26, 14, 48), 4, 4);
             p.drawRoundedRect(QRectF(78, 26, 14, 48), 4, 4);
             p.drawRoundedRect(QRectF(22, 32, 8, 36), 3, 3);
             p.drawRoundedRect(QRectF(70, 32, 8, 36), 3, 3);
         }},
        {"grafico", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawRect(QRectF(12, 60, 18, 30));
             p.drawRect(QRectF(41, 36, 18, 54));
             p.drawRect(QRectF(70, 12, 18, 78));
         }},
        {"podio", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawRect(QRectF(36, 30, 28, 60));
             p.drawRect(QRectF(8, 50, 28, 40));
             p.drawRect(QRectF(64, 62, 28, 28));
         }},
        {"ingranaggio", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.save();
             p.translate(50, 50);
             // There are eight blocks, one every 45 degrees, each reaching from radius 26 to 46
             // around the centre. The rotations accumulate, and restore undoes them.
             for (int i = 0; i < 8; ++i) {
                 p.drawRect(QRectF(-8, -46, 16, 20));
                 p.rotate(45);
             }
             p.restore();
             // Both circles go into one path, and QPainterPath's default odd-even fill leaves the
             // inner circle as a hole. The 32-unit ring covers the inner ends of the blocks.
             QPainterPath anello;
             anello.addEllipse(QPointF(50, 50), 32, 32);
             anello.addEllipse(QPointF(50, 50), 13, 13);
             p.drawPath(anello);
         }},
        {"palazzo", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             QPainterPath tetto;
             tetto.moveTo(6, 44);
             tetto.cubicTo(20, 10, 80, 10, 94, 44);
             tetto.closeSubpath();
             p.drawPath(tetto);
             p.drawRect(QRectF(10, 48, 80, 40));
             // The rectangle cut into the base is always Inchiostro.
             p.setBrush(tavolozza::Inchiostro);
             p.drawRect(QRectF(40, 62, 20, 26));
         }},
        {"maglia", [](QPainter& p, const QColor& k) {
             Poligono(p, k, {{30, 10}, {42, 10}, {50, 20}, {58, 10}, {70, 10}, {92, 30}, {80, 44},
                             {74, 38}, {74, 90}, {26, 90}, {26, 38}, {20, 44}, {8, 30}});
         }},
        {"libro", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawRoundedRect(QRectF(16, 10, 64, 80), 5, 5);
             // The vertical strip and the star are always Inchiostro, drawn over the filled
             // rounded rectangle.
             p.setBrush(tavolozza::Inchiostro);
             p.drawRect(QRectF(26, 10, 5, 80));
             Stella(p, tavolozza::Inchiostro, {56, 44}, 16);
         }},
        {"lavagna", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 6));
             p.setBrush(Qt::NoBrush);
             p.drawRoundedRect(QRectF(8, 12, 84, 76), 6, 6);
             p.drawEllipse(QRectF(20, 24, 18, 18));
             p.drawLine(QPointF(62, 60), QPointF(80, 78));
             p.drawLine(QPointF(80, 60), QPointF(62, 78));
             QPainterPath a;
             a.moveTo(34, 50);
             a.cubicTo(40, 76, 60, 40, 70, 44);
             p.drawPath(a);
         }},
        {"cestino", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawRect(QRectF(14, 18, 72, 10));
             p.drawRect(QRectF(40, 8, 20, 10));
             Poligono(p, k, {{22, 32}, {78, 32}, {72, 92}, {28, 92}});
         }},
        {"cartella", [](QPainter& p, const QColor& k) {
             Poligono(p, k, {{8, 20}, {38, 20}, {46, 30}, {92, 30}, {92, 86}, {8, 86}});
         }},
        {"porta", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 7));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(14, 10, 44, 80));
             // Freccia turns the pen off and fills the arrow in k over the outline, pointing right
             // across its edge.
             Freccia(p, k, 0);
         }},
        {"info", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 7));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(8, 8, 84, 84));
             p.setPen(Tratto(k, 12));
             p.drawLine(QPointF(50, 44), QPointF(50, 74));
             p.drawPoint(QPointF(50, 28));
         }},
        {"ruota", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 6));
             p.setBrush(Qt::NoBrush);
             p.drawEllipse(QRectF(8, 8, 84, 84));
             // The six spokes are 60 degrees apart and run from the centre to radius 42, the
             // circle's edge.
             for (int i = 0; i < 6; ++i) {
                 const double a = i * M_PI / 3;
                 p.drawLine(QPointF(50, 50), QPointF(50 + 42 * std::cos(a), 50 + 42 * std::sin(a)));
             }
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawEllipse(QPointF(50, 50), 9, 9);
         }},
        {"fischietto", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawEllipse(QRectF(8, 36, 52, 52));
             p.drawRect(QRectF(34, 36, 58, 22));
             // The inner circle is always Inchiostro, drawn over the filled shape.
             p.setBrush(tavolozza::Inchiostro);
             p.drawEllipse(QRectF(26, 54, 16, 16));
         }},
        {"vs", [](QPainter& p, const QColor& k) {
             p.setPen(k);
             p.setFont(Carattere(48));
             p.drawText(QRectF(0, 0, 100, 100), Qt::AlignCenter, QStringLiteral("VS"));
         }},
        {"campo", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 5));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(6, 20, 88, 60));
             p.drawLine(QPointF(50, 20), QPointF(50, 80));
             p.drawEllipse(QPointF(50, 50), 10, 10);
             // The two arc rectangles reach past the field, to x -14 and 114. Only the inner half
             // of each is drawn (-90 to 90 degrees on the left, 90 to 270 on the right), so each
             // arc stays inside the outline.
             p.drawArc(QRectF(-14, 30, 40, 40), -90 * 16, 180 * 16);
             p.drawArc(QRectF(74, 30, 40, 40), 90 * 16, 180 * 16);
         }},
        {"tabellone", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 6));
             p.setBrush(Qt::NoBrush);
             // Four short lines at the left are joined in pairs by verticals at x 30. Each pair
             // leads to a line at y 26 or 74, and those meet at x 58 and end in one line at y 50.
             for (int y : {14, 38, 62, 86}) p.drawLine(QPointF(6, y), QPointF(30, y));
             p.drawPolyline(QPolygonF({{30, 14}, {30, 38}}));
             p.drawPolyline(QPolygonF({{30, 62}, {30, 86}}));
             p.drawLine(QPointF(30, 26), QPointF(58, 26));
             p.drawLine(QPointF(30, 74), QPointF(58, 74));
             p.drawLine(QPointF(58, 26), QPointF(58, 74));
             p.drawLine(QPointF(58, 50), QPointF(94, 50));
         }},
        {"borsa", [](QPainter& p, const QColor& k) {
             p.setPen(Tratto(k, 7));
             p.setBrush(Qt::NoBrush);
             p.drawArc(QRectF(32, 8, 36, 36), 0, 180 * 16);
             Poligono(p, k, {{14, 30}, {86, 30}, {92, 92}, {8, 92}});
         }},
        {"punto", [](QPainter& p, const QColor& k) {
             p.setPen(Qt::NoPen);
             p.setBrush(k);
             p.drawEllipse(QRectF(22, 22, 56, 56));
         }},
    };
    return c;
}

}  // namespace

// Returns false without touching the painter when the lower-cased name is not in the table.
// Otherwise the box maps onto the largest square centred in r. For r = (0, 0, 200, 100), the side
// is 100, the origin moves to (50, 0) and the scale is 1, so the pictogram keeps its proportions
// and is centred in the wider rectangle.
bool DisegnaSimbolo(QPainter& p, const QString& nome, const QRectF& r, const QColor& colore) {
    const auto& c = Catalogo();
    auto it = c.find(nome.toLower());
    if (it == c.end()) return false;
    // save/restore stops the pen, brush, font and transform changes made by the drawing from
    // reaching the caller.
    p.save();
    const double lato = std::min(r.width(), r.height());
    p.translate(r.center().x() - lato / 2, r.center().y() - lato / 2);
    p.scale(lato / 100.0, lato / 100.0);
    it->second(p, colore);
    p.restore();
    return true;
}

// std::map keeps its keys in QString order, so the names come out sorted rather than in the order
// the table is written.
QStringList NomiSimboli() {
    QStringList l;
    for (const auto& [k, v] : Catalogo()) l << k;
    return l;
}

}  // namespace corvana::assets
