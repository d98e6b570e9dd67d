#pragma once
// The daily club update: what the clubs live through after every day of
// matches other than friendlies and the All-Star game. The day driver calls
// ElaboraGiornata once per such day, inside the day's transaction.
#include "engine/Partita.h"
#include "platform/base/Data.h"

#include <QString>
#include <vector>

namespace corvana {

// One competition played on the day, with its round (0 when the round is unknown).
struct CompetizioneGiocata {
    QString serie;  // competition code of Calendario_.Serie ("A", "C1B", "EU1A", "SUP", …)
    int gio = 0;    // Calendario_.Gio of its games that day
};

// What the driver hands to the update: the day that has just been played.
struct GiornoGiocato {
    Data data;  // the date whose games were played
    // Every competition that had a game played on that date, one entry per
    // code, in any order: the update classifies the day by all of them.
    std::vector<CompetizioneGiocata> competizioni;
    // A report of the user's match has been posted since the last update: the
    // random club events are drawn only then.
    bool partitaUtente = false;
    // Who each club that played that day fielded and started, from its
    // match (Partita::InCampo); a club not listed did not play.
    std::vector<SquadraInCampo> inCampo;
};

// What the update tells the driver back.
struct EsitoGiornata {
    QString serie;                  // the day's reference competition (also left in ctx().SerieCorrente)
    bool bloccoMensile = false;     // the monthly block ran (wages, market session, training)
    bool fermaAvanzamento = false;  // a several-day advance must stop after this day (market session)
};

// The day of `data` as the calendar shows it: every competition with a
// played game (PF not 0) on that date, each with the round of its first
// game written. `partitaUtente` is left false, `inCampo` empty.
GiornoGiocato GiornoDaCalendario(const Data& data);
// The latest played date of the calendar (GiornoDaCalendario of it); an
// invalid date and no competitions when nothing has been played.
GiornoGiocato UltimoGiornoGiocato();

// The reference competition of a day: the first code in a fixed order (codes
// of league days first, then C1 regular-season groups, then all others,
// each group alphabetically). Empty when the day has none.
QString SerieDelGiorno(const GiornoGiocato& giorno);

// Day tests on a competition code.
bool GiornataC1Regolare(const QString& serie);  // "C1…" but not C1FP, C1SP, C1QP
bool GiornataCampionato(const QString& serie);  // N…, A, A2, B1…, B2…, …P, SUP
bool GiornataAoB(const QString& serie);         // first letter A or B

// The daily update, in this order: the user's players whose injury has
// ended return; the user's pending offers and extension proposals count
// down one day and the due ones are answered; on the C1 regular-season day
// of round 1 the technical sponsor pays and on that of round 4 the chosen
// sponsors pay (each once per season); on a league day form moves (the
// players their club does not field rest, the user's starters out of
// position tire: as the day's matches fielded and started them, or as a
// club that did not play will field and start them), other clubs' injured
// players heal, and (not in national mode) the half-season
// sponsor premium is paid once per season, arena works count down and
// complete, and maintenance is charged; once per calendar month (never in
// national mode, nor on a day of the lower-series cup) the monthly block
// runs; after a match of the user the
// random club events are drawn; every other club's line-up is set (not
// while an All-Star game is pending). Runs in one transaction (a savepoint
// inside the driver's). Sets ctx().SerieCorrente.
EsitoGiornata ElaboraGiornata(const GiornoGiocato& giorno);

// Squad balancing at its trigger rounds of the regular season: on a day on
// which Serie A plays round 8 or 17, or A2, a B1 or a B2 group plays round 7
// or 15, BilanciaSquadre runs once without the user's club. The driver calls
// it after that day's standings and cup steps. Returns true when it ran.
bool BilanciamentoDelGiorno(const GiornoGiocato& giorno);

}  // namespace corvana
