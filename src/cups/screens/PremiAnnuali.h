#pragma once
// The season awards screen: for seven competitions the best player of each
// role group, the MVP and the coach of the year, with flags and club logos.
// It doubles as the progress window of the season's rollover: its bar
// follows the progress port's "PremiAnnuali" steps and Continue shows only
// once the bar is full. Continue leads into the summer. A rollover that
// stops on an error closes it (the top bar then says how to take the season
// end up); the take-up opens it again over the steps left.
#include "core/Porte.h"
#include "platform/ui/RicevitoreProgresso.h"

#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class PremiAnnuali : public QWidget, public RicevitoreProgresso {
    Q_OBJECT
public:
    static constexpr int kLarghezzaBarra = 3285;  // twips of a full bar
    // "InCorso" true: the rollover is still running (bar empty, no Continue).
    PremiAnnuali(const ParametriSchermo& p, QWidget* parent = nullptr);
    // Fills block k - 1 from the stored awards.
    void Carica(int k);
    void Continua();
    // The rollover is over: the bar full, Continue shown.
    void completa();
    bool chiuso() const { return chiuso_; }
    int larghezzaBarra() const { return barra_; }  // twips

    void inizioProgresso() override;
    void avanzamentoProgresso(int fatto, int totale) override;
    void fineProgresso() override;

    // One element per competition index k - 1; 6 (the third European cup) stays hidden.
    std::array<QWidget*, 8> Blocco{};
    std::array<QLabel*, 8> PM{}, G{}, AP{}, AG{}, C{}, MVP{}, COACH{};
    std::array<Immagine*, 8> Flag_PM{}, Flag_G{}, Flag_AP{}, Flag_AG{}, Flag_C{}, Flag_MVP{};
    std::array<Immagine*, 8> Logo_PM{}, Logo_G{}, Logo_AP{}, Logo_AG{}, Logo_C{}, Logo_MVP{}, Logo_COACH{};
    QWidget* StoricP = nullptr;
    Immagine* Perc = nullptr;
    QLabel* Verdino = nullptr;
    PulsanteImmagine* SSCommand10 = nullptr;

private:
    void impostaBarra(int twips);
    int barra_ = 0;
    bool chiuso_ = false;
};

void RegistraPremiAnnuali();

}  // namespace corvana
