#pragma once
// The radio page (modal): before the match ("P") the day's games of the
// user's competition with the odds of a home and an away win, live ("D")
// the other games' scores at the same break as the user's match; beside
// them the competition's standings, the user's club in bold dark red. What
// it cannot read is told under its title and the rest is shown: a page that
// only shows never ends the match it is opened from.
#include "league/PaginaRadio.h"

#include <QDialog>
#include <array>

class QLabel;

namespace corvana {

class Immagine;

class Programma : public QDialog {
    Q_OBJECT
public:
    // `chiamante` "P" (pre-match) or "D" (live, at break `periodo` 3-6);
    // `titolo` heads the page (empty: live, the competition's name).
    Programma(const QString& chiamante, const QString& serie, const QString& titolo, int periodo, QWidget* parent = nullptr);
    const VistaRadio& vista() const { return vista_; }

    QLabel* titolino = nullptr;
    Immagine* Image1 = nullptr;       // the live badge
    Immagine* SSCommand1 = nullptr;   // close
    std::array<QLabel*, 3> Label1{};  // 0 and 1: the odds' heads ("1", "2"), 2: the standings heading
    // Games: 0-8 home, 9-17 away; standings: 18-35 for places 200-217.
    std::array<QLabel*, 36> lblSquadraUl{};
    std::array<Immagine*, 36> LogoUl{};
    std::array<QLabel*, 18> Quota{};  // 0-8 home odds (or the live score), 9-17 away odds
    std::array<QLabel*, 18> Pts{};
    std::array<QLabel*, 15> Shape1{};  // bands: 0-4 the games' rows 1, 3, 5, 7, 9; 5-9 and 10-14 the standings columns

private:
    void Carica();
    void nome(int indice, const QString& testo, const QString& logo, bool utente);
    VistaRadio vista_;
};

}  // namespace corvana
