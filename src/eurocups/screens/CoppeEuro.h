#pragma once
// The Coppa dei Club Europei's screen: one group of either group phase at a
// time (a matchday's results and the table after it, browsed with arrows)
// or the knockout rounds (the best-of-three quarter-finals, the semi-finals
// and the final). It opens on the phase of the season's latest game played,
// whoever opens it, and only reads; Continue gives the desk back.
#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class CoppeEuro : public QWidget {
    Q_OBJECT
public:
    explicit CoppeEuro(QWidget* parent = nullptr);

    // The group and phase buttons, 0-6 the groups EU1A-EU2G, 7 the knockout rounds.
    void Girone_Click(int indice);
    // The matchday arrows: they stop at 1 and at 14.
    void Command1_Click();
    void Command2_Click();
    // The group view of GironeCorrente at the matchday on show (its latest
    // played one when none is chosen), and the knockout view.
    void CaricaGiornata();
    void CaricaFinals();
    void Continua();

    QString GironeCorrente;
    int giornata() const { return giornata_; }  // 0: none chosen yet

    std::array<PulsanteImmagine*, 8> Girone{};
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Tit_Up = nullptr;
    QWidget *PanelEurolegaPrima = nullptr, *PanelFinals = nullptr, *PanelBianco = nullptr;
    PulsanteImmagine *Command1 = nullptr, *Command2 = nullptr, *SSCommand10 = nullptr;
    QLabel* lblGiornata = nullptr;
    // Games: 0-3 a matchday's results, 4-7 the quarter-final series, 8-9 the
    // semi-finals, 10 the final (their scores in the arrays below).
    std::array<QLabel*, 11> lblHome{}, lblAway{};
    std::array<Immagine*, 11> Flag{}, FlagA{};
    std::array<QLabel*, 14> lblRis{};  // 0-7 game 1; 12 and 13 the final's points
    std::array<QLabel*, 8> lblRisDue{}, lblRisTre{};
    std::array<QLabel*, 10> RisSeH{}, lblRisSe{};  // 8, 9: the semi-finals' points
    // The table, row k = place k + 1.
    std::array<Immagine*, 8> Logo{}, FlClassUl{}, Marcatore{};
    std::array<QLabel*, 8> Posto{}, lblSquadra{}, Punti{}, G{}, V{}, P{}, PF{}, PS{}, DIFF{};
    std::array<QWidget*, 4> Banda{};

private:
    void righeFinali(bool visibili);
    int giornata_ = 0;
    bool chiuso_ = false;
};

}  // namespace corvana
