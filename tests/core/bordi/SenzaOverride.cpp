// A widget of the game's that overrides Qt's event handlers without the word
// override: it must not compile (see tests/core/strati/Verifica.cmake), for
// the check of the edge (Bordi.*) reads an override by that word.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace prova_bordi {

class Finestra : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent*) {}
    virtual void keyPressEvent(QKeyEvent*) {}
};

}  // namespace prova_bordi
