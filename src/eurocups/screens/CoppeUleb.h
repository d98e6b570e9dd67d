#pragma once
// The Trofeo Continentale's screen: for each of the nine groups a matchday's
// results and the table after it (browsed with arrows, the matchday kept
// when the group changes), and the knockout rounds as lists of ties with the
// score of each game: the round of 32, the eighth-finals, and the final phase
// (quarter-finals, semi-finals, final). It opens on the phase of the
// season's latest game played and only reads; Continue gives the desk back.
#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class CoppeUleb : public QWidget {
    Q_OBJECT
public:
    explicit CoppeUleb(QWidget* parent = nullptr);

    // The phase buttons: 8-16 the groups UL1A-UL1I, 101 the round of 32, 102
    // the eighth-finals, 103 the final phase.
    void Girone_Click(int indice);
    // The matchday arrows: they stop at 1 and at 10.
    void Command3_Click();
    void Command4_Click();
    void CaricaGiornataUleb();
    void CaricaSedicesimiUleb();
    void CaricaOttaviUleb();
    void CaricaFinalsUleb();
    void Continua();

    QString SerieUleb;
    int giornata() const { return giornata_; }  // 0: none shown yet

    std::array<PulsanteImmagine*, 12> Girone{};  // in the order of the bar
    QLabel* Tit_Up = nullptr;
    QWidget *PanelUlebSeason = nullptr, *PanelUlebSedicesimi = nullptr, *PanelUlebOttaviI = nullptr, *PanelUlebFinals = nullptr,
            *PanelBianco = nullptr;
    PulsanteImmagine *Command3 = nullptr, *Command4 = nullptr, *SSCommand10 = nullptr;
    QLabel* lblGiornataUleb = nullptr;
    std::array<QLabel*, 3> lblHomeUleb{}, lblAwayUleb{}, lblRisUleb{};
    std::array<Immagine*, 3> FlagUleb{}, FlagUlebA{};
    std::array<Immagine*, 6> LogoUl{}, FlClass{}, Marcatore{};
    std::array<QLabel*, 6> lblSquadraUl{}, PuntiUl{}, GUL{}, VUL{}, PUL{}, PFUL{}, PSUL{}, DIFFUL{};
    // Two-legged rounds: the eighth-finals on lines 0-7, the round of 32 on 8-23.
    std::array<QLabel*, 24> lblHomeOtt{}, lblAwayOtt{}, lblRisUnoOtt{}, lblRisDueOtt{};
    std::array<Immagine*, 24> FlagOtt{}, FlagAOtt{};
    // The final phase: quarter-finals home 0-3 and away 4-7, semi-finals home
    // 8-9 and away 10-11, the final 12 and 13.
    std::array<QLabel*, 14> lblTeamUleb{}, lblRisFinalsUleb{};
    std::array<Immagine*, 14> FlagFinalsUleb{};

private:
    void turnoDoppio(const QString& serie, int quanti, size_t primaRiga);
    int giornata_ = 0;
    bool chiuso_ = false;
};

}  // namespace corvana
