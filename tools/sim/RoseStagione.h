#pragma once
// The squads as a season starts: the league clubs' sizes, the strength of
// each level of the leagues, the unattached pools, and the strongest
// unattached player against the tenth strongest of Serie A. The simulator
// prints one line per season with them.
#include <QString>
#include <array>
#include <optional>

namespace corvana::sim {

struct RoseStagione {
    int anno = 0;    // the year the season starts in
    int club = 0;    // league clubs
    int minimo = 0;  // league squad sizes
    int mediana = 0;
    int massimo = 0;
    int aDieci = 0;  // league clubs with ten players or fewer
    // By level, A, A2, B1, B2, C1: the mean strength of the players of its
    // clubs (0: none), and for B1, B2 and C1 the mean over their computer
    // clubs of each club's mean strength less its target (the Formula of its
    // MERCATO row; clubs without one not counted).
    std::array<double, 5> livelli{};
    std::array<double, 3> scarti{};
    int a2SottoB1 = 0;  // A2 clubs whose mean strength is below the median B1 club's
    int pool995 = 0;    // unattached players not retired, by pool
    int pool999 = 0;
    double migliorSvincolato = 0;  // the strongest of them not hidden (0: none)
    double decimoSerieA = 0;       // the tenth strongest Serie A player (0: fewer than ten)
};
// The career as it stands, for the season starting in `anno`.
RoseStagione LeggiRoseStagione(int anno);

// The season's line: how it started, the seconds it took (none: not played
// to its end), of which its season end's milliseconds when known, the
// process's peak memory so far in MB.
QString RigaStagione(const RoseStagione& r, std::optional<double> secondi, double memoriaMb, std::optional<qint64> fineMs = std::nullopt);

// The process's peak resident memory so far, in MB (0 where unknown).
double MemoriaMassimaMb();

}  // namespace corvana::sim
