#pragma once
// The TV rights: five offers, each an amount per match broadcast by kind of
// competition. The first opening of a season draws them (see
// SchermiContratti.h); the signed offer can be replaced by another at any
// time.
#include "club/screens/SceltaOfferta.h"

namespace corvana {

class DirittiTV : public SceltaOfferta {
    Q_OBJECT
public:
    explicit DirittiTV(QWidget* parent);
    std::array<QLabel*, 5>& RSE() { return colonne_[0]; }  // league
    std::array<QLabel*, 5>& IT() { return colonne_[1]; }   // Italian cup
    std::array<QLabel*, 5>& PO() { return colonne_[2]; }   // play-offs
    std::array<QLabel*, 5>& EU() { return colonne_[3]; }   // European cups
};

}  // namespace corvana
