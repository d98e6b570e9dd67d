#pragma once
// The two All-Star screens, one layout: AllStar shows both selections after
// the call-up (the Italians left, the foreigners right) with role, flag and
// strength; AllStarRisu shows them after the game with each player's points
// and the two totals (the home side, the foreigners, left). Both are modal
// and only read; Continue closes them and the game goes on.
#include "core/Porte.h"

#include <QDialog>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class AllStar : public QDialog {
    Q_OBJECT
public:
    // `risultato` false: the squads (AllStar); true: the game's result from
    // `p` ("Giocatori": 24 rows of Id, Punti, Cognome, Stato and Forza, home
    // side first; "Coach998" and "Coach997": the selections' coaches).
    AllStar(bool risultato, const ParametriSchermo& p, QWidget* parent);

    std::array<QLabel*, 33> Nome{};  // 0-23 the players, 31 the coach of 998, 32 of 997
    std::array<QLabel*, 24> Ruolo{};
    std::array<Immagine*, 24> FlagGio{}, ForzaImgPl{};
    std::array<QLabel*, 4> Label10{};  // 0 and 3: the column headers
    QLabel *lblCasa = nullptr, *lblOspiti = nullptr;
    PulsanteImmagine* SSCommand10 = nullptr;

protected:
    void reject() override {}  // only Continue closes it
};

void RegistraSchermiAllStar();

}  // namespace corvana
