#pragma once
// The ledger screen: the club's money, the season's income and expenses by
// type with their totals and the net result; it leads on to the technical
// sponsor, the TV rights and the sponsors, and Continue gives the desk back.
#include "club/SituazioneAnnuale.h"

#include <QWidget>
#include <array>

class QLabel;
class QTableWidget;

namespace corvana {

class PulsanteImmagine;

class Finanze : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRigheVisibili = 10;
    explicit Finanze(QWidget* parent = nullptr);
    void Carica();
    const SituazioneAnnuale& situazione() const { return situazione_; }

    QLabel* Label1 = nullptr;
    std::array<QLabel*, 2> Label2{};  // 0 "Uscite", 1 "Entrate"
    QTableWidget* Entrate = nullptr;  // type, amount in euro; scrolls beyond ten types
    QTableWidget* Uscite = nullptr;
    QLabel* TotEntrate = nullptr;
    QLabel* TotUscite = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Saldo = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* SSPanel2 = nullptr;               // the club's money
    PulsanteImmagine* Image1 = nullptr;       // technical sponsor
    PulsanteImmagine* SSCommand3 = nullptr;   // TV rights
    PulsanteImmagine* SSCommand4 = nullptr;   // sponsors
    PulsanteImmagine* SSCommand10 = nullptr;  // Continue

private:
    void apri(PulsanteImmagine* pulsante, const QString& immagine, const QString& schermo);
    SituazioneAnnuale situazione_;
    bool chiuso_ = false;
};

}  // namespace corvana
