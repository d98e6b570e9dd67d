/*
 * Paints the game's interface pieces from a Voce, which supplies a size, caption, pictogram name
 * and string parameters read through valore. Each painter makes an image with NuovaImmagine,
 * prepares a painter and draws in pixel coordinates of that size. Param turns a colour parameter
 * into a colour with a fallback. ConSimbolo and Contenuto decide where a pictogram and its caption
 * go. StanzaPulsante computes a button's caption room for both Pulsante, which draws it, and
 * CorpoDidascalia, which measures it, so the size measured is the size drawn. Pictures with random
 * parts seed their generator from the item's name, so a rebuild repeats them.
 */
#include "Disegni.h"
#include "Simboli.h"
#include "Stile.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace corvana::assets {

namespace {

QColor Param(const Voce& v, const QString& chiave, const QColor& predefinito) {
    const QColor c = ColoreDa(v.valore(chiave));
    return c.isValid() ? c : predefinito;
}

// A pictogram and its caption inside `r`: where each goes, and the size the
// caption starts from.
struct PostiConSimbolo {
    QRectF simbolo, testo;
    double pixel;
};
PostiConSimbolo ConSimbolo(const QRectF& r, double pixel) {
    if (r.width() > r.height() * 1.8) {  // wide: pictogram left, caption right
        const double lato = r.height() * 0.66;
        const QRectF s(r.left() + r.height() * 0.2, r.center().y() - lato / 2, lato, lato);
        return {s, QRectF(s.right() + 4, r.top(), r.right() - s.right() - 6, r.height()), pixel};
    }
    // square: pictogram above, caption below
    const double alto = r.height() * 0.58;
    const double lato = std::min(alto, r.width() * 0.7);
    return {QRectF(r.center().x() - lato / 2, r.top() + (alto - lato) / 2 + 1, lato, lato),
            QRectF(r.left() + 1, r.top() + alto, r.width() - 2, r.height() - alto), std::min(pixel, r.height() * 0.24)};
}

// Caption and pictogram inside `r`, laid out by the shape of the room; a
// caption beside a pictogram no larger than `tetto` either.
void Contenuto(QPainter& p, const QRectF& r, const QString& testo, const QString& simbolo, const QColor& colore, double pixel,
               double tetto = 0, bool sillabe = false) {
    // A pictogram alone fills 72% of the shorter side, centred. A caption alone takes the whole
    // rect and may split words. With both, ConSimbolo lays them out, and the caption beside the
    // pictogram may not split words.
    const bool haSimbolo = !simbolo.isEmpty();
    if (haSimbolo && testo.isEmpty()) {
        const double lato = std::min(r.width(), r.height()) * 0.72;
        DisegnaSimbolo(p, simbolo, QRectF(r.center().x() - lato / 2, r.center().y() - lato / 2, lato, lato), colore);
        return;
    }
    if (!haSimbolo) {
        TestoAdattato(p, r, testo, colore, pixel, Qt::AlignCenter, false, tetto, sillabe);
        return;
    }
    const PostiConSimbolo posti = ConSimbolo(r, pixel);
    DisegnaSimbolo(p, simbolo, posti.simbolo, colore);
    TestoAdattato(p, posti.testo, testo, colore, posti.pixel, Qt::AlignCenter, false, tetto);
}

}  // namespace

// Only the last extension is removed, then the suffix decides the state: "ok_over.png" gives
// Sopra, "ok_giu.png" Premuto, and any other name Normale.
Stato StatoDaNome(const QString& nome) {
    QString stem = nome.toLower();
    const int punto = stem.lastIndexOf(u'.');
    if (punto >= 0) stem = stem.left(punto);
    if (stem.endsWith(QStringLiteral("_over"))) return Stato::Sopra;
    if (stem.endsWith(QStringLiteral("_giu"))) return Stato::Premuto;
    return Stato::Normale;
}

QImage NuovaImmagine(QSize s, const QColor& fondo) {
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(fondo);
    return img;
}

// The state read from the file name is overridden by stato=spento. Shapes: "tondo" is a circle on
// the shorter side, "nudo" has no plate, "scheda" is a flat-cornered tab with an accent underline,
// and anything else is a rounded plate.
QImage Pulsante(const Voce& v, Stato stato) {
    const QSize s = v.dimensione;
    QImage img = NuovaImmagine(s);
    QPainter p(&img);
    Prepara(p);
    const QString forma = v.valore(QStringLiteral("forma"), QStringLiteral("rett"));
    if (v.valore(QStringLiteral("stato")) == u"spento") stato = Stato::Spento;
    const QColor accento = Param(v, QStringLiteral("colore"), tavolozza::Arancio);
    QColor riempi = tavolozza::Pannello, bordo = tavolozza::Bordo, inchiostro = tavolozza::Carta;
    switch (stato) {
    case Stato::Normale:
        // Without a colore parameter the normal state keeps the neutral panel, border and light
        // ink, and the accent shows only on hover.
        if (v.param.contains(QStringLiteral("colore"))) {  // a coloured button keeps its colour
            riempi = accento;
            inchiostro = InchiostroSu(accento);
            bordo = accento.darker(130);
        }
        break;
    case Stato::Sopra:
        riempi = accento;
        bordo = accento.lighter(125);
        inchiostro = InchiostroSu(accento);
        break;
    case Stato::Premuto:
        riempi = tavolozza::Notte;
        bordo = accento;
        inchiostro = accento.lighter(110);
        break;
    case Stato::Spento:
        riempi = tavolozza::Pannello.darker(115);
        bordo = tavolozza::Pannello;
        inchiostro = tavolozza::Grigio.darker(130);
        break;
    }
    QRectF r(0, 0, s.width(), s.height());
    const double minimo = std::min(r.width(), r.height());
    // The corner radius is 18% of the shorter side but at least 2; an 80 x 24 button gets 4.32.
    const double raggio = std::max(2.0, minimo * 0.18);
    if (forma == u"tondo") {
        const QRectF c(r.center().x() - minimo / 2, r.center().y() - minimo / 2, minimo, minimo);
        p.setPen(QPen(bordo, std::max(1.0, minimo / 24)));
        p.setBrush(riempi);
        p.drawEllipse(c.adjusted(1, 1, -1, -1));
    } else if (forma == u"nudo") {  // pictogram only, no plate
        if (stato == Stato::Normale && !v.param.contains(QStringLiteral("colore"))) inchiostro = tavolozza::Carta;
        if (stato == Stato::Sopra) inchiostro = accento;
    } else {
        Piastra(p, r, riempi, bordo, forma == u"scheda" ? 1.5 : raggio);
        // The highlight line spans only between the corner radii, so it does not poke out of the
        // rounded corners.
        if (stato == Stato::Normale && forma != u"scheda")  // a thin light edge on top
            p.fillRect(QRectF(raggio, 1, r.width() - 2 * raggio, 1), Mescola(riempi, tavolozza::Carta, 0.18));
        if (forma == u"scheda" && stato != Stato::Premuto) p.fillRect(QRectF(1, r.height() - 3, r.width() - 2, 2), accento);
    }
    QRectF piena(0, 0, s.width(), s.height());
    // A pressed button's content moves down 1 px, as if pushed in.
    if (stato == Stato::Premuto) piena.translate(0, 1);
    StanzaTesto stanza = StanzaPulsante(v, piena);
    // Only a captionless button with lato=destro gets this layout. Its room shrinks to a square as
    // tall as the room at the right end, with a 1 px border-coloured divider 2 px to its left.
    if (v.valore(QStringLiteral("lato")) == u"destro" && v.testo.isEmpty()) {
        // a drop-down's plate: its pictogram in a square at the right end,
        // parted by a line from the room where the screen writes the choice
        stanza.r = QRectF(stanza.r.right() - stanza.r.height(), stanza.r.top(), stanza.r.height(), stanza.r.height());
        p.fillRect(QRectF(stanza.r.left() - 2, r.top() + 3, 1, r.height() - 7), bordo);
    }
    // a caption alone on a button may split a long word
    Contenuto(p, stanza.r, v.testo, v.simbolo, inchiostro, stanza.pixel, stanza.tetto, true);
    // The strike is drawn twice: first 2.2 times as wide in the fill colour, to cut a gap through
    // the pictogram, then in the ink colour on top.
    if (v.valore(QStringLiteral("barrato")) == u"si") {
        // struck through corner to corner: a thing not to be had here,
        // apart from the same thing merely switched off
        const double lato = std::min(stanza.r.width(), stanza.r.height()) * 0.8;
        const QRectF s(stanza.r.center().x() - lato / 2, stanza.r.center().y() - lato / 2, lato, lato);
        const double tratto = std::max(1.5, lato / 10);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(riempi, tratto * 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(s.bottomLeft(), s.topRight());
        p.setPen(QPen(inchiostro, tratto, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(s.bottomLeft(), s.topRight());
    }
    return img;
}

// A round button's room is the circle's bounding square, inset 12% on each side. Other shapes lose
// max(2, 10% of the shorter side) left and right and 1 px top and bottom. The starting size is 42%
// of the height clamped to the corpo range; tetto is the positive corpo parameter, else 0.
StanzaTesto StanzaPulsante(const Voce& v, const QRectF& piastra) {
    const QSize s = v.dimensione;
    const double minimo = std::min(s.width(), s.height());
    QRectF r = piastra;
    if (v.valore(QStringLiteral("forma"), QStringLiteral("rett")) == u"tondo") {
        r = QRectF(piastra.center().x() - minimo / 2, piastra.center().y() - minimo / 2, minimo, minimo);
        r.adjust(minimo * 0.12, minimo * 0.12, -minimo * 0.12, -minimo * 0.12);
    } else {
        const double margine = std::max(2.0, minimo * 0.1);
        r.adjust(margine, 1, -margine, -1);
    }
    const double pixel = std::clamp(s.height() * 0.42, double(corpo::Minimo), double(corpo::Grande));
    // a row's captions at one size (the row's smallest), set by the generator
    bool ok = false;
    const double riga = v.valore(QStringLiteral("corpo")).toDouble(&ok);
    return {r, pixel, ok && riga > 0 ? riga : 0};
}

// Measures with the same layout Contenuto draws: a lone caption may split words, a caption beside
// a pictogram may not. If either changes alone, the size reported would differ from the one
// painted.
double CorpoDidascalia(const Voce& v) {
    const StanzaTesto stanza = StanzaPulsante(v, QRectF(QPointF(0, 0), v.dimensione));
    if (v.simbolo.isEmpty()) return AdattaTesto(stanza.r, v.testo, stanza.pixel, Qt::AlignCenter, false, stanza.tetto, true).pixel;
    const PostiConSimbolo posti = ConSimbolo(stanza.r, stanza.pixel);
    return AdattaTesto(posti.testo, v.testo, posti.pixel, Qt::AlignCenter, false, stanza.tetto).pixel;
}

// With a fondo colour, a disc (or a rounded square for forma=quadro) is painted first, and the
// content shrinks by 18% of the shorter side on every edge. The caption starts at 30% of the
// height, never below corpo::Minimo.
QImage Icona(const Voce& v) {
    QImage img = NuovaImmagine(v.dimensione);
    QPainter p(&img);
    Prepara(p);
    const QRectF r(0, 0, v.dimensione.width(), v.dimensione.height());
    const QColor colore = Param(v, QStringLiteral("colore"), tavolozza::Carta);
    const QColor fondo = Param(v, QStringLiteral("fondo"), QColor());
    QRectF dentro = r;
    if (fondo.isValid()) {
        const double m = std::min(r.width(), r.height());
        p.setPen(Qt::NoPen);
        p.setBrush(fondo);
        if (v.valore(QStringLiteral("forma")) == u"quadro") p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), m * 0.2, m * 0.2);
        else p.drawEllipse(QRectF(r.center().x() - m / 2, r.center().y() - m / 2, m, m).adjusted(0.5, 0.5, -0.5, -0.5));
        dentro = r.adjusted(m * 0.18, m * 0.18, -m * 0.18, -m * 0.18);
    }
    Contenuto(p, dentro, v.testo, v.simbolo, colore, std::max(double(corpo::Minimo), r.height() * 0.3));
    return img;
}

// The pictogram is drawn only when there is no caption; with both, only the caption shows, at up
// to 70% of the height.
QImage Distintivo(const Voce& v) {
    QImage img = NuovaImmagine(v.dimensione);
    QPainter p(&img);
    Prepara(p);
    const QRectF r(0, 0, v.dimensione.width(), v.dimensione.height());
    const QColor fondo = Param(v, QStringLiteral("colore"), tavolozza::Blu);
    Piastra(p, r, fondo, fondo.darker(140), std::min(r.width(), r.height()) * 0.25);
    const QColor testo = InchiostroSu(fondo);
    if (!v.simbolo.isEmpty() && v.testo.isEmpty()) DisegnaSimbolo(p, v.simbolo, r.adjusted(2, 2, -2, -2), testo);
    else TestoAdattato(p, r.adjusted(0, 0, 0, 0), v.testo, testo, r.height() * 0.7, Qt::AlignCenter, true);
    return img;
}

// stile=v turns the outline and the mark green instead of grey and orange. A marked round box gets
// a dot half its size; a square one gets a tick.
QImage Casella(const Voce& v) {
    QImage img = NuovaImmagine(v.dimensione);
    QPainter p(&img);
    Prepara(p);
    const QRectF r = QRectF(0, 0, v.dimensione.width(), v.dimensione.height()).adjusted(1, 1, -1, -1);
    const bool tonda = v.valore(QStringLiteral("forma")) == u"tondo";
    const bool segnata = v.valore(QStringLiteral("segno")) == u"si";
    const bool stileV = v.valore(QStringLiteral("stile")) == u"v";
    p.setPen(QPen(stileV ? tavolozza::Verde : tavolozza::Grigio, 1.2));
    p.setBrush(tavolozza::Carta);
    if (tonda) p.drawEllipse(r);
    else p.drawRoundedRect(r, 2, 2);
    if (segnata) {
        const QColor c = stileV ? tavolozza::Verde : tavolozza::Arancio;
        if (tonda) {
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(r.adjusted(r.width() * 0.25, r.height() * 0.25, -r.width() * 0.25, -r.height() * 0.25));
        } else {
            DisegnaSimbolo(p, QStringLiteral("spunta"), r.adjusted(1, 1, -1, -1), c);
        }
    }
    return img;
}

// The base colour fills the image first, then a diagonal gradient from 118% lighter at top-left to
// 112% darker at bottom-right lies over it. motivo picks an optional pattern drawn on top.
QImage Sfondo(const Voce& v) {
    const QSize s = v.dimensione;
    const QColor base = Param(v, QStringLiteral("tono"), tavolozza::Notte);
    QImage img = NuovaImmagine(s, base);
    QPainter p(&img);
    Prepara(p);
    const QRectF r(0, 0, s.width(), s.height());
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, base.lighter(118));
    g.setColorAt(1, base.darker(112));
    p.fillRect(r, g);
    const QString motivo = v.valore(QStringLiteral("motivo"));
    const double m = std::min(r.width(), r.height());
    if (motivo == u"campo") {  // faint court lines
        p.setPen(QPen(Mescola(base, tavolozza::Carta, 0.07), std::max(1.0, m / 160)));
        p.setBrush(Qt::NoBrush);
        const QRectF c = r.adjusted(r.width() * 0.06, r.height() * 0.1, -r.width() * 0.06, -r.height() * 0.1);
        p.drawRect(c);
        p.drawLine(QPointF(c.center().x(), c.top()), QPointF(c.center().x(), c.bottom()));
        p.drawEllipse(c.center(), c.height() * 0.12, c.height() * 0.12);
        // The end arcs start at -90 and 90 degrees with 180-degree sweeps, so each bulges into the
        // court from its end line.
        p.drawArc(QRectF(c.left() - c.height() * 0.45, c.center().y() - c.height() * 0.45, c.height() * 0.9, c.height() * 0.9), -90 * 16,
                  180 * 16);
        p.drawArc(QRectF(c.right() - c.height() * 0.45, c.center().y() - c.height() * 0.45, c.height() * 0.9, c.height() * 0.9), 90 * 16,
                  180 * 16);
    } else if (motivo == u"metacampo") {  // half a court seen from above, the basket at the top
        p.setPen(QPen(Mescola(base, tavolozza::Carta, 0.6), std::max(1.0, m / 110)));
        p.setBrush(Qt::NoBrush);
        // One metre fits 15.4 m across and 8.6 m down, leaving margins around the 15 m width. For
        // a 400 x 300 image metro = min(25.97, 34.88) = 25.97. The baseline sits 0.2 m below the
        // top edge.
        const double metro = std::min(r.width() / 15.4, r.height() / 8.6);  // a court is 15 m wide
        const double cx = r.center().x(), fondo = metro * 0.2;
        p.drawLine(QPointF(cx - 7.5 * metro, fondo), QPointF(cx + 7.5 * metro, fondo));
        p.drawLine(QPointF(cx - 7.5 * metro, fondo), QPointF(cx - 7.5 * metro, r.bottom()));
        p.drawLine(QPointF(cx + 7.5 * metro, fondo), QPointF(cx + 7.5 * metro, r.bottom()));
        p.drawRect(QRectF(cx - 2.45 * metro, fondo, 4.9 * metro, 5.8 * metro));  // the key
        p.drawEllipse(QPointF(cx, fondo + 5.8 * metro), 1.8 * metro, 1.8 * metro);
        const QPointF canestro(cx, fondo + 1.575 * metro);
        p.drawLine(QPointF(cx - 0.9 * metro, fondo + 1.2 * metro), QPointF(cx + 0.9 * metro, fondo + 1.2 * metro));
        p.drawEllipse(canestro, 0.25 * metro, 0.25 * metro);
        const double tre = 6.25 * metro;  // the three-point arc and its straight ends
        // Starting at 180 degrees and sweeping 180 draws the half of the circle below the basket;
        // the straight ends then join it up to the baseline.
        p.drawArc(QRectF(canestro.x() - tre, canestro.y() - tre, 2 * tre, 2 * tre), 180 * 16, 180 * 16);
        p.drawLine(QPointF(cx - tre, fondo), QPointF(cx - tre, canestro.y()));
        p.drawLine(QPointF(cx + tre, fondo), QPointF(cx + tre, canestro.y()));
    } else if (motivo == u"pallone") {
        const double d = m * 0.5;
        p.setOpacity(0.95);
        Pallone(p, QRectF(r.width() * 0.5 - d / 2, r.height() * 0.08, d, d), tavolozza::Arancio, tavolozza::Notte);
        p.setOpacity(1);
    } else if (motivo == u"linee") {
        p.setPen(QPen(Mescola(base, tavolozza::Carta, 0.05), 1));
        for (double y = 0; y < r.height(); y += 6) p.drawLine(QPointF(0, y), QPointF(r.width(), y));
    } else if (motivo == u"angolo") {  // a quarter ball in the bottom-right corner
        p.setOpacity(0.16);
        Pallone(p, QRectF(r.right() - m * 0.55, r.bottom() - m * 0.55, m * 1.1, m * 1.1), tavolozza::Arancio, base);
        p.setOpacity(1);
    }
    // striscia is the height of a top band, with a 2 px orange line along its bottom; the title is
    // then written inside the band, left-aligned.
    const int striscia = v.valore(QStringLiteral("striscia"), QStringLiteral("0")).toInt();
    if (striscia > 0) {
        p.fillRect(QRectF(0, 0, r.width(), striscia), tavolozza::Pannello.lighter(115));
        p.fillRect(QRectF(0, striscia - 2, r.width(), 2), tavolozza::Arancio);
    }
    if (v.valore(QStringLiteral("cornice")) == u"si") {
        p.setPen(QPen(tavolozza::Bordo, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
    const QString titolo = v.valore(QStringLiteral("titolo"));
    const QString sotto = v.valore(QStringLiteral("sottotitolo"));
    if (!titolo.isEmpty()) {
        const bool conPalla = motivo == u"pallone";
        // With the ball pattern the title sits below the ball at 62% of the height. With a band it
        // goes inside the band. Otherwise it runs along the top, at most 48 px tall.
        const QRectF t = conPalla ? QRectF(0, r.height() * 0.62, r.width(), r.height() * 0.2)
                                  : (striscia > 0 ? QRectF(8, 0, r.width() - 16, striscia - 2)
                                                  : QRectF(0, r.height() * 0.04, r.width(), std::min(48.0, r.height() * 0.16)));
        TestoAdattato(p, t, titolo, tavolozza::Carta, conPalla ? corpo::Titolo * m / 320 : corpo::Grande,
                      striscia > 0 ? int(Qt::AlignVCenter | Qt::AlignLeft) : int(Qt::AlignCenter));
    }
    if (!sotto.isEmpty())
        TestoAdattato(p, QRectF(0, r.height() * 0.83, r.width(), r.height() * 0.1), sotto, tavolozza::ArancioChiaro, corpo::Medio);
    return img;
}

QImage Stelle(const Voce& v) {
    QImage img = NuovaImmagine(v.dimensione);
    QPainter p(&img);
    Prepara(p);
    // At least one star, five by default. Each gets a slot width / n wide and a centred square of
    // min(slot, height): 100 x 16 with n = 5 gives slots of 20 and stars of 16, offset by 2.
    const int n = std::max(1, v.valore(QStringLiteral("n"), QStringLiteral("5")).toInt());
    const double passo = double(v.dimensione.width()) / n;
    const double lato = std::min(passo, double(v.dimensione.height()));
    for (int i = 0; i < n; ++i)
        DisegnaSimbolo(p, QStringLiteral("stella"), QRectF(i * passo + (passo - lato) / 2, (v.dimensione.height() - lato) / 2, lato, lato),
                       Param(v, QStringLiteral("colore"), tavolozza::Oro));
    return img;
}

// Vertical divider lines in half-transparent dark fall every `height` pixels, cutting the bar into
// square steps.
QImage Barra(const Voce& v) {
    QImage img = NuovaImmagine(v.dimensione);
    QPainter p(&img);
    Prepara(p);
    const QRectF r(0, 0, v.dimensione.width(), v.dimensione.height());
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, Param(v, QStringLiteral("colore"), tavolozza::Verde));
    g.setColorAt(1, Param(v, QStringLiteral("colore2"), tavolozza::Oro));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.height() / 2.5, r.height() / 2.5);
    p.setPen(QPen(Mescola(tavolozza::Notte, Qt::transparent, 0.5), 1));
    for (double x = r.height(); x < r.width(); x += r.height()) p.drawLine(QPointF(x, 2), QPointF(x, r.height() - 2));
    return img;
}

QImage Quarti(const Voce& v) {
    QImage img = NuovaImmagine(v.dimensione);
    QPainter p(&img);
    Prepara(p);
    // Slots whose index is below accesi are lit; 4 or more lights all of them, 0 or less none.
    const int accesi = v.valore(QStringLiteral("accesi")).toInt();
    const double w = v.dimensione.width() / 4.0, h = v.dimensione.height();
    for (int i = 0; i < 4; ++i)
        Piastra(p, QRectF(i * w + 1, 1, w - 2, h - 2), i < accesi ? tavolozza::Arancio : tavolozza::Pannello, tavolozza::Bordo, 2);
    return img;
}

QImage Tabellone(const Voce& v) {
    QImage img = NuovaImmagine(v.dimensione, tavolozza::Notte);
    QPainter p(&img);
    Prepara(p);
    const QRectF r(0, 0, v.dimensione.width(), v.dimensione.height());
    // turni is the smallest count with 2^turni >= squadre (at least 2, default 8), so 8 teams give
    // 3 rounds and 7 columns, the middle one for the final.
    const int squadre = std::max(2, v.valore(QStringLiteral("squadre"), QStringLiteral("8")).toInt());
    int turni = 0;
    while ((1 << turni) < squadre) ++turni;
    // Two halves facing each other, the final in the middle. Without the
    // slots (caselle=no) the screen frames its own club cells where it puts
    // them, and the picture keeps the cup and the title.
    const double colonna = r.width() / (2 * turni + 1);
    const bool caselle = v.valore(QStringLiteral("caselle"), QStringLiteral("si")) != QLatin1String("no");
    p.setPen(QPen(tavolozza::Bordo, 2));
    // Inside the round loop caselle is that round's slot count, (squadre / 2) >> t, which is 4, 2,
    // 1 for 8 teams. It hides the outer flag, which gates only the loop condition here.
    for (int lato = 0; lato < 2 && caselle; ++lato) {
        for (int t = 0; t < turni; ++t) {
            const int caselle = (squadre / 2) >> t;
            const double passo = (r.height() - 20) / caselle;
            for (int k = 0; k < caselle; ++k) {
                const double y = 10 + passo * (k + 0.5);
                const double x = lato == 0 ? t * colonna + 4 : r.width() - (t + 1) * colonna + 4;
                Piastra(p, QRectF(x, y - 9, colonna - 14, 18), tavolozza::Pannello, tavolozza::Bordo, 3);
                if (t + 1 < turni || true) {
                    const double x2 = lato == 0 ? x + colonna - 14 : x;
                    const double dx = lato == 0 ? 8 : -8;
                    p.setPen(QPen(tavolozza::Bordo, 2));
                    // Each slot gets an 8 px stub toward the centre. An even slot also drops a
                    // line one step down to its partner, joining the pair the next round merges.
                    p.drawLine(QPointF(x2, y), QPointF(x2 + dx, y));
                    if (k % 2 == 0 && caselle > 1) p.drawLine(QPointF(x2 + dx, y), QPointF(x2 + dx, y + passo));
                }
            }
        }
    }
    // The cup is at most a column wide and 30% of the height, above the centre. The final slot
    // below it appears only when slots are drawn.
    const double d = std::min(colonna, r.height() * 0.3);
    DisegnaSimbolo(p, QStringLiteral("coppa"), QRectF(r.center().x() - d / 2, r.center().y() - d * 0.9, d, d), tavolozza::Oro);
    if (caselle)
        Piastra(p, QRectF(r.center().x() - colonna / 2 + 4, r.center().y() + 6, colonna - 8, 18), tavolozza::Pannello.lighter(120),
                tavolozza::Arancio, 3);
    TestoAdattato(p, QRectF(0, r.height() - 20, r.width(), 18), v.valore(QStringLiteral("titolo")), tavolozza::Grigio, corpo::Piccolo);
    return img;
}

QImage Schede(const Voce& v) {
    QImage img = NuovaImmagine(v.dimensione);
    QPainter p(&img);
    Prepara(p);
    // Labels are split on '|', so an absent parameter still gives one empty tab. Tabs share the
    // width equally, and the one at index attiva is orange with dark ink.
    const QStringList etichette = v.valore(QStringLiteral("etichette")).split(u'|');
    const int attiva = v.valore(QStringLiteral("attiva")).toInt();
    const double w = double(v.dimensione.width()) / etichette.size(), h = v.dimensione.height();
    for (int i = 0; i < etichette.size(); ++i) {
        const QRectF c(i * w, 0, w, h);
        Piastra(p, c.adjusted(0.5, 0, -0.5, 0), i == attiva ? tavolozza::Arancio : tavolozza::Pannello, tavolozza::Bordo, 3);
        TestoAdattato(p, c.adjusted(3, 0, -3, 0), etichette[i], i == attiva ? tavolozza::Inchiostro : tavolozza::Carta, h * 0.5);
    }
    return img;
}

QImage Ruota(const Voce& v) {
    QImage img = NuovaImmagine(v.dimensione);
    QPainter p(&img);
    Prepara(p);
    const QRectF r(0, 0, v.dimensione.width(), v.dimensione.height());
    const int fotogramma = v.valore(QStringLiteral("fotogramma")).toInt();
    // Every frame turns the wheel by a fifth of a 36-degree slice, 7.2 degrees, so five frames
    // advance one slice. Odd slices are orange, 0, 4 and 8 blue, and 2 and 6 light.
    const int spicchi = 10;
    const double d = std::min(r.width(), r.height()) - 6;
    // The wheel is 6 px smaller than the image and shifted 3 px down, under the red pointer at the
    // top centre.
    const QRectF c(r.center().x() - d / 2, r.center().y() - d / 2 + 3, d, d);
    const double giro = fotogramma * (360.0 / spicchi) / 5.0;  // five frames step one slice
    for (int i = 0; i < spicchi; ++i) {
        p.setPen(QPen(tavolozza::Notte, 1));
        p.setBrush(i % 2 ? tavolozza::Arancio : (i % 4 == 0 ? tavolozza::Blu : tavolozza::Carta));
        p.drawPie(c, int((giro + i * 360.0 / spicchi) * 16), int(360.0 / spicchi * 16));
    }
    p.setBrush(tavolozza::Notte);
    p.drawEllipse(c.center(), d * 0.12, d * 0.12);
    Pallone(p, QRectF(c.center().x() - d * 0.09, c.center().y() - d * 0.09, d * 0.18, d * 0.18));
    p.setPen(Qt::NoPen);
    p.setBrush(tavolozza::Rosso);
    p.drawPolygon(QPolygonF({{r.center().x() - 7, 0}, {r.center().x() + 7, 0}, {r.center().x(), 14}}));
    return img;
}

QImage Arena(const Voce& v) {
    const QSize s = v.dimensione;
    QImage img = NuovaImmagine(s, tavolozza::Notte);
    QPainter p(&img);
    Prepara(p);
    const double W = s.width(), H = s.height();
    // taglia scales the scene: luci = 3 + taglia / 20 and file = 2 + taglia / 10, so the default
    // 50 gives 5 lights and 7 rows.
    const int decine = v.valore(QStringLiteral("taglia"), QStringLiteral("50")).toInt();  // 5..100
    Generatore g(Seme(v.nome));
    // Roof and lights.
    QLinearGradient cielo(0, 0, 0, H * 0.5);
    cielo.setColorAt(0, tavolozza::Notte.darker(130));
    cielo.setColorAt(1, tavolozza::Pannello);
    p.fillRect(QRectF(0, 0, W, H), cielo);
    const int luci = 3 + decine / 20;
    for (int i = 0; i < luci; ++i) {
        QRadialGradient lg(QPointF(W * (i + 0.5) / luci, H * 0.05), W * 0.1);
        lg.setColorAt(0, QColor(255, 244, 214, 150));
        lg.setColorAt(1, QColor(255, 244, 214, 0));
        p.fillRect(QRectF(0, 0, W, H * 0.3), lg);
    }
    // Stands: more tiers and a denser crowd for a bigger arena.
    const int file = 2 + decine / 10;
    // The stands grow upward from 0.58 of the height, rising 3.5% of the height per row up to 12
    // rows; 7 rows begin at 0.255 H.
    const double cima = H * (0.5 - 0.035 * std::min(file, 12));
    const double fondoTribuna = H * 0.58;
    const double altezzaFila = (fondoTribuna - cima) / file;
    for (int f = 0; f < file; ++f) {
        const double y = cima + f * altezzaFila;
        // Back rows are inset more from both sides, so the stands narrow toward the top like a far
        // tier.
        const double rientro = (file - f) * W * 0.012;
        p.fillRect(QRectF(rientro, y, W - 2 * rientro, altezzaFila - 1), Mescola(tavolozza::Pannello, tavolozza::Bordo, f % 2 ? 0.3 : 0.6));
        // Each 4 px spot is filled with chance 0.35 + 0.6 * taglia / 100, which is 0.65 at 50. A
        // filled fan is orange with chance 0.2; otherwise the light and grey tones split the rest
        // about evenly.
        const double pieno = 0.35 + 0.6 * decine / 100.0;
        for (double x = rientro + 2; x < W - rientro - 2; x += 4) {
            if (g.unif() > pieno) continue;
            const QColor tifoso =
                g.unif() < 0.2 ? tavolozza::Arancio : (g.unif() < 0.5 ? tavolozza::Carta.darker(150) : tavolozza::Grigio.darker(120));
            p.setPen(Qt::NoPen);
            p.setBrush(tifoso);
            p.drawEllipse(QPointF(x, y + altezzaFila * 0.45), 1.4, 1.4);
        }
    }
    // The court in perspective.
    QPolygonF campo({{W * 0.12, H * 0.98}, {W * 0.88, H * 0.98}, {W * 0.74, H * 0.6}, {W * 0.26, H * 0.6}});
    p.setPen(Qt::NoPen);
    p.setBrush(tavolozza::Parquet);
    p.drawPolygon(campo);
    p.setPen(QPen(tavolozza::Carta, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(campo);
    p.drawLine(QPointF(W * 0.19, H * 0.79), QPointF(W * 0.81, H * 0.79));
    p.drawEllipse(QPointF(W * 0.5, H * 0.79), W * 0.06, H * 0.04);
    // Scoreboard: two dark score panels and a ball, no figure (the screen
    // writes the club's own seat count beside the picture).
    const QRectF tabellone(W * 0.42, H * 0.02, W * 0.16, H * 0.1);
    Piastra(p, tabellone, tavolozza::Notte, tavolozza::Arancio, 2);
    const double lato = tabellone.height() * 0.6;
    for (const double x : {tabellone.left() + tabellone.width() * 0.08, tabellone.right() - tabellone.width() * 0.08 - lato * 1.2})
        Piastra(p, QRectF(x, tabellone.center().y() - lato / 2, lato * 1.2, lato), tavolozza::Pannello, tavolozza::Bordo, 1.5);
    Pallone(p, QRectF(tabellone.center().x() - lato / 2, tabellone.center().y() - lato / 2, lato, lato));
    return img;
}

QImage Trofeo(const Voce& v) {
    QImage img = NuovaImmagine(v.dimensione);
    QPainter p(&img);
    Prepara(p);
    const QRectF r(0, 0, v.dimensione.width(), v.dimensione.height());
    const QColor colore = Param(v, QStringLiteral("colore"), tavolozza::Oro);
    // The cup takes the top 62% of the image and the plate starts at 60%; being drawn after, the
    // plate covers the cup's foot.
    DisegnaSimbolo(p, QStringLiteral("coppa"), QRectF(r.width() * 0.18, 0, r.width() * 0.64, r.height() * 0.62), colore);
    // The plate under the cup, room for a caption of two short lines.
    const QRectF targa(0.5, r.height() * 0.6, r.width() - 1, r.height() * 0.4 - 0.5);
    Piastra(p, targa, colore.darker(170), colore.darker(120), 3);
    TestoAdattato(p, targa.adjusted(1, 0, -1, 0), v.testo, tavolozza::Carta, corpo::Piccolo, Qt::AlignCenter, true);
    return img;
}

QImage Intestazione(const Voce& v) {
    QImage img = NuovaImmagine(v.dimensione);
    QPainter p(&img);
    Prepara(p);
    const QRectF r(0, 0, v.dimensione.width(), v.dimensione.height());
    const QColor colore = Param(v, QStringLiteral("colore"), tavolozza::Blu);
    Piastra(p, r, colore, colore.darker(140), std::min(r.width(), r.height()) * 0.12);
    // A near-square header (width no more than 1.5 times the height) shows a podium above its
    // caption; a wider one shows the caption alone across the plate.
    if (r.width() <= r.height() * 1.5) {
        DisegnaSimbolo(p, QStringLiteral("podio"), QRectF(r.width() * 0.2, r.height() * 0.08, r.width() * 0.6, r.height() * 0.45),
                       Mescola(colore, tavolozza::Carta, 0.45));
        TestoAdattato(p, QRectF(2, r.height() * 0.55, r.width() - 4, r.height() * 0.42), v.testo, tavolozza::Carta, r.height() * 0.3);
    } else {
        TestoAdattato(p, r.adjusted(6, 0, -6, 0), v.testo, tavolozza::Carta, r.height() * 0.55);
    }
    return img;
}

QImage Ombra(const Voce& v) {
    QImage img = NuovaImmagine(v.dimensione);
    QPainter p(&img);
    Prepara(p);
    const QRectF r(0, 0, v.dimensione.width(), v.dimensione.height());
    // darkest in the middle, fading to nothing at the edges
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) / 2);
    g.setColorAt(0, QColor(0, 0, 0, 150));
    g.setColorAt(0.7, QColor(0, 0, 0, 90));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, r.height() * 0.3, r.height() * 0.3);
    return img;
}

QImage LogoCompetizione(QSize s, const QString& sigla, const QColor& colore, const QString& titolo) {
    QImage img = NuovaImmagine(s);
    QPainter p(&img);
    Prepara(p);
    const QRectF r(0, 0, s.width(), s.height());
    const double d = std::min(r.width(), r.height());
    const QRectF c(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    // Below 24 px on the shorter side, only a disc with the first two letters is drawn. Larger
    // sizes get the shield with a ball and the full initials; the titolo argument is drawn in
    // neither form.
    if (d < 24) {  // the bottom-bar form: a plain disc with the initials
        p.setPen(Qt::NoPen);
        p.setBrush(colore);
        p.drawEllipse(c.adjusted(0.5, 0.5, -0.5, -0.5));
        TestoAdattato(p, c.adjusted(1, 1, -1, -1), sigla.left(2), InchiostroSu(colore), d * 0.6, Qt::AlignCenter, true);
        return img;
    }
    // Shield: a coloured badge with a ball, the initials and a ribbon.
    QPainterPath scudo;
    scudo.moveTo(c.left() + d * 0.1, c.top() + d * 0.06);
    scudo.lineTo(c.right() - d * 0.1, c.top() + d * 0.06);
    scudo.lineTo(c.right() - d * 0.1, c.top() + d * 0.55);
    scudo.quadTo(c.right() - d * 0.1, c.bottom() - d * 0.12, c.center().x(), c.bottom() - d * 0.02);
    scudo.quadTo(c.left() + d * 0.1, c.bottom() - d * 0.12, c.left() + d * 0.1, c.top() + d * 0.55);
    scudo.closeSubpath();
    p.setPen(QPen(colore.darker(150), std::max(1.0, d / 40)));
    p.setBrush(colore);
    p.drawPath(scudo);
    p.setOpacity(0.9);
    Pallone(p, QRectF(c.center().x() - d * 0.17, c.top() + d * 0.12, d * 0.34, d * 0.34));
    p.setOpacity(1);
    const QColor scritta = InchiostroSu(colore);
    TestoAdattato(p, QRectF(c.left() + d * 0.12, c.top() + d * 0.47, d * 0.76, d * 0.28), sigla, scritta, d * 0.26, Qt::AlignCenter, true);
    Q_UNUSED(titolo);
    return img;
}

}  // namespace corvana::assets
