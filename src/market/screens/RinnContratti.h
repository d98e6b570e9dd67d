#pragma once
// The renewal talks of one expiring contract at the season end: the
// player's data, the years offered (one to three) and the asked salary,
// the proposal and the stop. The window ends only through those two
// buttons, once the talks are over; then their outcome is told (the
// agreement, or the youth signed in the player's place) and the season end
// goes on to the next contract.
#include "market/RinnovoContratti.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class RinnContratti : public QWidget {
    Q_OBJECT
public:
    RinnContratti(const ParametriSchermo& p, QWidget* parent);

    void Image1_Click();       // fewer years
    void Image2_Click();       // more years
    void SSCommand10_Click();  // propose
    void SSCommand3_Click();   // stop the talks
    const TrattativaRinnovo& trattativa() const { return t_; }

    QLabel *Nome, *Forza, *Ruolo, *Eta, *PG, *Pts, *Anni, *Stip, *Soldi;
    PulsanteImmagine* Image1;
    PulsanteImmagine* Image2;
    PulsanteImmagine* SSCommand10;
    PulsanteImmagine* SSCommand3;
    Immagine* DettGio;

private:
    void mostra();
    void lascia();  // the talks end without agreement
    void fine(const std::function<void()>& esito);
    TrattativaRinnovo t_;
    bool chiuso_ = false;
};

}  // namespace corvana
