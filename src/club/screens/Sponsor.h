#pragma once
// The sponsors: eight offers of the season (drawn by the first opening of a
// season, see SchermiContratti.h) with a tick box each; Continue signs
// exactly three, and once signed the choice is final for the season.
#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Sponsor : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOfferte = 8;
    explicit Sponsor(QWidget* parent);
    void Spunta(int offerta);  // a click on an offer's box
    void Continua();

    std::array<Immagine*, kOfferte> chkSponsor{};
    std::array<QLabel*, kOfferte> Societa{}, CampPos{}, CampSoldi{}, CoppaSoldi{}, PlayOffSoldi{}, ContrattoSoldi{}, CoppeSoldi{};
    PulsanteImmagine* SSCommand10;

private:
    bool chiuso_ = false;
};

}  // namespace corvana
