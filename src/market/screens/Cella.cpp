/*
 * Draws a market list cell in one of three looks through StileTesto and turns mouse buttons into
 * two signals: a right press emits destro at once, while sinistro needs a left release still
 * inside the cell, so dragging off before releasing cancels the choice.
 */
#include "market/screens/Cella.h"

#include "platform/ui/Carattere.h"

#include <QMouseEvent>

namespace corvana {

Cella::Cella(QWidget* parent) : ConBordo<QLabel>(parent) { aspetto(Aspetto::Normale); }

void Cella::aspetto(Aspetto a) {
    StileTesto(this, a == Aspetto::Scelta,
               a == Aspetto::Scelta   ? QColor(0xFF, 0xB3, 0x47)
               : a == Aspetto::Spenta ? QColor(0x80, 0x80, 0x80)
                                      : QColor(Qt::white));
}

void Cella::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) Q_EMIT destro();
    QLabel::mousePressEvent(e);
}

void Cella::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT sinistro();
    QLabel::mouseReleaseEvent(e);
}

}  // namespace corvana
