#pragma once
// The season summary: the champion, the other honours of the season, the
// clubs that go up and down, and next season's Italian European entrants,
// all read back from what the season end's steps stored (so it shows the
// same when the career is taken up again). Continue goes on with the
// season end; the summary stays until that has moved on.
#include "core/Porte.h"
#include "season/RiepilogoStagione.h"

#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Riepilogo : public QWidget {
    Q_OBJECT
public:
    // "anno": the season that ended (the season end's stored year when absent).
    explicit Riepilogo(const ParametriSchermo& p, QWidget* parent = nullptr);
    void Continua();
    bool chiuso() const { return chiuso_; }
    const RiepilogoStagione& riepilogo() const { return r_; }

    // A box of the honours column: the champion's first, then the two
    // European cups, the Supercup, the Serie A cup, the final four and the
    // lower-series cup.
    struct Box {
        QLabel* titolo = nullptr;
        Immagine* logo = nullptr;
        QLabel* nome = nullptr;
        QLabel* citta = nullptr;
        QLabel* titoli = nullptr;
        Immagine* bandiera = nullptr;  // the European boxes only
    };
    std::array<Box, 7> Onori{};
    // One row per slot of PostiMovimento(): small logo and "name town".
    std::array<Immagine*, kPostiMovimento> LogoMovimento{};
    std::array<QLabel*, kPostiMovimento> Movimento{};
    // The six entrants, "name town (points)": 1-4 the first cup, 5-6 the second.
    std::array<QLabel*, 6> Europa{};
    PulsanteImmagine* SSCommand10 = nullptr;

private:
    void Carica();
    RiepilogoStagione r_;
    bool chiuso_ = false;
};

void RegistraRiepilogo();

}  // namespace corvana
