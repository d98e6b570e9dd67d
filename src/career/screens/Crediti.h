#pragma once
// The credits: a fixed text; a click anywhere goes back to the menu.
#include <QWidget>

namespace corvana {

class Crediti : public QWidget {
    Q_OBJECT
public:
    explicit Crediti(QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool menuMostrato_ = false;
};

}  // namespace corvana
