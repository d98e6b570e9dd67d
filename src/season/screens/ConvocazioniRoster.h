#pragma once
// The squad registration at the season end, when the user's club holds more
// than 18 players: every player listed, strongest first, the 18 strongest
// ticked; Continue refuses more than 18 ticks, else releases the unticked.
#include "core/Porte.h"
#include "season/DecisioniFineStagione.h"

#include <QWidget>
#include <vector>

class QLabel;
class QScrollArea;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class ConvocazioniRoster : public QWidget {
    Q_OBJECT
public:
    // Rows per column on show; a longer list scrolls.
    static constexpr int kRigheColonna = 12;
    ConvocazioniRoster(const ParametriSchermo& p, QWidget* parent);

    void chkPlayer_Click(int k);
    void SSCommand10_Click();  // Continue
    // The players ticked now, by id.
    std::vector<int> tesserati() const;

    std::vector<Immagine*> chkPlayer;
    std::vector<QLabel*> lblNome;
    QLabel* Label1;
    QScrollArea* Elenco;
    PulsanteImmagine* SSCommand10;

private:
    std::vector<GiocatoreTesserabile> rosa_;
    bool chiuso_ = false;
};

void RegistraConvocazioniRoster();

}  // namespace corvana
