#pragma once
// The season summary's own settings rows: what one step of the summary
// settles and a later step or the summary screen reads back, so that neither
// depends on what an earlier step held in memory. Each row is a `Tab_` row:
// Chiave the family, Valore the season's year, Formula the place or slot,
// Descr the club id. Only the latest season end's rows are kept.
#include <QString>
#include <utility>
#include <vector>

namespace corvana {

// The families.
inline const QString kChiaveOrdineFinale = QStringLiteral("ORDINEFINALE");  // Formula 1-4: the final Serie A order
inline const QString kChiaveClassifica = QStringLiteral("CLASSREGOLARE");   // Formula 1-8: the first eight of the standings
inline const QString kChiaveMovimento = QStringLiteral("MOVIMENTO");        // Formula a slot code: a promotion or relegation
inline const QString kChiavePostoEuropeo = QStringLiteral("POSTOEURO");     // Formula 1-6: the Italian European entrants

// Removes every row of the family (all seasons).
void CancellaRigheRiepilogo(const QString& chiave);
void ScriviRigaRiepilogo(const QString& chiave, int anno, const QString& formula, int idSquadra);
// The family's rows of season `anno`, as written: (Formula, club id).
std::vector<std::pair<QString, int>> LeggiRigheRiepilogo(const QString& chiave, int anno);
// The clubs of a family whose Formula is a place from 1 to `posti`, by
// place (0 where nobody holds it).
std::vector<int> ClubPerPosto(const QString& chiave, int anno, int posti);

}  // namespace corvana
