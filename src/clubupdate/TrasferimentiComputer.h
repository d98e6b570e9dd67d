#pragma once
// Moves of players between computer clubs and the unattached pools, made
// without the user: a club gives a player to another computer club whose
// market level suits him, hidden free agents come back to the user's list.
#include "platform/base/Data.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace corvana {

// The size group of a role: 'S' for PM, PM/G, G, G/AP, AP (a club keeps more
// than 6 of them to let one go), 'B' for C, AG, AG/C, AP/AG (more than 4),
// nothing for any other code (such a player is never moved).
std::optional<char> GruppoRuolo(const QString& ruolo);

// Moves one player of a computer club to a computer club (not the user's,
// not his own, below 18 players) whose market level lies from 15 below to
// 70 above his strength, chosen at random among the clubs of his country and
// those with one to seven foreign players. He leaves only when his club
// keeps more than the limit of his size group. When no club fits at all he
// is released to the free agents (kSvincolatiOfferti), his statistics
// archived with `fineStagione`, unless his club keeps him
// (TrattenutoDalClub); the caller sets the line-up then. A move is logged
// with the latest played date and his value as the fee, and both clubs get a
// new line-up (in the summer market see MercatoDopoStagione).
enum class EsitoCessione {
    Uscito,      // to another club or to the free agents
    Trattenuto,  // nobody takes him and his club keeps him
    Rimasto,     // unknown, his group without a surplus or the club found full
};
EsitoCessione TrasferisciGiocatore(int idGiocatore, int fineStagione);

// Each listed player of the hidden pool (kSvincolatiNascosti, Mercato 1)
// comes back to the user's free-agent list (kSvincolatiOfferti) with a
// chance of 8 in 100.
void AggiornaSvincolati();

// The market session's move of a listed computer-club player whose draw
// `r` lies just above his threshold `soglia` (at most 16 above): see the
// market session. Returns true when he moved.
bool TrasferimentoDiSessione(int idGiocatore, double r, double soglia);
// The move itself, once the draw has chosen him: a player of a computer club
// (not DALT, not an All-Star squad) or of the pools, whose squad holds more
// than ten, leaves when his nationality is in surplus there (more than six)
// or foreign to it, for a club of his country or one with one to seven
// foreign players (a foreigner never to B1, B2 or C1; an Italian of 890 or
// less only to Italian clubs) at a market level from 15 below to 70 above his
// strength, below 18 players; and only when his old squad keeps more than the
// limit of his size group. Returns true when he moved.
bool TrasferimentoDiMercato(int idGiocatore);

// The clubs other than the user's and the pools with a market level from 15
// below to 70 above `forza` and fewer than 18 players: a club once for each
// such level, by id (in a market session, from its standing).
std::vector<int> ClubAlLivello(double forza);

// Each computer club with a market level (the leagues' and the European
// cups'), the user's excepted, with the squad size it had when the career
// was created: its players in the base data.
std::map<int, int> RoseIniziali();

// The clubs of `rose` (a club and a squad size) above their size let go to
// the free agents (kSvincolatiOfferti) their oldest players (the weaker
// first among those of an age) of a size group they hold more of than its
// limit, until they are back at their size or no such player is left;
// hidden players stay, and so does one the club keeps (TrattenutoDalClub).
// Each release is logged (fee 0) and archived as the market's releases are;
// the club gets a new line-up.
void SvincolaOltreRosa(const std::map<int, int>& rose);

// The clubs of `rose` below their size (at most 18) sign unattached players
// of the pools kSvincolatiNascosti and kSvincolatiOfferti, not retired nor
// hidden, the strongest first: each goes, as the market would send him, to a
// club still short that admits his country (a foreigner never to B1, B2 or
// C1; an Italian of 890 or less only to an Italian club) and whose market
// level suits him (from 15 below to 70 above his strength), at random among
// those. A free player whom no such club's level suits stays free, however
// short the clubs. The user's club and the pools sign nobody. The moves are
// logged and give line-ups as the market's do. Returns the players signed.
int IngaggiaSvincolati(const std::map<int, int>& rose);

// While one lives, the moves made here (and the players released for want of
// a club) are the summer market's, after the season's end: logged on `data`
// (1 August) and not archived, the season being archived already.
class MercatoDopoStagione {
public:
    explicit MercatoDopoStagione(const Data& data);
    ~MercatoDopoStagione();
    MercatoDopoStagione(const MercatoDopoStagione&) = delete;
    MercatoDopoStagione& operator=(const MercatoDopoStagione&) = delete;
};

// While one lives (a market session), the clubs' market standing that the
// searches for a destination read is worked out once and kept current by the
// moves made here, instead of once per search; so are the counts of each
// club's players that a move reads. Within one, only the moves made here
// change the rosters before a TrasferimentoDiMercato.
class SessioneTrasferimenti {
public:
    SessioneTrasferimenti();
    ~SessioneTrasferimenti();
    SessioneTrasferimenti(const SessioneTrasferimenti&) = delete;
    SessioneTrasferimenti& operator=(const SessioneTrasferimenti&) = delete;
};

}  // namespace corvana
