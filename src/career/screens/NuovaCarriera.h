#pragma once
// The new game in career mode: a random choice of at most 16 of the weakest
// C1 clubs, the coach's name, the chosen club in the "Squadra Selezionata"
// panel (index 6 of the arrays) and the Continue that creates the career.
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

namespace corvana {

class Immagine;
class PulsanteImmagine;
struct DatiNuovaCarriera;

class NuovaCarriera : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRighe = 17;  // rows 0-5 and 7-16; 6 is the chosen club
    explicit NuovaCarriera(QWidget* parent);
    void Carica(const QString& = {});
    // Width in pixels of a strength bar: 4 twips per point above 500, none below.
    static int LarghezzaBarra(double media);
    // The Continue of either new-career screen (`schermo`, its button
    // `continua`): the creation run as every button's action is, lit while
    // it runs. The screen closes once the career is made (the friendlies
    // planner stands in its place); an input refused, or a creation that
    // failed (told under the creation's title, nothing of it written),
    // leaves it as it was, for the player to try again.
    static void Crea(QWidget* schermo, PulsanteImmagine* continua, const DatiNuovaCarriera& d);

    std::array<Immagine*, kRighe> CasaImg{};
    std::array<Immagine*, kRighe> ImgOmbra{};
    std::array<QLabel*, kRighe> SquadraL{};
    std::array<Immagine*, kRighe> ForzaImg{};
    std::array<QLabel*, kRighe> Id{};
    std::array<QLabel*, kRighe> Forza{};  // no element 6
    QLineEdit* Text1;
    PulsanteImmagine* SSCommand10;  // Continue
    PulsanteImmagine* SSCommand8;   // back to the menu

private:
    void scegli(int k);
    void continua();
};

}  // namespace corvana
