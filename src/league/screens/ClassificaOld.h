#pragma once
// The standings screen of one league or group: places on their zone badges,
// logos, points, games, wins and losses, points for and against, difference,
// the last four results with the streak icon, and the home and away splits.
// Continue closes it and gives the desk back.
#include "league/Risultati.h"
#include "league/TabellaClassifica.h"

#include <QWidget>
#include <array>

class QLabel;
class QTableWidget;

namespace corvana {

class Immagine;
class SelettoreSerie;

class ClassificaOld : public QWidget {
    Q_OBJECT
public:
    explicit ClassificaOld(QWidget* parent = nullptr);
    void Carica(const QString& serie);
    void Continua();
    void Girone(int i);
    const VistaClassifica& vista() const { return vista_; }

    QLabel* TitoloVerde = nullptr;
    QLabel* Giornata = nullptr;
    Immagine* IconaVerdeUno = nullptr;
    QTableWidget* Tabella = nullptr;  // one row a place
    std::array<Immagine*, 4> Giri{};
    SelettoreSerie* Selettore = nullptr;
    Immagine* SSCommand10 = nullptr;

    static QColor ColoreZona(ZonaClassifica z);
    static QString DidascaliaZona(ZonaClassifica z);

private:
    VistaClassifica vista_;
    GironiSerie gironi_;
    bool chiuso_ = false;
};

}  // namespace corvana
