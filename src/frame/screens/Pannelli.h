#pragma once
// The four panels of the desk while a career is on: the top bar (date,
// coach, money, the next match), the side bar (the five main buttons and
// three small icons), the bottom bar (competition, round, place and the
// advance buttons) and the standings panel.
#include "platform/ui/Bordo.h"

#include <QLabel>
#include <QWidget>
#include <array>

namespace corvana {

class Immagine;
class PulsanteImmagine;
struct Pannelli;

class Alto : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit Alto(QWidget* parent);
    void riempi(const Pannelli& p);

    Immagine* Image1;
    QLabel* Data;
    QLabel* Weekday;
    Immagine* Image2;
    QLabel* NomeCoach;
    QLabel* Cassa;
    Immagine* Image5;
    Immagine* Image10;
    Immagine* Image3;
    Immagine* JerseyHome;
    QLabel* txtCasa;
    std::array<Immagine*, 2> ForzaImg;
    QLabel* txtOspiti;
    Immagine* JerseyAway;
    Immagine* Image11;
    Immagine* Image4;
    QLabel* Ripresa;  // the season end stopped: a click on the bar takes it up

Q_SIGNALS:
    void attivato();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent*) override;
};

class Bottom : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit Bottom(QWidget* parent);
    void riempi(const Pannelli& p);

    Immagine* Logo;
    QLabel* lblSerie;
    QLabel* GiornataG;
    QLabel* Luogo;
    Immagine* Image1;  // continue until the user's next match
    Immagine* Image2;  // back to the main menu
    Immagine* Image3;  // advance one day

Q_SIGNALS:
    void avanza();
    void continuaFino();
    void menu();

protected:
    void paintEvent(QPaintEvent*) override;
};

class Lato : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit Lato(QWidget* parent);
    // Unread-news marker and volume icon, as on every activation.
    void aggiornaSegnali();
    // Normal pictures on the buttons whose Tag is "0".
    void AggiornaPulsantiLato();
    void nascondiNazionale();  // national mode: no finances, no news

    std::array<Immagine*, 5> Image1;
    Immagine* ImgVolume;
    Immagine* Image3;
    Immagine* Image2;
    QLabel* Taggo;

Q_SIGNALS:
    void pulsante(int k);
    void rosa();
    void cerca();
    void volume();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent* e) override;

private:
    void hover(int k);
};

class ClassLato : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit ClassLato(QWidget* parent);
    void svuota();
    void riempi(const Pannelli& p);
    std::array<QLabel*, 18> ClassificaLbl;

protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace corvana
