#pragma once
// The animated draw of a national tournament's first round (the screens
// SorteggioEuropei, SorteggioMondiali, SorteggioOlimpiadi): the groups are
// already in the calendar; a click on the wheel reveals the nations one by
// one, each turn five wheel frames then a ticket that grows and lands its
// nation in its group box. Continue, shown once the last nation is placed,
// turns national mode on and gives the desk back.
#include <QWidget>
#include <vector>

#include "nationals/VisteNazionali.h"

class QLabel;
class QTimer;

namespace corvana {

class Immagine;
class PulsanteImmagine;
struct Torneo;

class SorteggioNazionale : public QWidget {
    Q_OBJECT
public:
    SorteggioNazionale(const Torneo& torneo, QWidget* parent = nullptr);

    // The wheel's click: starts the draw (once).
    void Avvia();
    // One tick of each timer (the wheel's 250 ms, the ticket's 100 ms).
    void TickRuota();
    void TickBiglietto();
    void Continua();
    bool finito() const { return finito_; }
    int estratte() const { return NumeroEstrazione - 1; }

    QWidget* SSPanel2 = nullptr;  // the wheel's box, gone with the wheel once the draw is over
    Immagine* imgCage = nullptr;
    std::vector<QLabel*> Label11;  // group captions; [3] the prompt
    std::vector<QLabel*> Label1;   // the slots' names; [24] the ticket's
    std::vector<Immagine*> Img, OmbraImg;
    QWidget* pnlBiglietto = nullptr;
    Immagine* FlagSort = nullptr;
    Immagine* CasaImg = nullptr;  // the ticket's big flag
    QLabel* Giornata = nullptr;   // the colour of the user's nation
    Immagine* Verdino = nullptr;
    PulsanteImmagine* SSCommand10 = nullptr;
    QTimer* TimerRuota = nullptr;
    QTimer* TimerBiglietto = nullptr;
    int NumeroEstrazione = 1;
    int Fotogramma = 1;

Q_SIGNALS:
    void sorteggioFinito();

private:
    void posa();
    const Torneo& torneo_;
    std::vector<NazioneVista> squadre_;
    int posti_ = 0;
    bool avviato_ = false, finito_ = false, chiuso_ = false;
};

}  // namespace corvana
