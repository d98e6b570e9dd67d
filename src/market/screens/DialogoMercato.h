#pragma once
// The look of the contracts screen's small dialogs (the answer to an offer,
// the release): borderless and modal, a title strip, a picture, the question
// and a row of picture buttons; only those buttons close it.
#include "platform/ui/Bordo.h"

#include <QDialog>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class DialogoMercato : public ConBordo<QDialog> {
    Q_OBJECT
public:
    QLabel* Titolo;
    QLabel* msg;
    Immagine* Immag;

protected:
    DialogoMercato(QWidget* parent, const QString& titolo, const QString& domanda, int larghezza);
    // A button of the bottom row, its picture under GRAPHICS\BUTTON.
    PulsanteImmagine* pulsante(const char* nome, const char* immagine, int indice, int quanti);
    void reject() override {}  // Escape does not answer
    void showEvent(QShowEvent* e) override;
};

}  // namespace corvana
