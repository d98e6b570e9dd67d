#pragma once
// The change of club at the season end: the user's club (row 0) and up to
// eight clubs offering the coach a job (rows 1-8, strongest first). A click
// on any part of a row (its logo, name, figures) chooses it; Continue keeps
// the club or moves, after the club's counter-offer when it makes one.
#include "core/Porte.h"
#include "season/CambioSquadra.h"

#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class CambiaSquadra : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRighe = 9;
    CambiaSquadra(const ParametriSchermo& p, QWidget* parent);

    void CasaImg_Click(int k);
    void DettGio_Click(int k);
    void SSCommand10_Click();  // Continue
    const ElencoCambio& elenco() const { return elenco_; }

    std::array<Immagine*, kRighe> CasaImg{};
    std::array<Immagine*, kRighe> ImgOmbra{};
    std::array<Immagine*, kRighe> LogoTeam{};
    std::array<Immagine*, kRighe> ombraSerie{};
    std::array<QLabel*, kRighe> SquadraL{};
    std::array<QLabel*, kRighe> Forza{};
    std::array<Immagine*, kRighe> ForzaImg{};
    std::array<QLabel*, kRighe> Money{};
    std::array<PulsanteImmagine*, kRighe> DettGio{};
    std::array<QLabel*, kRighe> Label1{};
    std::array<QLabel*, kRighe> Id{};
    std::array<Immagine*, kRighe> ok{};
    QLabel* Verdino;
    PulsanteImmagine* SSCommand10;

private:
    void riempi(int k, const SquadraCambio& s);
    int scelta() const;
    int anno_;
    ElencoCambio elenco_;
    bool controfferta_ = false;
    bool chiuso_ = false;
};

void RegistraCambiaSquadra();

}  // namespace corvana
