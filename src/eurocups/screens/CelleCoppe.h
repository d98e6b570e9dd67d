#pragma once
// The pieces both European cup screens and the draw screens are made of:
// labels and pictures placed in twips, a club's flag and logo, and the
// coloured markers of a group table's places.
#include <QRect>
#include <QString>
#include <array>

class QLabel;
class QWidget;

namespace corvana {

class Immagine;
struct GaraCoppa;
struct RigaGirone;

// A transparent label at (l, t) of width w (twips), light text on the dark screens.
QLabel* TestoCoppa(QWidget* padre, int l, int t, int w, bool grassetto = false, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter);
// A picture place at `r` (twips), the picture scaled into it, empty at first.
Immagine* FiguraCoppa(QWidget* padre, const QRect& r);
// A club's small flag ("" empties the place).
void MostraBandiera(Immagine* figura, const QString& stato);
// A club's logo from Graphics/Loghi, or its Small folder ("" empties the place).
void MostraLogo(Immagine* figura, const QString& logo, bool piccolo);
// The marker of a table's place: "verde" goes through, "gialla" may, "rossa" is out.
void MostraMarcatore(Immagine* figura, const char* colore);
// A panel of the screen's view area (hidden until its view is chosen).
QWidget* PannelloCoppa(QWidget* padre, const QRect& r);

// The look of a European cup screen's headings: gold text.
inline const QString kStileIntestazioneCoppa = QStringLiteral("color: rgb(255, 214, 120);");

// A club's name on a game or table line; the user's own club stands out
// (dark on a gold band, bold), any other takes the label's own look again.
void NomeClubCoppa(QLabel* etichetta, const QString& nome, bool utente);

// A matchday's game line at `top`: home club's flag and name, the score,
// away club's flag and name.
void LineaGara(QWidget* padre, int top, Immagine*& bandieraCasa, QLabel*& casa, QLabel*& punteggio, Immagine*& bandieraOspiti,
               QLabel*& ospiti);
// Fills a game line, or empties it (null).
void MostraGara(const GaraCoppa* g, Immagine* bandieraCasa, QLabel* casa, QLabel* punteggio, Immagine* bandieraOspiti, QLabel* ospiti);
// A group table's headings ("Pts", "G", "V", "P", "PF", "PS", "Diff") at
// `top`, and the seven figures of one of its lines, the points in bold.
void IntestazioniTabella(QWidget* padre, int top);
std::array<QLabel*, 7> CifreTabella(QWidget* padre, int top);
// Fills a table line with `r`, or empties it (null).
void MostraRigaGirone(const RigaGirone* r, Immagine* logo, Immagine* bandiera, QLabel* squadra, const std::array<QLabel*, 7>& cifre);

}  // namespace corvana
