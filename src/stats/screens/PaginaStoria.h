#pragma once
// What the history screens share: a modeless page on the desk with its own
// look (a light panel, a dark title band), the Continue area at the top right
// that gives the desk back rebuilt, a list position moved one row at a time
// by two arrow pictures (and by the mouse wheel, as the arrows move it), and
// the ten competition buttons of the honours screens.
#include "platform/ui/Bordo.h"

#include <QWidget>
#include <array>
#include <functional>

namespace corvana {

class Immagine;
class PulsanteImmagine;

class PaginaStoria : public ConBordo<QWidget> {
    Q_OBJECT
public:
    // The arrows: one row up or down within 0 and the maximum; a move reloads the page.
    void Su();
    void Giu();
    // `righe` rows on (back for a negative count), as many presses of the arrows.
    void Scorri(int righe);
    // Continue: the screen closes and the desk comes back rebuilt.
    virtual void Continua();

    int posizione() const { return valore_; }
    int massimo() const { return massimo_; }

    Immagine* SSCommand10 = nullptr;
    PulsanteImmagine *Image2 = nullptr, *Image3 = nullptr;  // up, down

protected:
    // `titolo` is the heading on the band `altezzaBanda` twips high.
    PaginaStoria(const char* nome, int larghezza, int altezza, const QString& titolo, int altezzaBanda, QWidget* parent);
    // The arrows at `left` (twips), moving the list whose rows stand in `righe` (pixels).
    void frecce(int left, int topSu, int topGiu, const QRect& righe);
    // Sets the list's length; the position stays within the new maximum.
    void imposta(int righe, int pagina);
    void vaiA(int valore);  // moves and reloads
    virtual void Carica() = 0;
    void paintEvent(QPaintEvent*) override;
    // Light bands behind rows, in twips.
    std::vector<QRect> bande_;

private:
    int altezzaBanda_;
    int valore_ = 0, massimo_ = 0;
    bool chiuso_ = false;
};

// The ten competition buttons of the honours screens at `posti` (twips, left
// and top), in the order of CompetizioniAlbo; a click calls `scelta` with the code.
std::array<PulsanteImmagine*, 10> PulsantiCompetizioni(QWidget* padre, const std::array<QPoint, 10>& posti,
                                                       const std::function<void(const QString&)>& scelta);

}  // namespace corvana
