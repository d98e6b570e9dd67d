#include "Stile.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <cmath>

namespace corvana::assets {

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
        {QStringLiteral("notte"), tavolozza::Notte},   {QStringLiteral("pannello"), tavolozza::Pannello},
        {QStringLiteral("bordo"), tavolozza::Bordo},   {QStringLiteral("arancio"), tavolozza::Arancio},
        {QStringLiteral("carta"), tavolozza::Carta},   {QStringLiteral("inchiostro"), tavolozza::Inchiostro},
        {QStringLiteral("blu"), tavolozza::Blu},       {QStringLiteral("verde"), tavolozza::Verde},
        {QStringLiteral("rosso"), tavolozza::Rosso},   {QStringLiteral("oro"), tavolozza::Oro},
        {QStringLiteral("grigio"), tavolozza::Grigio}, {QStringLiteral("parquet"), tavolozza::Parquet},
        {QStringLiteral("arancio-chiaro"), tavolozza::ArancioChiaro},
    };
    const QString t = testo.trimmed().toLower();
    if (t.startsWith(u'#')) {
        QColor c = QColor::fromString(t);
        return c.isValid() ? c : QColor();
    }
    return nomi.value(t, QColor());
}

QColor Mescola(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

double Luminanza(const QColor& c) {
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

void TestoAdattato(QPainter& p, const QRectF& r, const QString& testo, const QColor& colore,
                   double pixel, int allinea, bool condensato) {
    if (testo.isEmpty() || r.width() < 2 || r.height() < 2) return;
    p.save();
    p.setPen(colore);
    for (double px = pixel; px >= corpo::Minimo - 0.5; px -= 0.5) {
        QFont f = Carattere(px, true, condensato || px < pixel * 0.8);
        QFontMetricsF m(f);
        const bool entra1 = m.horizontalAdvance(testo) <= r.width() && m.height() <= r.height();
        const bool puoDue = testo.contains(u' ') && m.height() * 2 <= r.height();
        if (entra1 || (puoDue && m.boundingRect(r, int(allinea) | Qt::TextWordWrap, testo).height() <= r.height() &&
                       m.boundingRect(r, int(allinea) | Qt::TextWordWrap, testo).width() <= r.width())) {
            p.setFont(f);
            p.drawText(r, int(allinea) | (entra1 ? 0 : int(Qt::TextWordWrap)), testo);
            p.restore();
            return;
        }
    }
    // Still too long: the smallest condensed size, narrowed to fit (elided
    // only when even that is not enough).
    QFont f = Carattere(corpo::Minimo, true, true);
    p.setFont(f);
    const double serve = QFontMetricsF(f).horizontalAdvance(testo) + 1;
    const double k = r.width() / serve;
    if (k >= 0.7) {
        p.translate(r.center().x(), 0);
        p.scale(k, 1);
        p.drawText(QRectF(-serve / 2, r.top(), serve, r.height()), allinea, testo);
    } else {
        p.drawText(r, allinea, QFontMetricsF(f).elidedText(testo, Qt::ElideRight, r.width()));
    }
    p.restore();
}

void Piastra(QPainter& p, const QRectF& r, const QColor& riempi, const QColor& bordo, double raggio) {
    p.save();
    p.setPen(bordo.isValid() ? QPen(bordo, 1) : Qt::NoPen);
    p.setBrush(riempi);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), raggio, raggio);
    p.restore();
}

void Pallone(QPainter& p, const QRectF& r, const QColor& colore, const QColor& cuciture) {
    p.save();
    const double d = std::min(r.width(), r.height());
    const QRectF q(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawEllipse(q);
    QPen pen(cuciture, std::max(1.0, d / 22));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.setClipRegion(QRegion(q.toAlignedRect(), QRegion::Ellipse));
    p.drawLine(QPointF(q.left(), q.center().y()), QPointF(q.right(), q.center().y()));
    p.drawLine(QPointF(q.center().x(), q.top()), QPointF(q.center().x(), q.bottom()));
    // The two curved seams, bulging towards the centre.
    p.drawEllipse(QRectF(q.left() - d * 0.62, q.top() - d * 0.05, d * 0.9, d * 1.1));
    p.drawEllipse(QRectF(q.right() - d * 0.28, q.top() - d * 0.05, d * 0.9, d * 1.1));
    p.setClipping(false);
    p.drawEllipse(q.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

uint32_t Seme(const QString& testo) {
    uint32_t h = 2166136261u;
    for (QChar c : testo) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

void Prepara(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

}  // namespace corvana::assets
