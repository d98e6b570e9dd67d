#pragma once
// The staff screen: the four members of the club's staff with their stars
// and what each role does; a role's picture opens the hiring screen for it.
// Its opening draws the pool of candidates when none is left
// (VerificaDispStaff, run by the screen's registration before it is made).
#include "club/GestioneStaff.h"

#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Staff : public QWidget {
    Q_OBJECT
public:
    explicit Staff(QWidget* parent = nullptr);
    void Carica();

    std::array<PulsanteImmagine*, 4> Image1{};  // role pictures: open the hiring screen
    std::array<QLabel*, 4> NomeStaff{};         // the members' names ("Staff" index 0-3)
    std::array<Immagine*, 4> ForzaImg{};        // star strips
    std::array<QLabel*, 4> Label2{};            // role descriptions
    PulsanteImmagine* Image2 = nullptr;         // Continue
    Immagine* Label1 = nullptr;                 // click area beside Continue

private:
    bool chiuso_ = false;
};

// A star strip: the five-star picture cut to `stelle` stars (210 twips each).
void ImpostaStelle(Immagine* strip, int stelle);

// The staff screens' titles, over what they tell: their headings, the
// staff's and the candidates'.
inline const QString kTitoloStaff = QStringLiteral("Staff della Società");
inline const QString kTitoloCandidatiStaff = QStringLiteral("Gestione Staff");

}  // namespace corvana
