/*
 * Draws a player portrait procedurally from a random generator seeded by folder and number, so the
 * same pair always gives the same picture. The folder picks the skin and hair colours and the
 * chance of a shaved head. Shapes are laid out on a 75x100 box scaled to the requested size and
 * painted back to front: background, shoulders, neck, ears, head, hair, face, and sometimes a
 * beard. Every feature draws from g in a fixed order, so adding, removing or moving one draw
 * changes all later features of every portrait.
 */
#include "Ritratti.h"
#include "Stile.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace corvana::assets {
namespace {

// Colour lists and shaved-head chance for one folder.
struct Aspetto {
    QList<QColor> pelle, capelli;
    double calvo;  // chance of a shaved head
};

// Any folder other than the four named ones gets the last palette.
Aspetto AspettoDi(const QString& cartella) {
    if (cartella == u"bi")
        return {{QColor(0xF2, 0xD0, 0xB8), QColor(0xEC, 0xC4, 0xA8), QColor(0xF5, 0xD8, 0xC4)},
                {QColor(0xE3, 0xC1, 0x6F), QColor(0xD1, 0xA5, 0x4E), QColor(0xC9, 0x8E, 0x4A), QColor(0xEE, 0xD5, 0x95)},
                0.05};
    if (cartella == u"bl")
        return {{QColor(0xF0, 0xCC, 0xB0), QColor(0xE6, 0xBE, 0xA0), QColor(0xF2, 0xD3, 0xBD)},
                {QColor(0x2A, 0x1E, 0x17), QColor(0x3B, 0x2A, 0x1F), QColor(0x1A, 0x14, 0x10)},
                0.08};
    if (cartella == u"br")
        return {{QColor(0xD3, 0xA2, 0x7C), QColor(0xC6, 0x95, 0x6E), QColor(0xDA, 0xAD, 0x88)},
                {QColor(0x4A, 0x30, 0x20), QColor(0x5C, 0x3B, 0x25), QColor(0x3A, 0x26, 0x1A)},
                0.08};
    if (cartella == u"ca")
        return {{QColor(0xE8, 0xBE, 0x9C), QColor(0xD6, 0xA6, 0x82), QColor(0xC0, 0x8E, 0x6A), QColor(0x8D, 0x5E, 0x40)},
                {QColor(0x3A, 0x2A, 0x20), QColor(0x55, 0x45, 0x38)},
                1.0};
    // ne
    return {{QColor(0x6B, 0x45, 0x2E), QColor(0x5A, 0x3A, 0x27), QColor(0x7E, 0x52, 0x36), QColor(0x4A, 0x30, 0x21)},
            {QColor(0x15, 0x10, 0x0D), QColor(0x22, 0x19, 0x13)},
            0.3};
}

}  // namespace

QImage Ritratto(const QString& cartella, int numero, QSize s) {
    // The seed mixes the hash of folder plus number with the number itself; the first value is
    // discarded before any feature is drawn.
    Generatore g(Seme(cartella + QString::number(numero)) * 2654435761u + uint32_t(numero));
    g.prossimo();
    const Aspetto a = AspettoDi(cartella);
    // Picks one colour from each list.
    const QColor pelle = a.pelle[g.intero(0, int(a.pelle.size()) - 1)];
    const QColor capelli = a.capelli[g.intero(0, int(a.capelli.size()) - 1)];
    const bool calvo = g.unif() < a.calvo;
    QImage img(s, QImage::Format_RGB32);
    QPainter p(&img);
    Prepara(p);
    // A 75x100 image is drawn at scale 1 and a 150x200 image at scale 2; other proportions stretch
    // the portrait.
    p.scale(s.width() / 75.0, s.height() / 100.0);  // drawn on a 75 x 100 box
    // Background: a calm studio gradient tinted by the number.
    QLinearGradient fondo(0, 0, 0, 100);
    // Hue varies from 190 to 230 at fixed saturation 60 and value 120, and the gradient runs from
    // lighter at the top to darker at the bottom.
    const QColor tinta = QColor::fromHsv((g.intero(190, 230)), 60, 120);
    fondo.setColorAt(0, tinta.lighter(125));
    fondo.setColorAt(1, tinta.darker(130));
    p.fillRect(QRectF(0, 0, 75, 100), fondo);
    // Shoulders and a training shirt.
    const QColor maglia = QColor::fromHsv(g.intero(0, 359), g.intero(90, 200), g.intero(90, 190));
    const double largo = g.tra(30, 36);
    QPainterPath spalle;
    spalle.moveTo(37.5 - largo, 100);
    spalle.cubicTo(37.5 - largo, 78, 26, 76, 37.5, 76);
    spalle.cubicTo(49, 76, 37.5 + largo, 78, 37.5 + largo, 100);
    spalle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(maglia);
    p.drawPath(spalle);
    // Neck.
    const double collo = g.tra(8.5, 11);
    p.setBrush(pelle.darker(108));
    p.drawRect(QRectF(37.5 - collo, 60, 2 * collo, 19));
    p.setBrush(maglia.darker(125));
    // Chord angles are in sixteenths of a degree: start at 180 and span 180 gives the lower half,
    // a darker collar.
    p.drawChord(QRectF(37.5 - collo - 3, 70, 2 * collo + 6, 16), 180 * 16, 180 * 16);
    // Head shape varies: width, jaw and height.
    const double lw = g.tra(14.5, 18), alto = g.tra(22, 26), mento = g.tra(0.55, 0.85);
    const double cy = 42;
    QPainterPath testa;
    testa.moveTo(37.5 - lw, cy - 4);
    testa.cubicTo(37.5 - lw, cy - alto - 2, 37.5 + lw, cy - alto - 2, 37.5 + lw, cy - 4);
    // Both sides meet at the chin point (37.5, cy + alto).
    testa.cubicTo(37.5 + lw, cy + 14, 37.5 + lw * mento, cy + alto - 2, 37.5, cy + alto);
    testa.cubicTo(37.5 - lw * mento, cy + alto - 2, 37.5 - lw, cy + 14, 37.5 - lw, cy - 4);
    // Ears.
    p.setBrush(pelle.darker(106));
    p.drawEllipse(QPointF(37.5 - lw, cy + 2), 3.2, 5.5);
    p.drawEllipse(QPointF(37.5 + lw, cy + 2), 3.2, 5.5);
    p.setBrush(pelle);
    p.drawPath(testa);
    // Hair: the cut is drawn from the folder's own list.
    static const int tagliChiari[] = {2, 3, 5, 6, 7, 3};
    static const int tagliNe[] = {1, 2, 4, 6, 7, 4};
    // Cut codes: 0 leaves the head bare, 1 is a faint shaved shadow, 2 to 5 a tuft of growing
    // volume (5 adds a side part), 6 a flat top and 7 curls.
    const int taglio = calvo ? (cartella == u"ne" ? tagliNe[g.intero(0, 5)] : (g.unif() < 0.5 ? 0 : 1))
                             : (cartella == u"ne" ? tagliNe[g.intero(0, 5)] : tagliChiari[g.intero(0, 5)]);
    // The hairline sits above the eye line by 35 to 55 percent of alto.
    const double fronte = cy - alto * g.tra(0.35, 0.55);
    p.setBrush(capelli);
    if (taglio == 1) {  // shaved: a faint shadow
        QColor ombra = capelli;
        ombra.setAlpha(70);
        p.setBrush(ombra);
        p.drawChord(QRectF(37.5 - lw, cy - alto - 2, 2 * lw, alto * 1.1), 0, 180 * 16);
    } else if (taglio == 6) {  // flat top
        const double cima = cy - alto - g.tra(1.5, 4.5);
        QPainterPath h;
        h.moveTo(37.5 - lw - 0.5, cy - 4);
        h.lineTo(37.5 - lw + 1, cima + 2);
        h.quadTo(37.5 - lw + 1, cima, 37.5 - lw + 4, cima);
        h.lineTo(37.5 + lw - 4, cima);
        h.quadTo(37.5 + lw - 1, cima, 37.5 + lw - 1, cima + 2);
        h.lineTo(37.5 + lw + 0.5, cy - 4);
        h.lineTo(37.5 + lw - 2, cy - 6);
        h.cubicTo(37.5 + lw * 0.6, fronte, 37.5 - lw * 0.6, fronte, 37.5 - lw + 2, cy - 6);
        h.closeSubpath();
        p.drawPath(h);
    } else if (taglio == 7) {  // curls along the top of the head
        for (int i = 0; i <= 8; ++i) {
            // Angles from pi to 2pi sweep the upper half of an ellipse, placing nine curls over
            // the crown.
            const double a = M_PI * (1.0 + i / 8.0);
            const double rx = lw + 1, ry = alto * 0.78;
            p.drawEllipse(QPointF(37.5 + rx * std::cos(a), cy - 6 + ry * std::sin(a)), 4.2, 4.2);
        }
        p.drawChord(QRectF(37.5 - lw, cy - alto - 1, 2 * lw, alto * 1.0), 0, 180 * 16);
    } else if (taglio >= 2) {
        // Volume by cut: 2 gives 2, 3 gives 5, 4 gives 9, and 5 gives 3.
        const double volume = taglio == 2 ? 2 : (taglio == 3 ? 5 : (taglio == 4 ? 9 : 3));
        QPainterPath ciuffo;
        ciuffo.moveTo(37.5 - lw - 0.5, cy - 2);
        ciuffo.cubicTo(37.5 - lw - volume, cy - alto - volume * 1.4, 37.5 + lw + volume, cy - alto - volume * 1.4, 37.5 + lw + 0.5, cy - 2);
        ciuffo.lineTo(37.5 + lw - 2, cy - 6);
        ciuffo.cubicTo(37.5 + lw * 0.6, fronte, 37.5 - lw * 0.6, fronte - g.tra(-2, 3), 37.5 - lw + 2, cy - 6);
        ciuffo.closeSubpath();
        p.drawPath(ciuffo);
        if (taglio == 5) {  // side part, inside the hair
            p.save();
            // Clipping to the tuft keeps the parting line inside the hair.
            p.setClipPath(ciuffo);
            p.setPen(QPen(capelli.lighter(135), 0.9));
            p.drawLine(QPointF(37.5 - lw * 0.35, cy - alto - 8), QPointF(37.5 - lw * 0.45, fronte + 2));
            p.restore();
            p.setPen(Qt::NoPen);
        }
    }
    // Eyebrows, eyes, nose, mouth.
    const double occhi = cy + g.tra(-1, 2), distanza = g.tra(6, 7.8);
    p.setPen(QPen(capelli.darker(110), g.tra(1.2, 2.0), Qt::SolidLine, Qt::RoundCap));
    const double arco = g.tra(-1, 1);
    p.drawLine(QPointF(37.5 - distanza - 3.5, occhi - 4.5 + arco), QPointF(37.5 - distanza + 3, occhi - 5));
    p.drawLine(QPointF(37.5 + distanza - 3, occhi - 5), QPointF(37.5 + distanza + 3.5, occhi - 4.5 + arco));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF7, 0xF4, 0xEE));
    p.drawEllipse(QPointF(37.5 - distanza, occhi), 2.8, 1.7);
    p.drawEllipse(QPointF(37.5 + distanza, occhi), 2.8, 1.7);
    // g.unif() runs before the folder test, so every portrait uses this draw and the later
    // features stay aligned across folders.
    const QColor iride = g.unif() < 0.3 && cartella == u"bi" ? QColor(0x4A, 0x78, 0x9C) : QColor(0x3A, 0x28, 0x1C);
    p.setBrush(iride);
    p.drawEllipse(QPointF(37.5 - distanza, occhi), 1.3, 1.3);
    p.drawEllipse(QPointF(37.5 + distanza, occhi), 1.3, 1.3);
    p.setPen(QPen(pelle.darker(135), 1.1, Qt::SolidLine, Qt::RoundCap));
    const double naso = g.tra(8, 11);
    p.drawLine(QPointF(37.5, occhi + 2), QPointF(37.5 - 1.2, occhi + naso));
    p.drawLine(QPointF(37.5 - 1.2, occhi + naso), QPointF(37.5 + 2, occhi + naso + 0.5));
    const double bocca = occhi + naso + g.tra(5, 7), largaB = g.tra(4, 6.5), sorriso = g.tra(-0.5, 2);
    p.setPen(QPen(pelle.darker(150), 1.3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath labbra;
    labbra.moveTo(37.5 - largaB, bocca);
    labbra.quadTo(37.5, bocca + sorriso, 37.5 + largaB, bocca);
    p.drawPath(labbra);
    // A beard for some.
    if (g.unif() < 0.2) {
        QColor barba = capelli;
        barba.setAlpha(110);
        p.setPen(Qt::NoPen);
        p.setBrush(barba);
        QPainterPath b;
        b.moveTo(37.5 - lw + 1, cy + 4);
        b.cubicTo(37.5 - lw + 1, cy + 14, 37.5 - lw * mento, cy + alto - 2, 37.5, cy + alto);
        b.cubicTo(37.5 + lw * mento, cy + alto - 2, 37.5 + lw - 1, cy + 14, 37.5 + lw - 1, cy + 4);
        b.lineTo(37.5 + largaB + 2, bocca - 2);
        b.quadTo(37.5, bocca + 4, 37.5 - largaB - 2, bocca - 2);
        b.closeSubpath();
        p.drawPath(b);
    }
    return img;
}

}  // namespace corvana::assets
