#include "market/screens/Cella.h"

#include <QMouseEvent>

namespace corvana {

Cella::Cella(QWidget* parent) : QLabel(parent) { setStyleSheet(QLatin1String(kColoreNormale)); }

void Cella::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) Q_EMIT destro();
    QLabel::mousePressEvent(e);
}

void Cella::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT sinistro();
    QLabel::mouseReleaseEvent(e);
}

}  // namespace corvana
