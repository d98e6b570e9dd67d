#pragma once
// Pieces shared by the cards: the modal window itself and its close
// picture, labels and pictures placed in twips, a read-only table, text
// cells, a cell of one or two flags, a row of small icons, and a bar picture
// cut to a width.
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QDialog;
class QLabel;
class QTableWidget;
class QWidget;

namespace corvana {

class Immagine;

// A screen: named, `larghezza` × `altezza` twips, in the game's small font.
void PreparaSchermo(QWidget* schermo, const char* nome, int larghezza, int altezza);
// A card: the same, modal.
void PreparaScheda(QDialog* scheda, const char* nome, int larghezza, int altezza);
// The list screens' ground: paper, a dark band `testa` twips high on top (and
// `piede` at the bottom), a thin frame. For a paintEvent.
void DipingiFondo(QWidget* schermo, int testa, int piede = 0);
// The title on a screen's dark band, the heading the player reads on it:
// at `r` (pixels), bold and white, in the screen's font `piu` points
// larger. It takes no click: what the band holds under it does.
QLabel* TitoloDellaBanda(QWidget* schermo, const QString& titolo, const QRect& r, int piu);
// Centres a card over the screen that opened it.
void CentraScheda(QDialog* scheda);
// The card's close picture at the top right, `left` twips from its left.
Immagine* ChiusuraScheda(QDialog* scheda, int left);
QLabel* EtichettaScheda(QWidget* padre, const QString& testo, int left, int top, int width, bool grassetto = false);
Immagine* ImmagineScheda(QWidget* padre, const char* nome, int left, int top, int width, int height);

// A read-only table without selection, its columns `larghezze` pixels wide.
QTableWidget* NuovaTabella(QWidget* padre, const QStringList& intestazioni, const std::vector<int>& larghezze);
void CellaTesto(QTableWidget* t, int riga, int colonna, const QString& testo, Qt::Alignment allineamento = Qt::AlignCenter,
                bool grassetto = false, const QColor& colore = Qt::black);
// The nationality flag, and the birth country's beside it when given; a single
// flag stands in the middle of the pair's place.
QWidget* CellaBandiere(const QString& bandiera, const QString& bandieraNascita);
// Small 16-pixel pictures side by side, each with its tooltip ("" picture: an empty place).
QWidget* CellaIcone(const std::vector<std::pair<QString, QString>>& icone);
// The speciality icons of a player's letters ("3M"), each with its description;
// the places of letters he lacks stay empty.
void MostraSpecialita(Immagine* prima, Immagine* seconda, const QString& lettere);
// A bar picture at its own size, showing `larghezzaTwips` of it.
Immagine* BarraImmagine(QWidget* padre, const QString& immagine, int larghezzaTwips);

}  // namespace corvana
