#pragma once
// The results screen: the games of one league or group on the last played
// date, with positions, scores and MVPs. It shows a day already committed;
// Continue hands over to the standings or the cup's next screen.
#include "league/Risultati.h"

#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class SelettoreSerie;

class Risultati : public QWidget {
    Q_OBJECT
public:
    explicit Risultati(const QString& serie, QWidget* parent = nullptr);
    // Loads the view of `serie`; false when the screen handed over and closed.
    bool Carica(const QString& serie);
    void Continua();
    void Girone(int i);  // group tab A-D
    QString serieVisualizzata() const { return vista_.Serie; }
    const VistaRisultati& vista() const { return vista_; }

    QLabel* TitoloVerde = nullptr;
    std::array<QLabel*, 9> Label1{}, Label2{}, Label3{}, Label4{}, Label5{}, Label6{}, lblNome{}, DescrMVP{};
    std::array<Immagine*, 9> CasaImg{}, FuoriImg{};
    std::array<Immagine*, 18> Flag{};
    std::array<Immagine*, 4> Giri{};
    SelettoreSerie* Selettore = nullptr;
    Immagine* SSCommand10 = nullptr;

private:
    VistaRisultati vista_;
    bool chiuso_ = false;
};

}  // namespace corvana
