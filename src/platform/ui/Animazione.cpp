/*
 * Plays a JSON action description on a drawn half court. carica reads its frames, pace, court size
 * and basket. avvia starts a timer whose ticks go to avanza, which steps the frame and repaints
 * until the last frame, then stops the timer and emits finito. paintEvent scales metres to the
 * widget's size and draws the court, the current frame's two groups and the ball. One speed
 * factor, shared by every player, divides the timer's interval.
 */
#include "platform/ui/Animazione.h"
#include "platform/base/Stato.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

namespace corvana {

namespace {
double accelerazione = 1.0;
const AzzeraStato azzeraAccelerazione(
    "accelerazione", [] { accelerazione = 1.0; }, [] { accelerazione = 1000; },
    [] { return ConfrontaParti({"accelerazione"}, std::tie(accelerazione), std::tuple(1.0)); });
}  // namespace

void Animazione::impostaAccelerazione(double f) { accelerazione = f > 0 ? f : 1.0; }

Animazione::Animazione(QWidget* parent) : ConBordo<QWidget>(parent) {
    setMinimumSize(280, 300);
    Collega(&timer_, &QTimer::timeout, this, &Animazione::avanza);
}

bool Animazione::carica(const QString& percorso) {
    // Stopped and emptied first, so a failed load leaves nothing to play and no stale frame
    // number.
    ferma();
    frames_ = {};
    fotogramma_ = 0;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly) || f.size() > 4 * 1024 * 1024) return false;
    const QJsonDocument d = QJsonDocument::fromJson(f.readAll());
    if (!d.isObject()) return false;
    const QJsonObject o = d.object();
    const QJsonArray fr = o.value(QStringLiteral("frames")).toArray();
    if (fr.isEmpty()) return false;
    frames_ = fr;
    // A missing or non-numeric fps reads as 12, then is held within 1 to 60.
    fps_ = std::clamp(o.value(QStringLiteral("fps")).toDouble(12), 1.0, 60.0);
    const QJsonObject campo = o.value(QStringLiteral("campo")).toObject();
    // At least 1 metre, because punto and paintEvent divide the widget's size by these.
    lunghezza_ = std::max(1.0, campo.value(QStringLiteral("lunghezza")).toDouble(14));
    larghezza_ = std::max(1.0, campo.value(QStringLiteral("larghezza")).toDouble(15));
    const QJsonArray c = campo.value(QStringLiteral("canestro")).toArray();
    if (c.size() >= 2) canestro_ = QPointF(c[0].toDouble(), c[1].toDouble());
    update();
    return true;
}

void Animazione::avvia() {
    fotogramma_ = 0;
    if (frames_.isEmpty()) {
        // finito comes from the event loop after avvia has returned, so a caller that connects to
        // it right after avvia still hears it.
        Rinvia(0, this, &Animazione::finito);
        return;
    }
    // Example: 12 fps at factor 1 ticks every 83 ms. At factor 1000 the interval truncates to 0
    // and is held at 1 ms.
    timer_.start(std::max(1, static_cast<int>(1000.0 / (fps_ * accelerazione))));
    update();
}

void Animazione::ferma() { timer_.stop(); }

void Animazione::avanza() {
    // With 3 frames, two ticks show frames 1 and 2, and the third tick stops the timer and emits
    // finito.
    if (fotogramma_ + 1 >= fotogrammi()) {
        timer_.stop();
        Q_EMIT finito();
        return;
    }
    ++fotogramma_;
    update();
}

QPointF Animazione::punto(const QJsonArray& a) const {
    // Metres on the attacked half: x from the baseline (left) to the centre
    // line (right), y across.
    const double x = a.size() > 0 ? a[0].toDouble() : 0, y = a.size() > 1 ? a[1].toDouble() : 0;
    return {x / lunghezza_ * width(), y / larghezza_ * height()};
}

void Animazione::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(205, 160, 105));
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
    const double sx = width() / lunghezza_, sy = height() / larghezza_;
    // The key, the three-point arc and the basket.
    p.drawRect(QRectF(0, (7.5 - 2.45) * sy, 5.8 * sx, 4.9 * sy));
    const QPointF b(canestro_.x() * sx, canestro_.y() * sy);
    // An arc of 6.75 m around the basket, from -90 to +90 degrees in Qt's sixteenths of a degree:
    // the half that faces the centre line.
    p.drawArc(QRectF(b.x() - 6.75 * sx, b.y() - 6.75 * sy, 13.5 * sx, 13.5 * sy), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(230, 90, 20), 3));
    p.drawEllipse(b, 0.3 * sx, 0.3 * sy);
    if (frames_.isEmpty()) return;
    const QJsonObject f = frames_.at(std::clamp(fotogramma_, 0, fotogrammi() - 1)).toObject();
    // On a 280 by 300 widget of a 14 by 15 m court, both scales are 20 px/m, so r = 9.
    const double r = std::max(5.0, 0.45 * std::min(sx, sy));
    const auto gruppo = [&](const QString& chiave, const QColor& colore) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(colore);
        for (const QJsonValue& v : f.value(chiave).toArray()) p.drawEllipse(punto(v.toArray()), r, r);
    };
    gruppo(QStringLiteral("difesa"), QColor(40, 70, 160));
    gruppo(QStringLiteral("attacco"), QColor(200, 30, 30));
    const QJsonArray palla = f.value(QStringLiteral("palla")).toArray();
    // A ball with no height is taken at height 1. Its radius grows with height: 0.6 r at 1 and r
    // at 5.
    const double h = palla.size() > 2 ? palla[2].toDouble() : 1;
    p.setBrush(QColor(240, 120, 20));
    p.drawEllipse(punto(palla), r * (0.5 + h / 10), r * (0.5 + h / 10));
}

}  // namespace corvana
