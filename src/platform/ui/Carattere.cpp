#include "platform/ui/Carattere.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>
#include <cmath>

namespace corvana {

QFont CarattereSchermo(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->testAttribute(Qt::WA_SetFont)) return p->font();
        if (p->isWindow()) break;  // a window takes no font from the one it stands over
    }
    return QApplication::font(w);
}

void Grassetto(QWidget* w, bool grassetto) {
    QFont f = w->testAttribute(Qt::WA_SetFont) ? w->font() : CarattereSchermo(w);
    f.setBold(grassetto);
    // every attribute its own: nothing left for a style sheet to resolve anew
    f.setResolveMask(QFont::AllPropertiesResolved);
    w->setFont(f);
}

void ColoreTesto(QWidget* w, const QColor& colore) {
    QPalette p;  // nothing of its own
    if (colore.isValid()) p.setColor(QPalette::WindowText, colore);
    w->setPalette(p);
}

void StileTesto(QWidget* w, bool grassetto, const QColor& colore) {
    Grassetto(w, grassetto);
    ColoreTesto(w, colore);
}

QColor InchiostroLeggibile(const QColor& fondo) {
    const auto lineare = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const double l = 0.2126 * lineare(fondo.redF()) + 0.7152 * lineare(fondo.greenF()) + 0.0722 * lineare(fondo.blueF());
    // white's ratio (1.05 / (l + 0.05)) against black's ((l + 0.05) / 0.05)
    return 1.05 / (l + 0.05) >= (l + 0.05) / 0.05 ? QColor(Qt::white) : QColor(Qt::black);
}

}  // namespace corvana
