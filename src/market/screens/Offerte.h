#pragma once
// The pending negotiations, at most four: the wanted player (flags, role,
// age, strength, club), the money and the player offered with it; each can
// be called off. Back returns to the market.
#include "market/TrattativeInCorso.h"

#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Offerte : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRighe = 4;
    explicit Offerte(QWidget* parent);

    struct Riga {
        QLabel *Nome, *Ruolo, *Forma, *Team, *Soldi, *Cong;
        PulsanteImmagine* SSCommand5;  // call off
        QWidget* Shape1;               // an empty row
        QWidget* pezzi;                // the row's flags and bar
    };
    void Carica();
    void SSCommand5_Click(int riga);
    void Image1_Click();  // back to the market

    std::array<Riga, kRighe> Righe{};
    PulsanteImmagine* Image1;

private:
    std::vector<TrattativaAperta> trattative_;
    bool chiuso_ = false;
};

}  // namespace corvana
