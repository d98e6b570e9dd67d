#pragma once
// The clubs of one league or group ranked by their present playing
// strength; the series buttons switch league, Continue gives the desk back.
#include "league/ForzaSquadre.h"
#include "platform/ui/Bordo.h"

#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class SelettoreSerie;

class Forza : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit Forza(QWidget* parent = nullptr);
    void Carica(const QString& serie);
    void Continua();
    const VistaForza& vista() const { return vista_; }

    QLabel* Serie = nullptr;
    std::array<QLabel*, 18> Pos{}, Team{}, ForzaSquadra{};
    std::array<QLabel*, 9> Shape1{};  // behind rows 3, 5, … 13, then 15, 17 (6 and 7) and row 1 (8)
    SelettoreSerie* Selettore = nullptr;
    Immagine* SSCommand10 = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    VistaForza vista_;
    bool chiuso_ = false;
};

}  // namespace corvana
