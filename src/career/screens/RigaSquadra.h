#pragma once
// One row of the new-career club lists: the logo over its shadow, the club's
// name, its strength bar and the hidden id of the club.
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace corvana {

class Immagine;

struct RigaSquadra {
    Immagine* ombra = nullptr;
    Immagine* logo = nullptr;
    QLabel* nome = nullptr;
    Immagine* forza = nullptr;
    QLabel* id = nullptr;
};

RigaSquadra CreaRigaSquadra(QWidget* padre, int k, const QRect& logo, const QRect& nome, const QRect& barra);
// The series logo of a level (0 A … 4 C1, 5 the clubs outside the leagues).
QString LogoLivelloSerie(int livello);
// Shows the club of row `da` in the selected-club place `scelta`.
void MostraSquadraScelta(const RigaSquadra& da, const RigaSquadra& scelta);

}  // namespace corvana
