// A window of the game's, with Q_OBJECT, that overrides Qt's event handler
// without the word override: it must not compile (see tests/core/strati/
// Verifica.cmake). Q_OBJECT silences the warning for the functions it
// declares itself, and for those alone.
#include <QCloseEvent>
#include <QWidget>

namespace prova_bordi {

class Finestra : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    void closeEvent(QCloseEvent*) {}
};

}  // namespace prova_bordi
