#pragma once
// The new game in free mode: any club of a chosen series (A, A2, B1, B2, C1
// or the clubs outside the leagues), six a page, the coach's name, the
// "Modalità Avanzata" box and the Continue that creates the career.
#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QScrollBar;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Nuovo : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRighe = 7;  // rows 0-5; 6 is the chosen club
    explicit Nuovo(QWidget* parent);
    // Refills the list for a series filter; an empty one keeps the last.
    void Carica(const QStringList& filtro = {});
    const QStringList& filtro() const { return filtro_; }

    std::array<Immagine*, kRighe> CasaImg{};
    std::array<Immagine*, kRighe> ImgOmbra{};
    std::array<QLabel*, kRighe> SquadraL{};
    std::array<Immagine*, kRighe> ForzaImg{};
    std::array<QLabel*, kRighe> Id{};
    std::array<Immagine*, 6> LogoTeam{};
    std::array<Immagine*, 6> ombraSerie{};
    std::array<QString, 6> Logo;  // the series logo of each level
    QLineEdit* Text1;
    Immagine* chkAdvanced;
    QScrollBar* Barra;
    PulsanteImmagine* Command1;  // A
    PulsanteImmagine* Command4;  // A2
    PulsanteImmagine* Image4;    // B1
    PulsanteImmagine* Command6;  // B2
    PulsanteImmagine* Image1;    // C1
    PulsanteImmagine* Image5;    // outside the leagues
    PulsanteImmagine* Image2;    // page up
    PulsanteImmagine* Image3;    // page down
    PulsanteImmagine* SSCommand10;
    PulsanteImmagine* SSCommand8;

private:
    void scegli(int k);
    void continua();
    QStringList filtro_{QStringLiteral("A")};
};

}  // namespace corvana
