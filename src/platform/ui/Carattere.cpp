#include "platform/ui/Carattere.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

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

}  // namespace corvana
