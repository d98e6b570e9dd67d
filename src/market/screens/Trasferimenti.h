#pragma once
// The transfer log of one league level: the latest moves into its clubs,
// or the latest releases by them, newest first (month, destination, player,
// origin, fee, with flags). It opens on the user's own league or group;
// buttons choose A, A2, B1, B2, C1 (all groups) or the foreign clubs, and
// switch between transfers and releases. A right click opens a card.
#include "market/Ricerca.h"

#include <QWidget>
#include <array>
#include <vector>

namespace corvana {

class Cella;
class PulsanteImmagine;

class Trasferimenti : public QWidget {
    Q_OBJECT
public:
    explicit Trasferimenti(QWidget* parent);

    void Carica();
    void Lega_Click(int i);  // A, A2, B1, B2, C1, foreign clubs
    void Image3_Click();     // transfers or releases

    std::array<PulsanteImmagine*, 6> Leghe{};
    PulsanteImmagine* Image3;
    PulsanteImmagine* SSCommand10;
    const std::vector<RigaRegistroTrasferimenti>& righe() const { return righe_; }
    bool tagli() const { return tagli_; }
    std::vector<Cella*> Nome;  // the player cells of the rows shown

private:
    std::vector<QString> serie_;
    bool tagli_ = false;
    std::vector<RigaRegistroTrasferimenti> righe_;
    QWidget* elenco_ = nullptr;
    bool chiuso_ = false;
};

}  // namespace corvana
