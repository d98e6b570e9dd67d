// A source built to take the edge (read by Bordi/Aggirati, tests/core/
// BordiTest.cpp; every line the check must name is marked): an action added
// with its handler, which Qt connects itself with no edge, on a menu, a tool
// bar and a widget; the action added alone and connected through Collega
// stands behind it.
#include "platform/ui/Bordo.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

namespace prova_bordi {

class Finestra : public QWidget {
public:
    using QWidget::QWidget;
    void scegli() {}
};

void Menu(Finestra* w) {
    auto* menu = new QMenu(w);
    menu->addAction(QStringLiteral("Uno"), [] {});                 // flagged
    menu->addAction(QStringLiteral("Due"), w, &Finestra::scegli);  // flagged
    menu->addAction(QIcon(), QStringLiteral("Tre"), w,             // flagged
                    [w] { w->scegli(); });
    auto* barra = new QToolBar(w);
    barra->addAction(QStringLiteral("Quattro"), w, [w] { w->scegli(); });                    // flagged
    w->addAction(QStringLiteral("Cinque"), QKeySequence(Qt::Key_F5), w, &Finestra::scegli);  // flagged

    QAction* sola = menu->addAction(QStringLiteral("Sei"));
    corvana::Collega(sola, &QAction::triggered, w, &Finestra::scegli);
    auto* propria = new QAction(QStringLiteral("Sette"), w);
    menu->addAction(propria);
    corvana::Collega(propria, &QAction::triggered, w, [w] { w->scegli(); });
}

}  // namespace prova_bordi
