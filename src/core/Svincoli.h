#pragma once
// Release of surplus players: the computer clubs shed players of a size
// group they hold too many of into the unattached pool kSvincolatiOfferti
// (the pools are among the reserved clubs, core/SquadreRiservate.h).
#include <QString>
#include <functional>

namespace corvana {

// Walks the players of the computer clubs (not the user's club, nor, while
// he coaches a national team, that team; not the pools (Svincolati), not on
// loan) in Id order. Each is a candidate with a
// draw r = Rnd() × 1000 above 940 at the season's end, above 995 otherwise.
// A candidate leaves when his club (not DALT) holds more than 11 players and
// more than 6 of the small group (PM, PM/G, G, G/AP, AP) or more than 4 of
// the big group (C, AG, AG/C, AP/AG), his group. Counts are taken afresh for
// each candidate; one his club keeps (TrattenutoDalClub) stays. Each release
// is logged in Trasferimenti_ (fee 0). At the season's end the progress
// window shows the walk on the first fifth of its bar.
void SvincolaEccedenti(bool fineStagione);

// True when a computer club keeps player strength `forza` rather than let
// him go to the free agents: only one at least 20 below the mean of the
// club's players (the hidden and the retired aside) may go. Every summer
// lifts the pools' players with the lower series, and a club signs a free
// player only when its level suits him: a good player let go would stay
// unsigned, climb to the strength of the best who play, and wait among the
// free agents for the user. The computer clubs' surplus, their summer cut
// and a sale nobody takes all keep such a player.
bool TrattenutoDalClub(int club, double forza);

// The user's club: while he coaches a national team, the club kept in the
// SQUADRA row of Tab_.
int ClubUtente();

// A player leaves `squadra` for the unattached pool kSvincolatiOfferti as
// every release does: his statistics so far archived, any club's request
// for him lapsed (with the loan it named), a transfer-log row (fee 0) and,
// when he leaves the user's club, the news item `oggetto` / `descrizione`
// (type 4). Money is the caller's.
void SvincolaGiocatore(int idGiocatore, int squadra, const QString& oggetto, const QString& descrizione);

// During the season a released player's statistics are first archived by the
// season-end archiving (player id, season's-end flag 0, year 0). The season
// subsystem registers it; until then nothing is archived.
// Every move of a player during the season (releases, sales, computer
// trades) archives through the same hook (set by the wiring, core/Agganci.h).
using ArchiviaGiocatore = std::function<void(int idGiocatore, int fineStagione, int anno)>;
void ImpostaArchiviaGiocatore(ArchiviaGiocatore f);
bool ArchiviaGiocatoreImpostato();
void ArchiviaStatisticheGiocatore(int idGiocatore, int fineStagione, int anno);

}  // namespace corvana
