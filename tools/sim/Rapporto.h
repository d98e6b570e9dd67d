#pragma once
// What the simulator prints about a career: champions, cup winners, the
// user's standings, league-wide averages and the anomalies found.
#include <QSet>
#include <QString>
#include <QStringList>

namespace corvana::sim {

// From now on every league game played is added to the league-wide figures
// of the report (from the games themselves, whoever the players are with at
// the end).
void OsservaPartite();

// Checks of a played career; each line describes one anomaly.
QStringList Anomalie();
// The market: a player named in two pending negotiations, a computer club of
// a league whose squad is outside 10-18 players.
QStringList AnomalieMercato();
// The user's offers by road and the answers to his negotiations: signed,
// refused, and lapsed for each reason, since the last AzzeraOfferte (the
// season's start).
void AzzeraOfferte();
QString RigaOfferte();

// The day's watch on the market. Taken before a day (before the user's
// offers): the user's players and the last rows of the transfer log and the
// news.
struct FotoMercato {
    QSet<int> rosa;  // at the club or lent out by it
    long long trasferimenti = 0, notizie = 0;
};
FotoMercato FotografaMercato();
// After the day: each player who left the user's contracts with no row of
// the transfer log or no news item since, and each league club but the
// user's left with fewer than ten players (once a club).
QStringList AnomalieGiornataMercato(const FotoMercato& prima, QSet<int>& clubCorti);

// The report lines (champions, winners, standings, averages).
QStringList Rapporto();
int PartiteGiocate();
// The post-season: the finals' winners of every level and group (the clubs
// the season end promotes) and the play-out losers.
QStringList RapportoPlayoff();
// Checks of the series: a decided series with games left, a club in two
// series of one stage, and (when the season is over) a series still open.
QStringList AnomaliePlayoff(bool stagioneFinita);

// The user's club's money and the net of its ledger, thousands of euro.
struct Cassa {
    double soldi = 0;
    double netto = 0;
};
Cassa LeggiCassa();
// The ledger check: every money change of the user's club in the season went
// through the ledger, so the ledger's net moved as the money did. The line
// printed with both figures, and the anomaly (empty when they agree).
QString RigaBilancio(const Cassa& inizio, const Cassa& fine);
QString AnomaliaBilancio(const Cassa& inizio, const Cassa& fine);

// The anomaly list as the report prints it: each anomaly indented under the
// list's head, the further lines of one that has several (a message of the
// game quoted whole) indented deeper, so that every line of the list is told
// from the report's own lines and one anomaly from the next.
QStringList RigheAnomalie(const QStringList& anomalie);

}  // namespace corvana::sim
