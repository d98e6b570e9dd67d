#pragma once
// The start screen: shown for a moment while the game gets ready.
#include <QWidget>

namespace corvana {

class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(int millisecondi = 5600, QWidget* parent = nullptr);
Q_SIGNALS:
    void finito();
};

}  // namespace corvana
