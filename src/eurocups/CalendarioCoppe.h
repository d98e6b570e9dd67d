#pragma once
// What both European cups are built with: the entrants ranked by strength,
// the draw from strength pots into groups, a group's games copied from a
// calendar template onto this season's dates, the knockout games, the user's
// games marked, and the checks that make each phase all or nothing.
#include "platform/base/Data.h"
#include "platform/db/Database.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace corvana {

// The two cups as the player reads them (their codes in Coppe_: "EUR", "ULE").
inline const QString kCoppaDeiClubEuropei = QStringLiteral("Coppa dei Club Europei");
inline const QString kTrofeoContinentale = QStringLiteral("Trofeo Continentale");

// A phase that cannot be made as the rules have it (entrants missing, a tie
// undecided, a date already past): nothing of it is written, and the text
// says why.
class FaseNonPossibile : public ErroreDb {
public:
    using ErroreDb::ErroreDb;
};

// The entrants of a cup ("EUR", "ULE") strongest first: the average strength
// of every player on a club's books; equal averages by club id. A club
// without players is not ranked.
std::vector<int> ElencoPartecipantiCoppa(const QString& coppa);

// Deals the first `vasi` x `perVaso` clubs of `elenco` into `gironi` groups:
// pot j holds ranks (j - 1) x perVaso + 1 to j x perVaso; each group in turn
// takes `estrazioni` clubs from each pot in turn, drawn at random among those
// left (a draw of a club already taken is drawn again). A group's places are
// its clubs in the order drawn, pot by pot. Needs vasi x perVaso clubs and
// gironi x estrazioni = perVaso.
std::vector<std::vector<int>> SorteggiaGironi(const std::vector<int>& elenco, int vasi, int perVaso, int gironi, int estrazioni);

// How a template's dates take this season's year: `Divisa` gives year Y to
// the template year's dates and Y + 1 to the others, `Unica` Y to all.
enum class RegolaAnno { Divisa, Unica };

// Writes one group's games: every row of `modello` (a base calendar template,
// places stored 1001 upwards) under the group's own code `girone`, place k
// taken by club squadre[k - 1], each date moved to year Y by the rule (29
// February becoming 28 February in a year without it).
void InserisciGironeDaModello(const QString& modello, const std::vector<int>& squadre, int anno, RegolaAnno regola, const QString& girone);

// A phase's groups at once: group k of `gironi` (its clubs in their places)
// under `prefisso` followed by the k-th letter from `prima`, each from
// `modello` in the year `anno` gives (asked anew for every group), then the
// user's games marked; all the groups or none.
void InserisciGironi(const QString& modello, const std::vector<std::vector<int>>& gironi, const QString& prefisso, QChar prima,
                     RegolaAnno regola, const std::function<int()>& anno);

// One knockout game, unplayed; `giornata` empty for the games written without
// a round.
void InserisciGaraCoppa(const Data& data, std::optional<int> giornata, const QString& serie, int casa, int ospiti);

// Marks the user's unplayed games (Vista = his club): all of them, or only
// those of `serie`.
void SegnaGareUtente(const QString& serie = QString());

// Whether the current season already has games whose code is like `modello`
// ("EU1%", "ULP16").
bool StagioneHaGare(const QString& modello);

// The calendar year of this season's latest played game of `serie`; 0 when
// none is played.
int AnnoUltimaGara(const QString& serie);

// Refuses (FaseNonPossibile) a knockout date that is not after the latest
// played date of the calendar: a round must lie ahead of the day that makes it.
void ControllaDataTurno(const Data& data, const QString& coppa);

// Refuses a group phase with a game still unplayed this season (codes like
// `modello`): its tables are not final.
void ControllaGironiConclusi(const QString& modello, const QString& coppa);

// The year of the earliest (`primo`) or latest unplayed date of the calendar;
// refuses when nothing is left to play.
int AnnoGareDaGiocare(bool primo, const QString& coppa);

}  // namespace corvana
