#pragma once
// The credits: a fixed text; a click anywhere goes back to the menu.
#include "platform/ui/Bordo.h"

#include <QWidget>

namespace corvana {

class Crediti : public ConBordo<QWidget> {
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
