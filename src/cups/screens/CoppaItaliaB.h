#pragma once
// The lower-series cup screen: a first-phase round (16 games a page), a
// group (its six games and standings) or the semi-finals with the final. It
// opens on the phase of the season's latest played cup game and only reads.
#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class CoppaItaliaB : public QWidget {
    Q_OBJECT
public:
    explicit CoppaItaliaB(QWidget* parent = nullptr);
    // Shows the view of the current code; `parteDue` the second page of a round.
    void Carica(bool parteDue = false);
    void Gironi();
    void Final();
    void Continua();
    QString fase() const { return FaseVisualizzata; }

    QString FaseVisualizzata;
    QWidget *SSPanel1 = nullptr, *SSPanel2 = nullptr, *SSPanel3 = nullptr;
    QLabel* pnlNiente = nullptr;
    QLabel *Titolo = nullptr, *TitoloGir = nullptr;
    std::array<QLabel*, 16> PartitaB{}, Risul{};
    std::array<QLabel*, 6> RisultGir{}, lblPunteggio{};
    std::array<Immagine*, 4> CasaImgUleb{};
    std::array<QLabel*, 4> NomeUleb{}, PtsUleb{}, RecordUleb{};
    std::array<QLabel*, 6> Sq{}, Citta{}, Punti{};
    std::array<Immagine*, 6> CasaImg{};
    PulsanteImmagine *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr;
    PulsanteImmagine *Image9 = nullptr, *Image10 = nullptr, *Image11 = nullptr, *Image12 = nullptr;
    PulsanteImmagine *Image7 = nullptr, *Image8 = nullptr, *SSCommand10 = nullptr;

private:
    bool chiuso_ = false;
};

}  // namespace corvana
