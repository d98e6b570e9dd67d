#pragma once
// The user's season schedule: 21 of the club's games in date order, with
// the competition's small logo, date, venue, opponent and result; the
// arrows scroll one game at a time (down past the last game, the rows
// empty), the mouse wheel as they do but no further than the last full
// page (the last game on the last row), and a right click on an opponent
// opens its card. Opens on the last ten games played.
#include "league/CalendarioUtente.h"
#include "platform/ui/Bordo.h"

#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;

class Schedule : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit Schedule(QWidget* parent = nullptr);
    void Carica();
    void Su();
    void Giu();
    // The wheel: `righe` games on (back for a negative count), as many
    // presses of the arrows, down to the last full page.
    void Scorri(int righe);
    void Chiudi();
    // A right click on the opponent of row r.
    void SchedaRiga(int r);
    int inizioElenco() const { return InizioElenco; }
    const std::vector<PartitaUtente>& righe() const { return righe_; }

    std::array<Immagine*, RigheSchedule> Serie{};
    std::array<QLabel*, RigheSchedule> lblData{}, lblLuogo{}, lblSquadra{}, lblPt{};
    std::array<Immagine*, RigheSchedule> Logo{};
    Immagine* Up = nullptr;
    Immagine* Down = nullptr;
    Immagine* SSCommand10 = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    bool filtra(QObject* o, QEvent* e) override;

private:
    int InizioElenco = 0;
    int ultima_ = 0;  // the first row of the last full page
    std::vector<PartitaUtente> righe_;
};

}  // namespace corvana
