#pragma once
// The player card: a modal window with the player's header, his strength,
// form and attributes with their bars, his career stint by stint (ten lines
// a page, the arrows and the mouse wheel move it by lines) and the trophies
// he won.
#include "platform/ui/Bordo.h"
#include "stats/SchedaGiocatore.h"

#include <QDialog>
#include <array>

class QLabel;
class QTableWidget;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class DatiGioc : public ConBordo<QDialog> {
    Q_OBJECT
public:
    DatiGioc(TestataGiocatore testata, CarrieraGiocatore carriera, QWidget* parent = nullptr);
    const TestataGiocatore& testata() const { return testata_; }
    const CarrieraGiocatore& carriera() const { return carriera_; }

    // The arrows: one line up or down within the career.
    void Su();
    void Giu();
    // `righe` lines on (back for a negative count), as many presses of the arrows.
    void Scorri(int righe);
    int posizione() const { return valore_; }
    int massimo() const { return massimo_; }

    Immagine* Image1 = nullptr;  // close
    Immagine* PlayPic = nullptr;
    QLabel* nd = nullptr;
    QLabel *lblNome = nullptr, *Comunitario = nullptr, *lblPeso = nullptr, *Ruolo = nullptr, *Eta = nullptr, *Stip = nullptr;
    Immagine *Flag = nullptr, *FlagNasc = nullptr, *Specialista = nullptr, *SpecialistaDue = nullptr;
    Immagine* imgPrestito = nullptr;
    QLabel* lblPrestito = nullptr;
    Immagine* ImgInf = nullptr;
    QLabel* lblInf = nullptr;
    QLabel *Forza = nullptr, *Forma = nullptr;
    Immagine *ForzaImg = nullptr, *BarraStato = nullptr;
    std::array<QLabel*, 8> lblStat{};
    std::array<Immagine*, 8> imgStat{};
    QTableWidget* Carriera = nullptr;                       // ten lines
    PulsanteImmagine *Image2 = nullptr, *Image3 = nullptr;  // up, down
    std::array<QLabel*, 8> Trofei{};                        // Scud, Ital, SuperC, Final4, ItaB, Uleb, Euro, EuroCup

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void mostraTestata();
    void Carica();
    TestataGiocatore testata_;
    CarrieraGiocatore carriera_;
    int valore_ = 0, massimo_ = 0;
};

// Opens the card of a player over `parent`; `daRinnovi` when the renewals
// open it at season end. A failure to read the card is shown in the game's
// message box and opens nothing.
QWidget* ApriDatiGioc(int id, bool daRinnovi, QWidget* parent);

}  // namespace corvana
