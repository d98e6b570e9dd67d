#include "platform/ui/Rotella.h"
#include "platform/ui/Bordo.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <utility>
#include <vector>

namespace corvana {

namespace {

// One list's wheel. It watches the list's own controls, which the wheel
// reaches wherever the mouse rests on them (the bar: a scroll area hands it
// the wheel turned over its rows; the arrows), and, for rows laid on a
// screen, the screen, which the wheel reaches from whatever part of a row is
// under the mouse. A turn moves the list by whole steps: rows of a bar, or
// presses of the arrows.
class RotellaLista : public ConBordo<QObject> {
public:
    explicit RotellaLista(QObject* padre) : ConBordo<QObject>(padre) { setObjectName(nome()); }
    // The list's own controls: the wheel over any of them.
    void proprio(QWidget* w) {
        if (!w || tiene(w)) return;
        propri_.emplace_back(w);
        w->installEventFilter(this);
    }
    // Where the wheel reaches the list's rows without being theirs: the
    // viewport of a scroll area, which hands it to the bar.
    void vista(QWidget* w) { vista_ = w; }
    void sopra(QWidget* schermo, std::function<QRect()> righe) {
        if (schermo_) schermo_->removeEventFilter(this);
        schermo_ = schermo;
        righe_ = std::move(righe);
        if (schermo_) schermo_->installEventFilter(this);
    }
    // `passi(n)` moves the list n steps on (back for n < 0); a notch is
    // RighePerScatto() steps, or one for a list paged a page a press.
    void impostaPassi(std::function<void(int)> passi, bool pagine) {
        passi_ = std::move(passi);
        pagine_ = pagine;
    }
    static QString nome() { return QStringLiteral("RotellaLista"); }
    // The wheel among the children of `o` (a bar, a screen), `quale` the one
    // looked for; or none.
    template <class F>
    static RotellaLista* tra(const QObject* o, F quale) {
        for (QObject* c : o->findChildren<QObject*>(nome(), Qt::FindDirectChildrenOnly))
            if (quale(*static_cast<RotellaLista*>(c))) return static_cast<RotellaLista*>(c);
        return nullptr;
    }
    // The wheel of the list of `barra`, or none.
    static RotellaLista* di(const QScrollBar* barra) {
        return tra(barra, [](const RotellaLista&) { return true; });
    }
    bool tiene(const QObject* o) const {
        return std::any_of(propri_.begin(), propri_.end(), [o](const QPointer<QWidget>& p) { return p.data() == o; });
    }
    void impostaRiga(int riga) { riga_ = std::max(1, riga); }
    int riga() const { return riga_; }

    // Whether the wheel over the middle of `w` reaches this list.
    bool copre(const QWidget* w) const {
        const auto dentro = [w](const QWidget* p) { return p && (p == w || p->isAncestorOf(w)); };
        if (dentro(vista_)) return true;
        for (const QPointer<QWidget>& p : propri_)
            if (dentro(p)) return true;
        return dentro(schermo_) && righe_().contains(w->mapTo(schermo_, w->rect().center()));
    }

protected:
    bool filtra(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Wheel) return false;
        auto* w = static_cast<QWheelEvent*>(e);
        if (!tiene(o) && (o != schermo_ || !righe_().contains(w->position().toPoint()))) return false;
        const int delta = w->angleDelta().y();
        if (delta == 0) return false;  // a sideways wheel is not this list's
        gira(delta);
        w->accept();
        return true;
    }

private:
    // Up (a positive turn) shows the rows above.
    void gira(int delta) {
        if ((resto_ > 0 && delta < 0) || (resto_ < 0 && delta > 0)) resto_ = 0;  // turned back: afresh
        resto_ += delta / 120.0 * (pagine_ ? 1 : RighePerScatto());
        const int passi = static_cast<int>(resto_);
        resto_ -= passi;
        if (passi != 0) passi_(-passi);
    }

    std::function<void(int)> passi_ = [](int) {};
    bool pagine_ = false;
    int riga_ = 1;
    std::vector<QPointer<QWidget>> propri_;
    QPointer<QWidget> vista_;
    QPointer<QWidget> schermo_;
    std::function<QRect()> righe_ = [] { return QRect(); };
    double resto_ = 0;  // the steps turned and not yet taken (a touchpad's fractions)
};

RotellaLista* rotella(QScrollBar* barra, int riga) {
    RotellaLista* r = RotellaLista::di(barra);
    if (!r) {
        r = new RotellaLista(barra);
        r->proprio(barra);
    }
    r->impostaRiga(riga);
    r->impostaPassi([barra, r](int righe) { barra->setValue(barra->value() + righe * r->riga()); }, false);
    return r;
}

// The rows' place: fixed, or where a layout puts them.
std::function<QRect()> posto(const QRect& righe) {
    return [righe] { return righe; };
}
std::function<QRect()> posto(QLayout* righe) {
    return [l = QPointer<QLayout>(righe)] { return l ? l->geometry() : QRect(); };
}

void perFrecce(QWidget* su, QWidget* giu, QWidget* schermo, std::function<QRect()> righe, std::function<void(int)> premi,
               Pressione pressione) {
    RotellaLista* r = RotellaLista::tra(schermo, [su](const RotellaLista& l) { return l.tiene(su); });
    if (!r) r = new RotellaLista(schermo);
    r->impostaPassi(std::move(premi), pressione == Pressione::Pagina);
    r->proprio(su);
    r->proprio(giu);
    // a table standing in the rows' place would scroll itself: it hands the wheel to the list
    const QRect dove = righe();
    for (QAbstractScrollArea* a : schermo->findChildren<QAbstractScrollArea*>())
        if (dove.intersects(QRect(a->mapTo(schermo, QPoint(0, 0)), a->size()))) r->proprio(a->viewport());
    r->sopra(schermo, std::move(righe));
}

}  // namespace

int RighePerScatto() { return std::max(1, QApplication::wheelScrollLines()); }

void RotellaPerRighe(QAbstractScrollArea* lista, int riga) { rotella(lista->verticalScrollBar(), riga)->vista(lista->viewport()); }

void RotellaPerRighe(QScrollBar* barra, QWidget* schermo, const QRect& righe, std::initializer_list<QWidget*> frecce) {
    RotellaLista* r = rotella(barra, 1);
    r->sopra(schermo, posto(righe));
    for (QWidget* f : frecce) r->proprio(f);
}

void RotellaPerFrecce(QWidget* su, QWidget* giu, QWidget* schermo, const QRect& righe, std::function<void(int)> premi,
                      Pressione pressione) {
    perFrecce(su, giu, schermo, posto(righe), std::move(premi), pressione);
}

void RotellaPerFrecce(QWidget* su, QWidget* giu, QWidget* schermo, QLayout* righe, std::function<void(int)> premi, Pressione pressione) {
    perFrecce(su, giu, schermo, posto(righe), std::move(premi), pressione);
}

bool SpostaPagina(int& primo, int righe, int ultimo) {
    const int nuovo = righe > 0 ? std::min(primo + righe, std::max(primo, ultimo)) : std::max(0, primo + righe);
    return std::exchange(primo, nuovo) != nuovo;
}

int RigaRotella(const QScrollBar* barra) {
    const RotellaLista* r = barra ? RotellaLista::di(barra) : nullptr;
    return r ? r->riga() : 0;
}

bool SottoRotella(const QWidget* w) {
    if (!w) return false;
    for (QObject* o : w->window()->findChildren<QObject*>(RotellaLista::nome()))
        if (static_cast<const RotellaLista*>(o)->copre(w)) return true;
    return false;
}

}  // namespace corvana
