#pragma once
// The money offered for the target: a figure in euro typed in Italian
// notation ("1.500.000" or "1500000"), whatever the machine's locale; a text
// that is no figure, or a negative one, keeps the dialog open.
#include "market/screens/DialogoMercato.h"

#include <optional>

class QLineEdit;

namespace corvana {

class MsgOfferta : public DialogoMercato {
    Q_OBJECT
public:
    MsgOfferta(double offerta, QWidget* parent);
    std::optional<double> importo() const { return importo_; }  // euro, once confirmed

    QLineEdit* Text1;
    PulsanteImmagine* Command1;

private:
    void conferma();
    std::optional<double> importo_;
};

// Shows the dialog over `parent`; the confirmed amount, or nothing.
std::optional<double> ChiediImporto(double offerta, QWidget* parent);

}  // namespace corvana
