#pragma once
// The calendar screens of the national tournaments (CalendarioEuropei,
// CalendarioMondiali, CalendarioOlimpiadi): one phase at a time, the first
// round's groups with their games and tables, the European second round or
// the World eighth-finals, and the bracket of the last three rounds with the
// champion. Every press of a phase button reads the calendar again. The
// World and Olympic screens show one group at a time, the one chosen last
// in the program run. Closing the screen after the final ends the tournament.
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <vector>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;
struct Torneo;

class CalendarioNazionale : public QWidget {
    Q_OBJECT
public:
    CalendarioNazionale(const Torneo& torneo, QWidget* parent = nullptr);

    // The phase buttons: 8 the first round, 0 the second phase, 1 the knockout rounds.
    void Girone_Click(int indice);
    // The group buttons of the World and Olympic screens (1 = A … 4 = D).
    void Giro_Click(int indice);
    void PrimaFase();
    void SecondaFase();
    void FaseFinale();
    void Continua();
    // The group the World and Olympic screens show ("" before the first group view).
    QString lettera() const;

    // A game line of a group: flags, codes and score.
    struct RigaGara {
        Immagine *Casa = nullptr, *Ospiti = nullptr;
        QLabel *Ca = nullptr, *Os = nullptr, *RisF1 = nullptr;
    };
    // A table line.
    struct RigaTabella {
        Immagine* Clas = nullptr;
        QLabel *Naz = nullptr, *pt = nullptr, *V = nullptr, *P = nullptr, *PF = nullptr, *PS = nullptr, *DIFF = nullptr;
    };
    // A knockout game: flags, names, points; on the eighth-finals also the qualifier.
    struct SlotGara {
        Immagine *Casa = nullptr, *Ospiti = nullptr, *Pas = nullptr;
        QLabel *Ca = nullptr, *Os = nullptr, *PC = nullptr, *PF = nullptr, *Passa = nullptr;
    };

    QLabel* TitFase = nullptr;
    std::map<int, PulsanteImmagine*> Girone;  // 8, 0, 1
    std::map<int, PulsanteImmagine*> Giro;    // 1 … 4 (World, Olympic)
    Immagine* GironeLogo = nullptr;
    QWidget *pnlF1 = nullptr, *pnlF1Butt = nullptr, *pnlF2 = nullptr, *pnlFF = nullptr;
    std::vector<std::vector<RigaGara>> gareF1;  // by group shown (European: 4)
    std::vector<std::vector<RigaTabella>> tabelleF1;
    std::array<std::vector<RigaGara>, 2> gareF2;  // European second round
    std::array<std::vector<RigaTabella>, 2> tabelleF2;
    std::array<SlotGara, 7> tabellone;  // the slots 1000 to 1006
    std::array<SlotGara, 8> ottavi;     // the slots 200 to 207
    Immagine* Vincitori = nullptr;
    QLabel* Vi = nullptr;
    PulsanteImmagine* SSCommand10 = nullptr;

private:
    void costruisciGironi();
    void costruisciSecondaFase();
    void costruisciTabellone();
    void mostraPannello(QWidget* p);
    const Torneo& torneo_;
    bool chiuso_ = false;
};

}  // namespace corvana
