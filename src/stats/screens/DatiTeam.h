#pragma once
// The team card: a modal window over the screen that opened it, with the
// club's summary on top and three tabs below: the roster with this season's
// figures, the season history with the trophies and the head-to-head record
// against the user's club, and the latest transfers. Everything is read when
// it opens; the tabs only switch panels.
#include "platform/ui/Bordo.h"
#include "stats/SchedaSquadra.h"

#include <QDialog>
#include <array>

class QLabel;
class QTableWidget;
class QWidget;

namespace corvana {

class Immagine;

class DatiTeam : public ConBordo<QDialog> {
    Q_OBJECT
public:
    DatiTeam(SchedaSquadra scheda, QWidget* parent = nullptr);
    const SchedaSquadra& scheda() const { return scheda_; }

    // The tab areas: 0 roster ("R"), 1 history ("S"), 2 transfers ("T").
    void Scheda(int i);
    QString schedaScelta() const { return tab_; }

    Immagine* Image1 = nullptr;  // close
    Immagine* CasaImg = nullptr;
    Immagine* JerseyLato = nullptr;
    Immagine* Flag = nullptr;
    Immagine* LogoTeam = nullptr;
    Immagine* ForzaImg = nullptr;
    QLabel *lblSquadra = nullptr, *lblCitta = nullptr, *Serie = nullptr, *Posizione = nullptr, *lblCoach = nullptr;
    QLabel *Record = nullptr, *Forza = nullptr, *MVP = nullptr, *Prox = nullptr;
    Immagine* Base = nullptr;
    std::array<QWidget*, 3> Base_Cl{};
    QWidget *PnlA = nullptr, *PnlB = nullptr, *pnlC = nullptr, *pnlNaz = nullptr;
    QTableWidget* Rosa = nullptr;      // one row a player, then the club totals
    QTableWidget* Storia = nullptr;    // one row a season
    QTableWidget* Acquisti = nullptr;  // arrivals
    QTableWidget* Cessioni = nullptr;  // departures
    std::array<QLabel*, 7> Trofei{};   // Scud, Ital, SuperC, Final4, ItaB, Euro, Uleb
    QLabel *WinEuro = nullptr, *WinMond = nullptr, *WinOlim = nullptr;
    QLabel *lblIO = nullptr, *PrecCasa = nullptr, *PrecFuori = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    bool filtra(QObject* o, QEvent* e) override;

private:
    void riepilogo();
    void rosa();
    void storia();
    void trasferimenti();
    SchedaSquadra scheda_;
    QString tab_;  // "R", "S" or "T"
};

// Opens the card of a club over `parent` (centred on it). A failure to read
// the card is shown in the game's message box and opens nothing.
QWidget* ApriDatiTeam(int id, QWidget* parent);

}  // namespace corvana
