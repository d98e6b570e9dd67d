#pragma once
// The game-mode choice: free choice of club, or career mode.
#include <QWidget>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Modalita : public QWidget {
    Q_OBJECT
public:
    explicit Modalita(QWidget* parent);
    PulsanteImmagine* Image3;  // free choice of club
    PulsanteImmagine* Image1;  // career mode
    Immagine* Image2;          // back to the menu
    QLabel* Label1[2];
    QLabel* Label2;
    QLabel* Label3;
};

}  // namespace corvana
