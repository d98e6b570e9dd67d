#pragma once
// The stored games: six a page, the selected one in the "Partita
// Selezionata" panel (index 6), and the buttons to load it, delete it or go
// back to the menu.
#include "career/Carriere.h"

#include <QWidget>
#include <array>

class QLabel;
class QScrollBar;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Continua : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRighe = 7;
    explicit Continua(QWidget* parent);
    void Carica();

    std::array<Immagine*, kRighe> CasaImg{};
    std::array<Immagine*, kRighe> OmbraImg{};
    std::array<QLabel*, 6> Grigio{};
    std::array<QLabel*, kRighe> SquadraL{};
    std::array<QLabel*, kRighe> COACH{};
    std::array<QLabel*, 6> Tempo{};
    std::array<Immagine*, 6> Carr{};
    std::array<QLabel*, kRighe> Id{};
    QScrollBar* Barra;
    PulsanteImmagine* Image2;       // up
    PulsanteImmagine* Image3;       // down
    PulsanteImmagine* SSCommand10;  // load
    PulsanteImmagine* SSCommand4;   // back
    PulsanteImmagine* SSCommand5;   // delete

private:
    void scegli(int k);
    void carica();
    void elimina();

    std::array<CarrieraSalvata, 6> righe_{};  // the careers the rows show
};

}  // namespace corvana
