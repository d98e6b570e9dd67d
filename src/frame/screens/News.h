#pragma once
// The news inbox: the career's items newest first, ten at a time (the arrows
// and the mouse wheel move them by items), an envelope per item that shows
// whether it was read; a click shows the item as a letter below and marks it
// read; "Vedi" opens the screen it concerns.
#include "frame/Posta.h"
#include "platform/ui/Bordo.h"

#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class News : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit News(QWidget* parent);
    void Carica_News();
    void apriVoce(int i);
    // `righe` items on (back for a negative count), as many presses of the arrows.
    void scorri(int righe);
    void segnaTutte();
    void vedi();
    void chiudi();
    int primaRiga() const { return PrimaRiga; }

    std::array<Immagine*, 10> Icona;
    std::array<QLabel*, 10> Mittente, Data, Oggetto;
    PulsanteImmagine* ScorriSu;
    PulsanteImmagine* ScorriGiu;
    QLabel* Label1;
    Immagine* IconaB;
    Immagine* Image1;
    QLabel *Mitt, *Dat, *OggDett, *msg, *lblCordiali, *Firma, *DETTLBL;
    Immagine* RefNews;
    Immagine* DettGio;

protected:
    void paintEvent(QPaintEvent*) override;
    bool filtra(QObject* o, QEvent* e) override;

private:
    int PrimaRiga = 0;
    int TotaleNews = 0;
    PaginaNews pagina_;
    int tipoAperto_ = 0;
};

}  // namespace corvana
