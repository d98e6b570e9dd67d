#pragma once
// The club history page: the coach's career ten seasons at a time (the
// arrows move one season), his titles and rating, the club's won-lost record
// with three small charts, the club records and runs, and the board's
// verdict. Opened from the history submenu; Continue gives the desk back.
#include "stats/StoriaSocieta.h"
#include "stats/screens/PaginaStoria.h"

class QChartView;
class QLabel;

namespace corvana {

class Palmares : public PaginaStoria {
    Q_OBJECT
public:
    explicit Palmares(QWidget* parent = nullptr);
    const CarrieraAllenatore& carriera() const { return carriera_; }

    std::array<QLabel*, 10> Anno{}, Team{}, Posizione{}, PlayOff{}, Coppe{}, Nazion{};
    std::array<Immagine*, 10> Flag{};
    QLabel *ValuMan = nullptr, *HighSerieV = nullptr, *AttSerieV = nullptr, *HighSerieN = nullptr, *AttSerieN = nullptr;
    QLabel *RecordCasa = nullptr, *RecordFuori = nullptr, *RecordTot = nullptr;
    QChartView *Grafico = nullptr, *GraficoF = nullptr, *GraficoT = nullptr;
    std::array<QLabel*, NumTrofeiAllenatore> Trofei{};
    QLabel *Presenze = nullptr, *PresenzeAtt = nullptr, *Punti = nullptr, *PuntiAtt = nullptr;
    QLabel *BestCasa = nullptr, *WorstCasa = nullptr, *BestFuori = nullptr, *WorstFuori = nullptr;
    QLabel *HighSpett = nullptr, *HighIncasso = nullptr, *Dirigenza = nullptr;

protected:
    void Carica() override;

private:
    CarrieraAllenatore carriera_;
};

}  // namespace corvana
