#pragma once
// An in-season contract extension proposed to a player of the user's club:
// the yearly salary offered (in euro, Italian notation) and two to four
// years. The player answers through the inbox a few days later.
#include "platform/ui/Bordo.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace corvana {

class PulsanteImmagine;

class Allunga : public ConBordo<QDialog> {
    Q_OBJECT
public:
    // `stipendioAnnuo`: the player's yearly salary in euro, the starting offer.
    Allunga(int idGiocatore, const QString& nome, double stipendioAnnuo, QWidget* parent);
    bool proposta() const { return proposta_; }  // the proposal was made
    void Meno();
    void Piu();
    void Effettua();

    QLabel* lblNome;
    QLabel* lblStip;
    QLabel* lblAnni;
    QLineEdit* txtStip;
    PulsanteImmagine* SSCommand1;  // fewer years
    PulsanteImmagine* SSCommand2;  // more years
    PulsanteImmagine* Command1;    // make the proposal
    PulsanteImmagine* Command3;    // think it over

protected:
    void reject() override {}  // Escape does not answer
    bool filtra(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool riformatta();
    int id_;
    bool proposta_ = false;
};

}  // namespace corvana
