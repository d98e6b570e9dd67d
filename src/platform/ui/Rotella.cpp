#include "platform/ui/Rotella.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace corvana {

namespace {

// One list's wheel: it watches the bar (a scroll area hands the bar the
// wheel turned over its rows) and, for rows laid on a screen, the screen,
// which the wheel reaches from whatever part of a row is under the mouse.
class RotellaLista : public QObject {
public:
    RotellaLista(QScrollBar* barra, int riga) : QObject(barra), barra_(barra), riga_(std::max(1, riga)) {
        setObjectName(nome());
        barra->installEventFilter(this);
    }
    void sopra(QWidget* schermo, const QRect& righe) {
        if (schermo_) schermo_->removeEventFilter(this);
        schermo_ = schermo;
        righe_ = righe;
        if (schermo_) schermo_->installEventFilter(this);
    }
    static QString nome() { return QStringLiteral("RotellaLista"); }
    // The wheel of the list of `barra`, or none.
    static RotellaLista* di(const QScrollBar* barra) {
        return static_cast<RotellaLista*>(barra->findChild<QObject*>(nome(), Qt::FindDirectChildrenOnly));
    }
    void impostaRiga(int riga) { riga_ = std::max(1, riga); }
    int riga() const { return riga_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Wheel) return false;
        auto* w = static_cast<QWheelEvent*>(e);
        if (o != barra_ && (o != schermo_ || !righe_.contains(w->position().toPoint()))) return false;
        const int delta = w->angleDelta().y();
        if (delta == 0) return false;  // a sideways wheel is not this list's
        scorri(delta);
        w->accept();
        return true;
    }

private:
    // Up (a positive turn) shows the rows above.
    void scorri(int delta) {
        if ((resto_ > 0 && delta < 0) || (resto_ < 0 && delta > 0)) resto_ = 0;  // turned back: afresh
        resto_ += delta / 120.0 * RighePerScatto();
        const int righe = static_cast<int>(resto_);
        resto_ -= righe;
        if (righe != 0) barra_->setValue(barra_->value() - righe * riga_);
    }

    QScrollBar* barra_;
    int riga_;
    QPointer<QWidget> schermo_;
    QRect righe_;
    double resto_ = 0;  // the rows turned and not yet scrolled (a touchpad's fractions)
};

RotellaLista* rotella(QScrollBar* barra, int riga) {
    RotellaLista* r = RotellaLista::di(barra);
    if (!r) return new RotellaLista(barra, riga);
    r->impostaRiga(riga);
    return r;
}

}  // namespace

int RighePerScatto() { return std::max(1, QApplication::wheelScrollLines()); }

void RotellaPerRighe(QAbstractScrollArea* lista, int riga) { rotella(lista->verticalScrollBar(), riga); }

void RotellaPerRighe(QScrollBar* barra, QWidget* schermo, const QRect& righe) { rotella(barra, 1)->sopra(schermo, righe); }

int RigaRotella(const QScrollBar* barra) {
    const RotellaLista* r = barra ? RotellaLista::di(barra) : nullptr;
    return r ? r->riga() : 0;
}

}  // namespace corvana
