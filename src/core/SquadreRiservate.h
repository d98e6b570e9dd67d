#pragma once
// The clubs' ids the game keeps for sides that are no club of a league: the
// two pools of unattached players, the two All-Star selections and the
// national teams. No club of the leagues or of the European cups holds an
// id from 900 on (the base's sources are refused otherwise, tools/basedata).
// Whoever asks what a club is by its id asks here: the squad, the league,
// the daily update, the market, the national teams and the cups alike.
#include <QString>

namespace corvana {

// Every id from this one on is reserved: a pool, a selection, a national
// team, or an id no club holds.
inline constexpr int kPrimaSquadraRiservata = 900;
constexpr bool SquadraRiservata(int squadra) { return squadra >= kPrimaSquadraRiservata; }

// The two pools of unattached players: 999, those the market offers the
// user, and 995, the others. They are no club: nobody fields their players.
inline constexpr int kSvincolatiOfferti = 999;
inline constexpr int kSvincolatiNascosti = 995;
constexpr bool Svincolati(int squadra) { return squadra == kSvincolatiOfferti || squadra == kSvincolatiNascosti; }
// The two pools as a statement's list, "995, 999" (the hidden pool first, as
// the free players' index was made with it), for an IN list.
const QString& ElencoSvincolati();

// The All-Star game's two selections, 997 the foreigners (who play for no
// country of their own) and 998 the Italians: they only borrow players for
// their game.
inline constexpr int kSelezioneStranieri = 997;
inline constexpr int kSelezioneItaliani = 998;
constexpr bool SquadraAllStar(int squadra) { return squadra == kSelezioneStranieri || squadra == kSelezioneItaliani; }

// The pools and the selections, which have no line-up, market or card of
// their own.
constexpr bool SquadraFittizia(int squadra) { return Svincolati(squadra) || SquadraAllStar(squadra); }

// The national teams: the ids 901 to 926, the first and the last national
// team of the base (Base.TheNationalTeamsRunFromTheBasesFirstToItsLastAndNoClubIsOne
// holds both ends). The base's sources are refused for a national team
// outside them (tools/basedata): a new one takes the next id, and this range
// grows to hold it.
inline constexpr int kPrimaNazionale = 901;
inline constexpr int kNazionaleItalia = kPrimaNazionale;  // Italy's is the first
// The national team that calls up only the unattached players, of the pools
// kSvincolatiOfferti and kSvincolatiNascosti (the base gives it the United
// States, and the hidden pool a group of Americans for it).
inline constexpr int kNazionaleDegliSvincolati = 902;
inline constexpr int kUltimaNazionale = 926;
constexpr bool Nazionale(int squadra) { return squadra >= kPrimaNazionale && squadra <= kUltimaNazionale; }

}  // namespace corvana
