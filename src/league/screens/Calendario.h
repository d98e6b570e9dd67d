#pragma once
// The round fixtures of a league or group: for each game the two clubs with
// town and logo and both sides' points. Opens on the user's league at the
// lowest round with a game still to play; the arrows move from round to
// round, the series buttons switch league. Continue gives the desk back. A
// name or town too long for its column is cut at its end, whole in its tooltip.
#include "league/GiornataSerie.h"
#include "platform/ui/Bordo.h"

#include <QWidget>
#include <vector>

class QLabel;

namespace corvana {

class Immagine;
class SelettoreSerie;

class Calendario : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit Calendario(QWidget* parent = nullptr);
    // Shows round `giornata` of `serie` (stepping back over empty rounds).
    void CaricaGiornataSerie(const QString& serie, int giornata);
    void Precedente();
    void Successiva();
    void Continua();
    const VistaGiornata& vista() const { return vista_; }

    QLabel* TitoloVerde = nullptr;
    QLabel* TitoloOmbra = nullptr;
    QLabel* lblData = nullptr;
    Immagine* Label14 = nullptr;  // previous round
    Immagine* Label7 = nullptr;   // next round
    Immagine* SSCommand10 = nullptr;
    SelettoreSerie* Selettore = nullptr;
    struct Riga {
        QLabel *Label1, *Label5, *Label3, *Label2, *Label6, *Label4;
        Immagine *CasaImg, *FuoriImg;
        QLabel* ImgOmbra;
    };
    std::vector<Riga> Righe;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    VistaGiornata vista_;
    bool chiuso_ = false;
};

}  // namespace corvana
