// A source built to take the edge (read by Bordi/Aggirati, tests/core/
// BordiTest.cpp; every line the check must name is marked): a scroll area
// built on ConBordo that handles what its viewport sees. The viewport's
// events reach the area through a filter of Qt's own, whose viewportEvent()
// calls the area's handlers past its event(), and so past the edge; its own
// events (a key, the focus) pass through its event(), and a filter of the
// viewport's on ConBordo takes the viewport's behind the edge.
#include "platform/ui/Bordo.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollArea>
#include <QWheelEvent>

namespace prova_bordi {

class Area : public corvana::ConBordo<QScrollArea> {
public:
    using corvana::ConBordo<QScrollArea>::ConBordo;

protected:
    void mousePressEvent(QMouseEvent*) override {}  // flagged
    void wheelEvent(QWheelEvent*) override {}       // flagged
    void keyPressEvent(QKeyEvent*) override {}
};

// A list of the game's, and one built on it on the edge.
class Lista : public QListWidget {
public:
    using QListWidget::QListWidget;
};

class ListaSulBordo : public corvana::ConBordo<Lista> {
public:
    using corvana::ConBordo<Lista>::ConBordo;

protected:
    void paintEvent(QPaintEvent* e) override { Lista::paintEvent(e); }  // flagged
    void focusInEvent(QFocusEvent* e) override { Lista::focusInEvent(e); }
};

// What the viewport sees, taken behind the edge.
class Vista : public corvana::ConBordo<QObject> {
public:
    explicit Vista(QScrollArea* area) : corvana::ConBordo<QObject>(area) { area->viewport()->installEventFilter(this); }

protected:
    bool filtra(QObject*, QEvent* e) override { return e->type() == QEvent::MouseButtonPress; }
};

}  // namespace prova_bordi
