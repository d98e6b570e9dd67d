/*
 * Turns a text table of flag definitions into painted flags. carica fills definizioni_ with an
 * upper-cased code mapped to its raw layer string. dipingi parses that string anew at each paint
 * and draws the layers in their written order, so later layers cover earlier ones, all clipped to
 * the target rect. disegna and disegnaIcona wrap dipingi on a fresh transparent image, and colori
 * reads the '#' tokens out of the same stored string. Stored keys and every lookup are
 * upper-cased, so codes match whatever their case.
 */
#include "Bandiere.h"
#include "Stile.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <cmath>

namespace corvana::assets {
namespace {

// Builds ten vertices 36 degrees apart, starting straight up at -pi/2 so the first point is the
// top tip. Even vertices sit on the full radius and odd ones on 0.4 of it; for example i = 1 lies
// at -54 degrees, 0.4 * raggio from the centre.
void StellaIn(QPainter& p, const QColor& c, QPointF centro, double raggio) {
    QPolygonF s;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2 == 0) ? raggio : raggio * 0.4;
        s << QPointF(centro.x() + rr * std::cos(a), centro.y() + rr * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(s);
}

// Any token that ColoreDa rejects paints grey, so a misspelt or absent colour still fills its area
// instead of leaving a hole.
QColor Col(const QString& t) {
    QColor c = ColoreDa(t);
    return c.isValid() ? c : QColor(Qt::gray);
}

}  // namespace

// When the file cannot be opened, errore names the path and nothing is loaded; otherwise the text
// overload does the parsing.
bool Bandiere::carica(const QString& percorso, QString& errore) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        errore = QStringLiteral("cannot read %1").arg(percorso);
        return false;
    }
    return carica(f.readAll(), errore);
}

// Definitions add to those already held, and a repeated code replaces the earlier line. On the
// first line without a space it stops with a 1-based line number, keeping the lines accepted
// before it.
bool Bandiere::carica(const QByteArray& testo, QString& errore) {
    const QStringList righe = QString::fromUtf8(testo).split(u'\n');
    for (int n = 0; n < righe.size(); ++n) {
        QString r = righe[n];
        r = r.trimmed();
        if (r.isEmpty() || r.startsWith(u'#')) continue;
        const int spazio = r.indexOf(u' ');
        if (spazio < 0) {
            errore = QStringLiteral("flags, line %1: no layers").arg(n + 1);
            return false;
        }
        // The code is everything before the first space and the layers are the rest; for example
        // "ita vert a b c" stores key ITA with value "vert a b c".
        definizioni_.insert(r.left(spazio).toUpper(), r.mid(spazio + 1).trimmed());
    }
    return true;
}

// save, clip and translate let every layer draw in local coordinates 0..W by 0..H; both exits
// restore the painter so the caller's state comes back.
void Bandiere::dipingi(QPainter& p, const QString& codice, const QRectF& r) const {
    p.save();
    p.setClipRect(r);
    p.translate(r.topLeft());
    const double W = r.width(), H = r.height();
    const QString def = definizioni_.value(codice.toUpper());
    if (def.isEmpty()) {
        p.fillRect(QRectF(0, 0, W, H), tavolozza::Grigio);
        TestoAdattato(p, QRectF(0, 0, W, H), codice.toUpper(), tavolozza::Inchiostro, H * 0.6, Qt::AlignCenter, true);
        p.restore();
        return;
    }
    // Unknown layer keywords match no branch and draw nothing. The pen is reset to none for each
    // layer, so the line width a diagonale sets does not leak into the next layer.
    for (const QString& strato : def.split(u';', Qt::SkipEmptyParts)) {
        const QStringList t = strato.simplified().split(u' ');
        if (t.isEmpty()) continue;
        const QString& k = t[0];
        // Reads token i as a fraction, falling back to d only when the token is missing; a present
        // but non-numeric token reads as 0.
        auto num = [&](int i, double d = 0) { return i < t.size() ? t[i].toDouble() : d; };
        p.setPen(Qt::NoPen);
        if (k == u"oriz" || k == u"vert") {
            // n counts the colours after the keyword. The extra 0.5 overlaps neighbouring bands to
            // hide seams: with three colours and H = 30, the bands start at 0, 10 and 20, each
            // 10.5 tall.
            const int n = t.size() - 1;
            for (int i = 0; i < n; ++i) {
                if (k == u"oriz") p.fillRect(QRectF(0, H * i / n, W, H / n + 0.5), Col(t[i + 1]));
                else p.fillRect(QRectF(W * i / n, 0, W / n + 0.5, H), Col(t[i + 1]));
            }
        } else if (k == u"fasce") {
            // Each token is colour:weight, and a band's height is H * weight / total. For example
            // "a:1 b:2" with H = 30 gives 10 then 20. When the weights sum to 0 or less, no band
            // is drawn.
            double tot = 0;
            for (int i = 1; i < t.size(); ++i) tot += t[i].section(u':', 1).toDouble();
            double y = 0;
            for (int i = 1; i < t.size() && tot > 0; ++i) {
                const double h = H * t[i].section(u':', 1).toDouble() / tot;
                p.fillRect(QRectF(0, y, W, h + 0.5), Col(t[i].section(u':', 0, 0)));
                y += h;
            }
        } else if (k == u"nordica") {
            p.fillRect(QRectF(0, 0, W, H), Col(t.value(1)));
            // The cross arms are 0.22 H thick, with the upright at 0.30 W. The optional inner
            // cross is half as thick and centred inside the outer one.
            const double s = H * 0.22;
            p.fillRect(QRectF(W * 0.30, 0, s, H), Col(t.value(2)));
            p.fillRect(QRectF(0, H / 2 - s / 2, W, s), Col(t.value(2)));
            if (t.size() > 3) {
                const double s2 = s * 0.5;
                p.fillRect(QRectF(W * 0.30 + s / 2 - s2 / 2, 0, s2, H), Col(t[3]));
                p.fillRect(QRectF(0, H / 2 - s2 / 2, W, s2), Col(t[3]));
            }
        } else if (k == u"croce") {
            // The thickness defaults to 0.2 H. Both arms span 0.64 H, measured on the height, so
            // the cross stays square on any flag width.
            const double s = H * num(2, 0.2);
            p.fillRect(QRectF(W / 2 - s / 2, H * 0.18, s, H * 0.64), Col(t.value(1)));
            p.fillRect(QRectF(W / 2 - H * 0.32, H / 2 - s / 2, H * 0.64, s), Col(t.value(1)));
        } else if (k == u"strisce") {
            // At least one stripe, 13 when the count is missing. Colours alternate t[2], t[3],
            // t[2] ... starting at the top.
            const int n = std::max(1, int(num(1, 13)));
            for (int i = 0; i < n; ++i) p.fillRect(QRectF(0, H * i / n, W, H / n + 0.5), Col(t.value(2 + i % 2)));
        } else if (k == u"rett") {
            // Position and size all default to 0, so a rett with missing numbers draws nothing.
            p.fillRect(QRectF(W * num(2), H * num(3), W * num(4), H * num(5)), Col(t.value(1)));
        } else if (k == u"disco") {
            p.setBrush(Col(t.value(1)));
            // Both radii scale with H, so the disc stays round on a non-square flag.
            p.drawEllipse(QPointF(W * num(2, 0.5), H * num(3, 0.5)), H * num(4, 0.3), H * num(4, 0.3));
        } else if (k == u"stella") {
            StellaIn(p, Col(t.value(1)), QPointF(W * num(2, 0.5), H * num(3, 0.5)), H * num(4, 0.3));
        } else if (k == u"mezzaluna") {
            // The crescent is a disc minus a smaller disc (0.8 r) shifted 0.35 r to the right,
            // which leaves the opening on that side.
            const QPointF c(W * num(2, 0.4), H * num(3, 0.5));
            const double rr = H * num(4, 0.25);
            QPainterPath a, b;
            a.addEllipse(c, rr, rr);
            b.addEllipse(c + QPointF(rr * 0.35, 0), rr * 0.8, rr * 0.8);
            p.setBrush(Col(t.value(1)));
            p.drawPath(a.subtracted(b));
        } else if (k == u"poligono") {
            QPolygonF pol;
            // Tokens pair up from index 2 as x, y fractions; an odd trailing token is skipped.
            for (int i = 2; i + 1 < t.size(); i += 2) pol << QPointF(W * num(i), H * num(i + 1));
            p.setBrush(Col(t.value(1)));
            p.drawPolygon(pol);
        } else if (k == u"triangolo") {
            p.setBrush(Col(t.value(1)));
            // The triangle runs from both hoist corners to a point at mid-height, w of the width
            // in (0.4 by default).
            p.drawPolygon(QPolygonF({{0, 0}, {W * num(2, 0.4), H / 2}, {0, H}}));
        } else if (k == u"diagonale") {
            QPen pen(Col(t.value(1)), H * num(2, 0.2));
            p.setPen(pen);
            // By default the band runs from bottom-left to top-right; "inversa" runs it from
            // top-left to bottom-right.
            if (t.value(3) == u"inversa") p.drawLine(QPointF(0, 0), QPointF(W, H));
            else p.drawLine(QPointF(0, H), QPointF(W, 0));
        } else if (k == u"unione") {
            // This layer ignores its tokens and uses fixed colours. It draws white diagonals,
            // thinner red ones over them, then a white cross with a narrower red cross on top.
            const QColor blu(0x01, 0x21, 0x69), rosso(0xC8, 0x10, 0x2E);
            p.fillRect(QRectF(0, 0, W, H), blu);
            p.setPen(QPen(Qt::white, H * 0.2));
            p.drawLine(QPointF(0, 0), QPointF(W, H));
            p.drawLine(QPointF(0, H), QPointF(W, 0));
            p.setPen(QPen(rosso, H * 0.07));
            p.drawLine(QPointF(0, 0), QPointF(W, H));
            p.drawLine(QPointF(0, H), QPointF(W, 0));
            p.setPen(Qt::NoPen);
            p.fillRect(QRectF(W / 2 - H * 0.17, 0, H * 0.34, H), Qt::white);
            p.fillRect(QRectF(0, H / 2 - H * 0.17, W, H * 0.34), Qt::white);
            p.fillRect(QRectF(W / 2 - H * 0.1, 0, H * 0.2, H), rosso);
            p.fillRect(QRectF(0, H / 2 - H * 0.1, W, H * 0.2), rosso);
        }
    }
    p.restore();
}

QImage Bandiere::disegna(const QString& codice, QSize s) const {
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    Prepara(p);
    dipingi(p, codice, QRectF(0, 0, s.width(), s.height()));
    return img;
}

// w keeps a 1 px margin at each side and h is 2/3 of it, rounded. For lato 48: w = 46, h = 31, top
// = (48 - 31) / 2 = 8.5. The frame is drawn half a pixel inside r so the 1 px line stays within
// the flag.
QImage Bandiere::disegnaIcona(const QString& codice, int lato) const {
    QImage img(QSize(lato, lato), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    Prepara(p);
    // A 3:2 flag centred in the square, with a thin dark frame.
    const double w = lato - 2, h = std::round(w * 2 / 3);
    const QRectF r(1, (lato - h) / 2, w, h);
    dipingi(p, codice, r);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    return img;
}

// Splitting on space, ';' and ':' frees colours from fasce weights. Only '#' tokens that give a
// valid colour are kept, without duplicates, in order of first appearance across all layers. An
// unknown code gives an empty list.
QList<QColor> Bandiere::colori(const QString& codice) const {
    QList<QColor> out;
    const QString def = definizioni_.value(codice.toUpper());
    for (const QString& tok : def.split(QRegularExpression(QStringLiteral("[ ;:]")), Qt::SkipEmptyParts)) {
        if (!tok.startsWith(u'#')) continue;
        const QColor c = ColoreDa(tok);
        if (c.isValid() && !out.contains(c)) out << c;
    }
    return out;
}

}  // namespace corvana::assets
