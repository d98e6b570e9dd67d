#pragma once
// League calendars from the base templates: a template's rows are copied into
// the career's calendar with the clubs' places as placeholders (1000 + place),
// the league's clubs are dealt at random onto the places, and the rows get the
// league's code.
#include <QString>
#include <vector>

namespace corvana {

// The first placeholder: place k of a template is written 1000 + k while the
// clubs are dealt. Club ids are all below it.
constexpr int kSegnaposto = 1000;

// Copies every row of a calendar template of the base database (by name,
// "CALENDARIO16_BASE") into the loaded career's calendar, in the template's
// order, with `codice` as their competition code; places stored bare (1..N)
// become placeholders (1001..1000 + N), placeholders stay as they are.
void CopiaModelloCalendario(const QString& modello, const QString& codice);

// The clubs of the loaded career whose Serie is exactly `serie`, by id.
std::vector<int> SquadreDellaSerie(const QString& serie);

// Deals `squadre` at random (one shuffle of the game's generator) onto the
// placeholders 1001..1000 + n of the calendar rows coded `codice`, then
// replaces every placeholder by its club. Throws ErroreDb when the number of
// clubs is not the number of places, so that no placeholder is ever left.
void DistribuisciSquadre(const QString& codice, const std::vector<int>& squadre, int posti);

// One group of the lower levels: adds the 14-place template when `numSquadre`
// is 14, the 16-place one otherwise (0 reads as 16 and is written back),
// moves C1 games one day earlier, deals the group's clubs and stamps the rows
// with the group's code. Throws ErroreDb, writing nothing, when the group does
// not hold exactly that many clubs.
void CreaCalendarioGirone(const QString& serie, int& numSquadre);

// The leagues of a season and the clubs each must hold: Serie A 18, A2 16,
// the six B groups 14, the eight C1 groups 16.
struct Campionato {
    QString serie;
    int squadre;
};
const std::vector<Campionato>& Campionati();

// Every league's regular season and the lower-series cup's first round, as a
// season starts: Serie A and A2 dealt on their templates, the B groups on the
// 14-place one, the C1 groups on the 16-place one (a day earlier). The rows
// keep the templates' dates. Throws ErroreDb, before writing anything, naming
// every league that does not hold its number of clubs; and when the cup's
// round cannot be drawn.
void CreaCalendariCampionati();

}  // namespace corvana
