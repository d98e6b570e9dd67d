#pragma once
// The search window: a text, then players by surname (the picture or
// Enter) or clubs by name or town; up to 12 results with flags, club and
// role, or strength bar and league. A right click opens the card of the
// player, the club, or the player's club.
#include "market/Ricerca.h"

#include <QWidget>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;

namespace corvana {

class Cella;
class PulsanteImmagine;

class Cerca : public QWidget {
    Q_OBJECT
public:
    explicit Cerca(QWidget* parent);

    void CercaGiocatore();  // the player search
    void Cerca_Team();      // the club search

    QLineEdit* Text1;
    PulsanteImmagine* DettGio;  // players
    PulsanteImmagine* Image3;   // clubs
    PulsanteImmagine* SSCommand10;
    QWidget* pnlNiente;
    QWidget* pnlElenco;
    std::array<QLabel*, 3> Titoli{};  // the results' header, a title over each column
    std::array<Cella*, kRisultatiRicerca> Nome{};
    std::array<Cella*, kRisultatiRicerca> Squadra{};
    const std::vector<RisultatoRicerca>& risultati() const { return risultati_; }

    // A column of the results, in the list's coordinates.
    struct Colonna {
        int x, w;
    };

private:
    struct Titolo {
        const char* testo;
        Colonna colonna;
    };
    void mostra(std::vector<RisultatoRicerca> r, const std::array<Titolo, 3>& titoli);
    std::vector<RisultatoRicerca> risultati_;
    QWidget* righe_ = nullptr;
};

}  // namespace corvana
