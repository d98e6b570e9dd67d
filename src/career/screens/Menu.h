#pragma once
// The main menu: new game, load a stored game, credits, exit.
#include <QWidget>

namespace corvana {

class PulsanteImmagine;

class Menu : public QWidget {
    Q_OBJECT
public:
    explicit Menu(QWidget* parent);
    PulsanteImmagine *SSCommand1, *SSCommand2, *SSCommand3, *SSCommand8;
};

}  // namespace corvana
