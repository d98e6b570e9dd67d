#pragma once
// Small clubs and scripted draws for the match engine tests.
#include "engine/Partita.h"

#include <deque>
#include <initializer_list>

namespace corvana::test {

// A club of `n` players (ids idSquadra*100 + 1 …), depth chart 1..n, roles
// PM G AP AG C on the court and a mixed bench, strengths centred on `media`.
SquadraScheda SquadraMedia(int idSquadra, double media, int n = 12);

// A sheet of two average clubs, not the user's match.
SchedaPartita SchedaMedia(double mediaCasa = 800, double mediaOspiti = 800, const QString& serie = "A");

// Scripted draws: the listed values first, then `dopo` for ever. Restores
// the real generator when it goes out of scope.
class DrawScriptati {
public:
    explicit DrawScriptati(std::initializer_list<double> valori, double dopo = 0.5);
    ~DrawScriptati();
    int usate() const { return *usate_; }
    int restanti() const { return static_cast<int>(coda_->size()); }

private:
    std::shared_ptr<std::deque<double>> coda_;
    std::shared_ptr<int> usate_;
};

}  // namespace corvana::test
