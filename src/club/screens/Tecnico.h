#pragma once
// The technical sponsor: five offers of the season, each a season amount and
// a bonus for every win. The first opening of a season draws them (see
// SchermiContratti.h); once signed, the choice is final for the season.
#include "club/screens/SceltaOfferta.h"

namespace corvana {

class Tecnico : public SceltaOfferta {
    Q_OBJECT
public:
    explicit Tecnico(QWidget* parent);
    std::array<QLabel*, 5>& RSE() { return colonne_[0]; }  // season amount
    std::array<QLabel*, 5>& PO() { return colonne_[1]; }   // bonus per win
};

}  // namespace corvana
