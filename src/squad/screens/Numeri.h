#pragma once
// The shirt numbers of the user's team: eighteen jerseys in depth-chart
// order with the player's number, name, role and flag. A click on a jersey
// opens the picker of the free numbers (`AssegnaNumero`); the button numbers
// every player still without a number. Opening the screen first drops the
// numbers of players who left the team.
#include "squad/Numeri.h"

#include <QWidget>
#include <array>
#include <vector>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Numeri : public QWidget {
    Q_OBJECT
public:
    explicit Numeri(QWidget* parent = nullptr);

    void Carica();
    void NumeraTutti();          // SSCommand1
    void ApriScelta(int posto);  // a click on a jersey's number
    void Continua();             // SSCommand10
    const std::vector<PostoNumero>& posti() const { return posti_; }

    struct Posto {
        Immagine* Maglia = nullptr;
        Immagine* Numero = nullptr;
        QLabel* Nome = nullptr;
        QLabel* Ruolo = nullptr;
        Immagine* Flag = nullptr;
    };
    std::array<Posto, 18> Posti;
    QLabel* Label1 = nullptr;
    PulsanteImmagine* SSCommand1 = nullptr;
    PulsanteImmagine* SSCommand10 = nullptr;

private:
    std::vector<PostoNumero> posti_;
};

// The picker: the free numbers on jerseys; a click gives the player that
// number, Back leaves him as he was. Either way it closes.
class AssegnaNumero : public QWidget {
    Q_OBJECT
public:
    // `titolo`: the title of the screen it opens beside, under which it
    // tells what fails, its first read of the free numbers included.
    AssegnaNumero(int idGiocatore, const QString& nome, const QString& titolo, QWidget* parent = nullptr);

    void Scegli(int numero);
    void Indietro();  // SSCommand10
    int giocatore() const { return idGiocatore_; }

    std::array<Immagine*, 18> Maglia{};
    std::array<Immagine*, 18> Numero{};  // index 0 shows 4 … 17 shows 21
    QLabel* Giocatore = nullptr;
    PulsanteImmagine* SSCommand10 = nullptr;

Q_SIGNALS:
    void chiuso();

private:
    int idGiocatore_;
};

// The colour of the numbers on a jersey: dark on the yellow one, white on
// any other.
QColor ColoreNumeroMaglia(const QString& maglia);

}  // namespace corvana
