#pragma once
// The merchandise screen: four article panels with the season's production,
// sales, stock, cost, takings and balance, the batch on offer and the
// production button; Continue gives the desk back.
#include "club/ProduzioneMerchandising.h"

#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class PulsanteImmagine;

class Merchandising : public QWidget {
    Q_OBJECT
public:
    explicit Merchandising(QWidget* parent = nullptr);
    // Refreshes the panel of article 1–4 and puts batch 1 on offer again.
    void Carica_Merch(int articolo);
    int lotto(int pannello) const { return lotti_[pannello]; }

    std::array<QLabel*, kArticoli> Label1{};
    std::array<QLabel*, kArticoli> qt_saldo{}, qt_prod{}, qt_vend{}, imp_prod{}, imp_vend{}, imp_saldo{};
    std::array<QLabel*, kArticoli> lblArt{};
    std::array<PulsanteImmagine*, kArticoli> Image1{}, Image2{}, Image3{};
    PulsanteImmagine* Image4 = nullptr;  // Continue

private:
    void mostraLotto(int pannello, int lotto);
    void produci(int pannello);
    std::array<int, kArticoli> lotti_{1, 1, 1, 1};
    bool chiuso_ = false;
};

}  // namespace corvana
