#pragma once
// The draw of a European cup's groups as a show, one screen for both cups
// ("EUR1": the Coppa dei Club Europei's three groups of eight; "ULEB": the
// Trofeo Continentale's nine groups of six). The groups are already written:
// a click on the wheel starts it turning, a ticket with the drawn club grows
// out of it, and the club takes its place in its group, one after the other
// in the order of the groups' first-round games. When the user's club is
// drawn, his group is announced in the news. Modal; Continue, shown once the
// last club is placed, closes it.
#include <QDialog>
#include <vector>

#include "eurocups/VisteCoppeEuropee.h"

class QLabel;
class QTimer;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Sorteggio : public QDialog {
    Q_OBJECT
public:
    Sorteggio(const QString& coppa, QWidget* parent = nullptr);

    // The click on the wheel: the draw starts (once). Without the groups'
    // first round there is nothing to reveal: Continue shows at once.
    void Avvia();
    // One tick of each timer: a wheel frame, a step of the ticket's growth.
    void TickRuota();
    void TickBiglietto();
    // The timers' intervals (ms): 250 and 90 in the game.
    void impostaIntervalli(int ruota, int biglietto);
    bool finito() const;
    int estrazione() const { return NumeroEstrazione; }

    const QString coppa;
    std::vector<PostoSorteggio> OrdineSorteggio;
    int NumeroEstrazione = 0;  // 1-based: the club being drawn
    int PassoAnimazione = 1;

    std::vector<QLabel*> Intestazione, Label1, Citta;  // Citta: the first cup only
    std::vector<Immagine*> Flag, Img, OmbraImg;
    QWidget* SSPanel2 = nullptr;  // the wheel's box, gone with the wheel once the draw is over
    Immagine* imgCage = nullptr;
    QLabel* Suggerimento = nullptr;  // "Premere la ruota ..."
    QWidget* pnlBiglietto = nullptr;
    Immagine *FlagSort = nullptr, *CasaImg = nullptr;
    QLabel *NomeBiglietto = nullptr, *CittaBiglietto = nullptr;
    Immagine* Verdino = nullptr;  // Continue not yet to be had, in its place
    PulsanteImmagine* SSCommand10 = nullptr;
    QTimer *TimerRuota = nullptr, *TimerBiglietto = nullptr;

Q_SIGNALS:
    void sorteggioFinito();

private:
    void colloca(size_t k);
    bool eurolega() const { return coppa == QLatin1String("EUR1"); }
    int larghezza_ = 0;
};

}  // namespace corvana
