#pragma once
// Helpers of the aftermath tests: a finished match built by hand on the
// career fixture, and scripted random draws.
#include "engine/Partita.h"

#include <deque>
#include <initializer_list>

namespace corvana::test {

// Every Rnd() returns the listed values in order, then `dopo` for ever; the
// real generator is back when the object goes.
class Estrazioni {
public:
    explicit Estrazioni(std::initializer_list<double> valori, double dopo = 0.5);
    ~Estrazioni();

private:
    std::shared_ptr<std::deque<double>> coda_;
};

// A finished match between two clubs of the career fixture.
Partita PartitaFinita(int casa, int ospiti, const QString& serie, double puntiCasa, double puntiOspiti);

// Puts a player into a slot of the match table: `minuti` 0 leaves him out of
// the game; the points and the valuation are written only when given. A
// player of the first five slots of a side started the match.
RigaGara& Metti(Partita& p, int slot, int id, double minuti, std::optional<double> val = std::nullopt,
                std::optional<double> punti = std::nullopt, double forza = 800);

}  // namespace corvana::test
