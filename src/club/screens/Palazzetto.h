#pragma once
// The arena screen: where the club plays, its seats and picture, the ticket
// price of each open sector with its arrow buttons, the expansion works panel
// and the chart of the season's home crowds. Continue stores the prices.
#include "club/Affluenza.h"
#include "club/Palazzetto.h"

#include <QWidget>
#include <array>

class QChartView;
class QLabel;
class QValueAxis;
class QBarCategoryAxis;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Palazzetto : public QWidget {
    Q_OBJECT
public:
    explicit Palazzetto(QWidget* parent = nullptr);

    // The prices and the seat count of the order being composed, as shown.
    const std::array<int, kSettori>& prezzi() const { return prezzi_; }
    int postiOrdine() const { return postiOrdine_; }
    const GraficoAffluenza& grafico() const { return grafico_; }

    QLabel* SSPanel10 = nullptr;             // place line
    QLabel* Label3 = nullptr;                // capacity line
    Immagine* Image1 = nullptr;              // arena picture
    std::array<QLabel*, 8> Label4{};         // 0-3 sector names, 4-7 their seats
    std::array<QLabel*, kSettori> Prezzo{};  // SSPanel3, Label5, Label7, Label9
    // Per sector: +1, −1, +5, −5.
    std::array<std::array<PulsanteImmagine*, 4>, kSettori> Frecce{};
    PulsanteImmagine* SSCommand10 = nullptr;

    // works panel
    QLabel* SSPanel11 = nullptr;             // seats
    QLabel* SSPanel13 = nullptr;             // cost in euro
    QLabel* SSPanel14 = nullptr;             // status line
    PulsanteImmagine* SSCommand2 = nullptr;  // +100 seats
    PulsanteImmagine* SSCommand1 = nullptr;  // −100 seats
    PulsanteImmagine* SSCommand3 = nullptr;  // order

    // attendance chart
    QChartView* Grafico = nullptr;
    QBarCategoryAxis* AsseDate = nullptr;
    QValueAxis* AsseSpettatori = nullptr;

private:
    void cambiaPrezzo(int settore, int passo);
    void CaricaLavori();
    void AbilitaLavori(bool abilita);
    void cambiaPostiLavori(int passo);
    void ordinaLavori();
    void CreaGrafico();
    void continua();

    VistaPalazzetto vista_;
    GraficoAffluenza grafico_;
    std::array<int, kSettori> prezzi_{};
    int postiOrdine_ = 0;
    bool chiuso_ = false;
};

}  // namespace corvana
