// A source built to take the edge (read by Bordi/Aggirati, tests/core/
// BordiTest.cpp; every line the check must name is marked): functions of
// Qt's overridden that Qt calls where no edge is known to stand, even on
// ConBordo: a size asked by a layout, a native event the window hands its
// widget, a scroll area's viewport's events (which reach the area through a
// filter of Qt's own), a thread's body. The handlers ConBordo's event() runs,
// and the game's own functions, are not named.
#include "platform/ui/Bordo.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSize>
#include <QThread>
#include <QWidget>

namespace prova_bordi {

class Finestra : public corvana::ConBordo<QWidget> {
public:
    using corvana::ConBordo<QWidget>::ConBordo;
    QSize sizeHint() const override { return {10, 10}; }  // flagged

protected:
    bool nativeEvent(const QByteArray& tipo, void* messaggio, qintptr* esito) override {  // flagged
        return QWidget::nativeEvent(tipo, messaggio, esito);
    }
    void mousePressEvent(QMouseEvent*) override {}
    bool evento(QEvent* e) override { return QWidget::event(e); }
};

class Area : public corvana::ConBordo<QScrollArea> {
public:
    using corvana::ConBordo<QScrollArea>::ConBordo;

protected:
    bool viewportEvent(QEvent* e) override { return QScrollArea::viewportEvent(e); }  // flagged
};

class Lavoro : public QThread {
protected:
    void run() final {}  // flagged
};

}  // namespace prova_bordi
