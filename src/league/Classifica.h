#pragma once
// The league standings: the result flags of played games, the clubs' win,
// loss and points counters, and every league club's position in its group.
#include <QString>
#include <QStringList>

namespace corvana {

// The sixteen league groups, in the order the standings are recomputed.
const QStringList& GironiCampionato();
bool SerieCampionato(const QString& serie);

// Sets V (home win) and P (home loss) on every decided game of the current
// date (ctx().DataCorrente) still unflagged, whatever its competition.
// Idempotent.
void ImpostaEsitiCalendario();

// Counts the league games of the current date (ctx().DataCorrente) into the
// clubs' counters and rewrites every league club's position: total wins,
// then points difference, then club id. Must run once per league day.
void AggiornaClassifica();

}  // namespace corvana
