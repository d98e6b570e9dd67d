#pragma once
// The squads as a season starts: the league clubs' sizes, the unattached
// pools, and the strongest unattached player against the tenth strongest of
// Serie A. The simulator prints one line per season with them.
#include <QString>
#include <optional>

namespace corvana::sim {

struct RoseStagione {
    int anno = 0;    // the year the season starts in
    int club = 0;    // league clubs
    int minimo = 0;  // league squad sizes
    int mediana = 0;
    int massimo = 0;
    int aDieci = 0;   // league clubs with ten players or fewer
    int pool995 = 0;  // unattached players not retired, by pool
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
