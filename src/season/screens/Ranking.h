#pragma once
// The European ranking: the Italian clubs' points over the last three
// seasons, best first, twelve at most, with the legend of how points are
// earned (the first four go to the first European cup, the next two to the
// second). Opened from the desk submenu; Continue gives the desk back.
#include "season/PostiEuropei.h"
#include "stats/screens/PaginaStoria.h"

#include <array>
#include <vector>

class QLabel;

namespace corvana {

class Ranking : public PaginaStoria {
    Q_OBJECT
public:
    static constexpr int kRighe = 12;
    explicit Ranking(QWidget* parent = nullptr);
    const std::vector<PuntiRanking>& classifica() const { return classifica_; }

    std::array<QLabel*, kRighe> Label1{};  // the row numbers
    std::array<Immagine*, kRighe> Logo{};
    std::array<QLabel*, kRighe> lblSquadra{}, Punti{};

protected:
    void Carica() override;

private:
    std::vector<PuntiRanking> classifica_;
};

void RegistraRanking();

}  // namespace corvana
