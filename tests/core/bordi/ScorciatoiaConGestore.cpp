// A source built to take the edge (read by Bordi/Aggirati, tests/core/
// BordiTest.cpp; every line the check must name is marked): a shortcut made
// with its handler, which Qt connects itself with no edge; one made with its
// keys and its parent alone, its activated connected through Collega, stands
// behind it.
#include "platform/ui/Bordo.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <memory>

namespace prova_bordi {

class Finestra : public QWidget {
public:
    using QWidget::QWidget;
    void esci() {}
};

void Scorciatoie(Finestra* w) {
    new QShortcut(QKeySequence(Qt::Key_Escape), w, [w] { w->esci(); });                    // flagged
    new QShortcut(QKeySequence::Close, w, w, &Finestra::esci);                             // flagged
    QShortcut locale(QKeySequence(Qt::Key_F1), w, [] {});                                  // flagged
    const auto propria = std::make_unique<QShortcut>(QKeySequence(Qt::Key_F2), w, [] {});  // flagged

    auto* sola = new QShortcut(QKeySequence(Qt::Key_F3), w);
    sola->setContext(Qt::WidgetShortcut);
    corvana::Collega(sola, &QShortcut::activated, w, &Finestra::esci);
}

// A shortcut of the game's own: its head names its base, its constructor
// hands its handler to Qt.
class Scorciatoia : public QShortcut {
public:
    explicit Scorciatoia(QWidget* w) : QShortcut(QKeySequence(Qt::Key_F4), w, [] {}) {}  // flagged
};

}  // namespace prova_bordi
