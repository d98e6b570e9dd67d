#pragma once
// The table of a small group from its games: every team's wins, defeats and
// points, ranked by wins, then points difference, then team id. A group
// counts one or more sets of games (a second round carries some games of the
// first); an unplayed game counts nothing but lists its teams, so every team
// has its line from the day the group is drawn. Only the calendar is read.
#include <QString>
#include <vector>

namespace corvana {

// One set of games a table counts: those of competition `serie` in the
// calendar year `anno`; with `soloTra` not empty, only the games whose two
// teams are both in it.
struct PartiteGirone {
    QString serie;
    int anno = 0;
    std::vector<int> soloTra;
};

struct RigaTabellaGirone {
    int id = 0;
    QString squadra, citta, stato, logo;
    int vinte = 0, perse = 0, fatti = 0, subiti = 0;
    int differenza() const { return fatti - subiti; }
    int punti() const { return 2 * vinte; }
};

std::vector<RigaTabellaGirone> TabellaGirone(const std::vector<PartiteGirone>& partite);

// The difference as the tables show it: "+12", "-7", empty for 0.
QString TestoDifferenza(int differenza);

}  // namespace corvana
