#pragma once
// The hiring screen of one staff role: its candidates with their stars and
// fee, each with a hire button; back returns to the staff screen.
#include "club/GestioneStaff.h"

#include <QWidget>
#include <array>
#include <vector>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class StaffChange : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRighe = 4;
    // `ruolo`: 1 general manager, 2 assistant coach, 3 physiotherapist, 4 athletic trainer.
    StaffChange(int ruolo, QWidget* parent = nullptr);
    void Carica();
    int ruolo() const { return ruolo_; }
    const std::vector<CandidatoStaff>& candidati() const { return candidati_; }

    Immagine* Image1 = nullptr;  // the role's header picture
    std::array<QLabel*, kRighe> StaffN{};
    std::array<Immagine*, kRighe> ForzaImg{};
    std::array<QLabel*, kRighe> Contr{};
    std::array<PulsanteImmagine*, kRighe> DettGio{};
    PulsanteImmagine* Image2 = nullptr;  // back

private:
    void ingaggia(int riga);
    void indietro();
    int ruolo_;
    std::vector<CandidatoStaff> candidati_;
    bool chiuso_ = false;
};

}  // namespace corvana
