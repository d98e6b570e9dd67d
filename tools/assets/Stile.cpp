/*
 * Shared drawing style for generated assets: font creation, colour parsing and blending, fitting a
 * caption into a rectangle, rounded plates, a ball glyph, a seed derived from text, and painter
 * setup. The core is AdattaTesto, which tries font sizes downward in half-pixel steps. At each
 * size it tries one line, then word wrap for phrases or a hyphenated two-line split for single
 * words, and it ends with a horizontal squeeze or elision at the minimum size. TestoAdattato
 * paints the resulting Didascalia. Break points come from PuntiDiSillaba and are chosen by
 * Sillabata.
 */
#include "Stile.h"
#include "platform/gui/Inchiostro.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace corvana::assets {

// The size is rounded to whole pixels and never goes below 6: 5.4 becomes 6 and 12.6 becomes 13.
// Hinting is turned off and antialiasing preferred, so glyph widths follow the requested size
// closely.
QFont Carattere(double pixel, bool grassetto, bool condensato) {
    QFont f(condensato ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(6, int(std::lround(pixel))));
    f.setBold(grassetto);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QColor ColoreDa(const QString& testo) {
    static const QHash<QString, QColor> nomi = {
        {QStringLiteral("notte"), tavolozza::Notte},
        {QStringLiteral("pannello"), tavolozza::Pannello},
        {QStringLiteral("bordo"), tavolozza::Bordo},
        {QStringLiteral("arancio"), tavolozza::Arancio},
        {QStringLiteral("carta"), tavolozza::Carta},
        {QStringLiteral("inchiostro"), tavolozza::Inchiostro},
        {QStringLiteral("blu"), tavolozza::Blu},
        {QStringLiteral("verde"), tavolozza::Verde},
        {QStringLiteral("rosso"), tavolozza::Rosso},
        {QStringLiteral("oro"), tavolozza::Oro},
        {QStringLiteral("grigio"), tavolozza::Grigio},
        {QStringLiteral("parquet"), tavolozza::Parquet},
        {QStringLiteral("arancio-chiaro"), tavolozza::ArancioChiaro},
    };
    // Matching is on trimmed, lower-cased text, so " Arancio " finds arancio. A value starting
    // with # goes to QColor::fromString. Both an unparsable hex string and an unknown name return
    // an invalid QColor, which callers can test with isValid.
    const QString t = testo.trimmed().toLower();
    if (t.startsWith(u'#')) {
        QColor c = QColor::fromString(t);
        return c.isValid() ? c : QColor();
    }
    return nomi.value(t, QColor());
}

// Blends each channel linearly, alpha included: t = 0 gives a and t = 1 gives b. For example, t =
// 0.5 between (1, 0, 0) and (0, 0, 1) gives (0.5, 0, 0.5).
QColor Mescola(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Chooses between Carta and Inchiostro for text on fondo by passing both to InchiostroLeggibile.
QColor InchiostroSu(const QColor& fondo) { return InchiostroLeggibile(fondo, tavolozza::Carta, tavolozza::Inchiostro); }

namespace {

// The character is lower-cased first, so capitals and the listed accented vowels also count.
bool Vocale(QChar c) { return QStringLiteral("aeiouàèéìòóù").contains(c.toLower()); }

// Where an Italian word may break between syllables: before a consonant that
// opens a syllable (ca-sa), or between two consonants that do not start one
// together (rim-bal-zi, stop-pa-te; not before the l or r of bl, tr..., nor
// inside ch, gh, gn, sc or an s before a consonant). Each side keeps two
// letters and a vowel.
std::vector<int> PuntiDiSillaba(const QString& parola) {
    std::vector<int> punti;
    const int n = int(parola.size());
    const auto lettera = [&](int i) { return i >= 0 && i < n && parola.at(i).isLetter(); };
    // i is the index where the second part would start. Running it from 2 to n - 2 leaves at least
    // two characters on each side, and positions next to a non-letter are skipped. For porta, i =
    // 2 fails because o, r, t does not match either pattern. i = 3 falls between r and t, which
    // are neither a liquid pair nor a joined pair, so it gives por-ta.
    for (int i = 2; i <= n - 2; ++i) {
        if (!lettera(i - 1) || !lettera(i) || !lettera(i + 1)) continue;
        const QChar a = parola.at(i - 1).toLower(), b = parola.at(i).toLower(), c = parola.at(i + 1).toLower();
        bool ok = false;
        if (!Vocale(b) && Vocale(c) && Vocale(a)) ok = true;  // ca-sa
        else if (!Vocale(a) && !Vocale(b)) {
            const bool liquida = (b == u'l' || b == u'r') && QStringLiteral("bcdfgptv").contains(a);
            // Because of the a == s test, an s followed by any consonant is never split from it.
            const bool unita = (b == u'h' && (a == u'c' || a == u'g')) || (a == u'g' && b == u'n') || a == u's';
            ok = !liquida && !unita;
        }
        const auto haVocale = [](const QString& t) { return std::any_of(t.begin(), t.end(), [](QChar ch) { return Vocale(ch); }); };
        // Both halves must contain a vowel, so a break never leaves a fragment made only of
        // consonants.
        if (ok && haVocale(parola.left(i)) && haVocale(parola.mid(i))) punti.push_back(i);
    }
    return punti;
}

// A single word on two lines, split with a hyphen where both lines are the
// narrowest; empty when no split fits `larghezza`.
QString Sillabata(const QString& parola, const QFontMetricsF& m, double larghezza) {
    QString migliore;
    double piuLarga = 0;
    // Keeps the break whose wider line, hyphen included, is narrowest among those that fit
    // larghezza. On a tie the earlier break stays, because only a strictly smaller width replaces
    // it.
    for (int i : PuntiDiSillaba(parola)) {
        const QString prima = parola.left(i) + u'-', seconda = parola.mid(i);
        const double w = std::max(m.horizontalAdvance(prima), m.horizontalAdvance(seconda));
        if (w <= larghezza && (migliore.isEmpty() || w < piuLarga)) {
            migliore = prima + u'\n' + seconda;
            piuLarga = w;
        }
    }
    return migliore;
}

}  // namespace

Didascalia AdattaTesto(const QRectF& r, const QString& testo, double pixel, int allinea, bool condensato, double tetto, bool sillabe) {
    Didascalia d;
    d.testo = testo;
    // Empty text, or a rectangle under 2 pixels in either direction, returns at once with only the
    // text copied in.
    if (testo.isEmpty() || r.width() < 2 || r.height() < 2) return d;
    // A single word split in two only when on one line it would have to
    // shrink to the smallest sizes.
    const bool parola = !testo.contains(u' ');
    double unaRiga = 0;
    // unaRiga records the largest size, from pixel down to corpo::Minimo, at which the text fits
    // on one line, and stays 0 when no size does. Below 80 percent of the requested size the
    // condensed face is used: with pixel 20, that means every size under 16.
    for (double px = pixel; px >= corpo::Minimo - 0.5 && unaRiga == 0; px -= 0.5) {
        const QFontMetricsF m(Carattere(px, true, condensato || px < pixel * 0.8));
        if (m.horizontalAdvance(testo) <= r.width() && m.height() <= r.height()) unaRiga = px;
    }
    // Hyphenation is allowed only for a single word whose one-line size would fall below
    // corpo::Piccolo, or that never fits on one line (unaRiga 0).
    const bool sillaba = sillabe && parola && unaRiga < corpo::Piccolo;
    for (double px = pixel; px >= corpo::Minimo - 0.5; px -= 0.5) {
        // A positive tetto skips the larger sizes without changing where the search ends; a tetto
        // below corpo::Minimo skips every size and leads to the fallback.
        if (tetto > 0 && px > tetto + 0.01) continue;
        d.pixel = px;
        d.condensato = condensato || px < pixel * 0.8;
        QFontMetricsF m(Carattere(px, true, d.condensato));
        const bool entra1 = m.horizontalAdvance(testo) <= r.width() && m.height() <= r.height();
        const bool puoDue = m.height() * 2 <= r.height();
        // At each size the order is one line, then word wrap for text with spaces, then a
        // hyphenated split for a single word. The first that fits returns with d.pixel set to that
        // size.
        if (entra1) return d;
        if (puoDue && !parola) {
            // boundingRect with TextWordWrap measures the wrapped block within r's width. The size
            // is accepted only if that block fits r in both directions.
            const QRectF b = m.boundingRect(r, int(allinea) | Qt::TextWordWrap, testo);
            if (b.height() <= r.height() && b.width() <= r.width()) {
                d.aCapo = true;
                return d;
            }
        }
        if (puoDue && sillaba) {
            const QString due = Sillabata(testo, m, r.width());
            if (!due.isEmpty()) {
                // The text now holds the hyphen and a newline, so it draws as two lines without
                // word wrap.
                d.testo = due;
                return d;
            }
        }
    }
    // Still too long: the smallest condensed size, narrowed to fit (elided
    // only when even that is not enough).
    d.pixel = corpo::Minimo;
    d.condensato = true;
    const double serve = QFontMetricsF(Carattere(d.pixel, true, true)).horizontalAdvance(testo) + 1;
    // The width is measured in the condensed bold face plus one pixel of margin, and stretta is
    // the horizontal scale needed to fit. For example, r 80 wide and text needing 100 gives 0.8.
    d.stretta = r.width() / serve;
    if (d.stretta < 0.7) d.testo = QFontMetricsF(Carattere(d.pixel, true, true)).elidedText(testo, Qt::ElideRight, r.width());
    return d;
}

void TestoAdattato(QPainter& p, const QRectF& r, const QString& testo, const QColor& colore, double pixel, int allinea, bool condensato,
                   double tetto, bool sillabe) {
    const Didascalia d = AdattaTesto(r, testo, pixel, allinea, condensato, tetto, sillabe);
    // A non-positive size from AdattaTesto leaves nothing to draw.
    if (d.pixel <= 0) return;
    p.save();
    p.setPen(colore);
    p.setFont(Carattere(d.pixel, true, d.condensato));
    // A stretta of 1 or more means the text fits normally. Below 0.7 the text was already elided,
    // so it is also drawn unscaled. Only values in between take the squeezed path.
    if (d.stretta >= 1 || d.stretta < 0.7) {
        p.drawText(r, int(allinea) | (d.aCapo ? int(Qt::TextWordWrap) : 0), d.testo);
    } else {
        // The text is laid out in a rect serve wide, centred on x 0, then scaled horizontally
        // about r's centre. For example, with r 80 wide and stretta 0.8, the 100-wide rect from
        // -50 to 50 becomes -40 to 40 around the centre.
        const double serve = r.width() / d.stretta;
        p.translate(r.center().x(), 0);
        p.scale(d.stretta, 1);
        p.drawText(QRectF(-serve / 2, r.top(), serve, r.height()), allinea, d.testo);
    }
    p.restore();
}

void Piastra(QPainter& p, const QRectF& r, const QColor& riempi, const QColor& bordo, double raggio) {
    p.save();
    p.setPen(bordo.isValid() ? QPen(bordo, 1) : Qt::NoPen);
    p.setBrush(riempi);
    // The half-pixel inset puts a 1-pixel border on pixel centres inside r. An invalid bordo means
    // no outline.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), raggio, raggio);
    p.restore();
}

void Pallone(QPainter& p, const QRectF& r, const QColor& colore, const QColor& cuciture) {
    p.save();
    // The ball is the largest square centred in r. The seam width scales with it, at d / 22 but
    // never under 1 pixel.
    const double d = std::min(r.width(), r.height());
    const QRectF q(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawEllipse(q);
    QPen pen(cuciture, std::max(1.0, d / 22));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The clip keeps the seams inside the ball and uses the integer-aligned rect. Clipping is
    // turned off before the final outline so that the edge is not cut.
    p.setClipRegion(QRegion(q.toAlignedRect(), QRegion::Ellipse));
    p.drawLine(QPointF(q.left(), q.center().y()), QPointF(q.right(), q.center().y()));
    p.drawLine(QPointF(q.center().x(), q.top()), QPointF(q.center().x(), q.bottom()));
    // The two curved seams, bulging towards the centre.
    p.drawEllipse(QRectF(q.left() - d * 0.62, q.top() - d * 0.05, d * 0.9, d * 1.1));
    // The right ellipse mirrors the left one, spanning from right - 0.28d to right + 0.62d. Each
    // ellipse therefore shows 0.28 of the diameter inside the clip.
    p.drawEllipse(QRectF(q.right() - d * 0.28, q.top() - d * 0.05, d * 0.9, d * 1.1));
    p.setClipping(false);
    p.drawEllipse(q.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

// Mixes each UTF-16 code unit into a 32-bit value by XOR and then multiplication, wrapping modulo
// 2^32. The same text always gives the same seed, and the order of characters changes the result.
uint32_t Seme(const QString& testo) {
    uint32_t h = 2166136261u;
    for (QChar c : testo) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

// Turns on shape and text antialiasing and smooth pixmap scaling for p, so curves and fractional
// coordinates produced by scaling are drawn smoothly.
void Prepara(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace corvana::assets
