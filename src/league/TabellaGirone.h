#pragma once
// The table of a group played as a small league, from its games: every
// club's wins, defeats and points, ranked by wins, then points difference,
// then club id. The European cups' groups, the national tournaments' groups
// and rounds, the desk's standings panel, the radio page and the cup and
// tournament screens all read it. An unplayed game counts nothing but lists
// its clubs, so every club has its line from the day of the draw. Only the
// calendar is read.
#include "platform/base/Data.h"

#include <QString>
#include <vector>

namespace corvana {

// One set of games a table counts: those of competition `serie`, in the
// calendar year `anno` (0: any) and dated after `dal` (invalid: any), of a
// round up to `finoGiornata` (0: any); with `soloTra` not empty, only the
// games whose two clubs are both in it (a second round carries some games of
// the first).
struct PartiteGirone {
    QString serie;
    int anno = 0;
    std::vector<int> soloTra;
    Data dal;
    int finoGiornata = 0;
};

struct RigaGirone {
    int id = 0;
    QString squadra, citta, stato, logo;
    int vinte = 0, perse = 0, fatti = 0, subiti = 0;
    int differenza() const { return fatti - subiti; }
    int punti() const { return 2 * vinte; }
    int giocate() const { return vinte + perse; }
    QString nome() const { return citta.isEmpty() ? squadra : squadra + u' ' + citta; }
};

// The games of `serie` played in the calendar year `anno` (among `soloTra` when given).
PartiteGirone PartiteDellAnno(const QString& serie, int anno, std::vector<int> soloTra = {});

std::vector<RigaGirone> TabellaGirone(const std::vector<PartiteGirone>& partite);

// The tables of several groups at once, each from its own games dated after
// `dal`, in one walk of the calendar: one table for each of `gironi`, in
// their order.
std::vector<std::vector<RigaGirone>> TabelleGironi(const std::vector<QString>& gironi, const Data& dal);

// The difference as the tables show it: "+12", "-7", empty for 0.
QString TestoDifferenza(int differenza);

}  // namespace corvana
