#pragma once
// The play-off bracket screen: the Serie A or A2 bracket, the B1 table (both
// groups and the finals between them) or the bracket of one B2 or C1 group.
// Opened from the competitions submenu it offers the five series buttons;
// opened after a play-off day it shows only the bracket it starts on.
// Continue takes the user back to the desk. It only reads.
#include "core/Porte.h"

#include <QWidget>
#include <array>
#include <vector>

class QFrame;
class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class TabPlayoff : public QWidget {
    Q_OBJECT
public:
    // Parameters: "TabPlayoffDaMenu" (1: the series buttons are offered) and
    // "serie", the code to start from (otherwise the user's competition).
    explicit TabPlayoff(const ParametriSchermo& parametri, QWidget* parent = nullptr);
    // Shows the bracket of `serie` ("A", "A2", "B1", "B2", "C1" or a group).
    void Carica(const QString& serie);
    void Continua();
    QString serieTabellone() const { return serie_; }

    QLabel* TitoloVerde = nullptr;
    QLabel* TitoloOmbra = nullptr;
    Immagine* Image6 = nullptr;
    PulsanteImmagine* SSCommand10 = nullptr;
    PulsanteImmagine *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Image5 = nullptr, *Image1 = nullptr;

    // Serie A and A2: cells 2k (upper) and 2k+1 of each pair.
    std::array<Immagine*, 8> QuartiImg{};
    std::array<QLabel*, 8> Quarti{}, QuartiLu{};
    std::array<QLabel*, 4> Label2{};
    std::array<Immagine*, 4> SemifinaliImg{};
    std::array<QLabel*, 4> Semifinali{}, SemifinaliLu{};
    std::array<QLabel*, 3> Label3{};
    std::array<Immagine*, 2> FinaleImg{};
    std::array<QLabel*, 2> Finale{}, FinaleLu{};
    std::array<QLabel*, 7> Label4{};

    // B1: fifteen rows.
    QFrame* PanelB1 = nullptr;
    std::array<Immagine*, 15> Logo{}, LogoOsp{};
    std::array<QLabel*, 15> Gara{}, GaraOsp{}, Serie{}, GaraUno{}, GaraDue{}, GaraTre{}, GaraQuattro{}, GaraCinque{};

    // One B2 or C1 group: seven rows, cells 2k and 2k+1.
    QFrame* PanelB2 = nullptr;
    std::array<Immagine*, 14> CasaImg{};
    std::array<QLabel*, 14> Sq{}, Citta{}, Punti{};
    std::array<QLabel*, 7> Risult{};
    std::array<QLabel*, 6> Label10{};

private:
    void caricaA();
    void caricaB1();
    void caricaGirone();
    void scegliGirone(PulsanteImmagine* pulsante, const char* picker, const QString& livello);
    QString serie_;
    bool chiuso_ = false;
    // The Serie A and A2 bracket's picture, slots and captions: hidden under
    // the B1 table and a group's table.
    std::vector<QWidget*> tabelloneA_;
};

}  // namespace corvana
