#pragma once
// The pop-up that announces a competition's new winner when the title is
// recorded: the season, the title and its trophy, the club with flag, logo
// and coach, and up to fifteen players with role and flags. The game waits
// until the player closes it.
#include "core/Porte.h"

#include <QDialog>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class AlboVincitore : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRighe = 15;
    // The announcement's content (see MostraVincitore).
    AlboVincitore(const ParametriSchermo& p, QWidget* parent);

    QLabel* Stagione;  // Label1(0)
    QLabel* TitoloVerde;
    Immagine* Logo;
    QLabel* SquadraH;
    QLabel* CoachH;
    Immagine* FlagCasa;
    Immagine* LogoTeam;
    std::array<QLabel*, kRighe> Ruolo{}, Nome{};
    std::array<Immagine*, 2 * kRighe> FlagGio{};
    PulsanteImmagine* SSCommand10;

protected:
    void reject() override {}  // only Continue closes it
};

// Registers the pop-up by name; it is shown modally.
void RegistraAlboVincitore();

}  // namespace corvana
