#pragma once
// The statistics of a finished match: every player's grade, his season row
// (league and national games in Giocatori_, European cups in
// Giocatori_Coppe_, domestic cups in neither), a career row per match for
// the players of the user's club, the report values of the user's match,
// and the changes of strength, form and injuries.
#include <QString>

#include <vector>

namespace corvana {

class Partita;

// A player's grade: 6 under 4 minutes; otherwise 6, one less on the losing
// side, plus half a point for every whole 3 of valuation above the base (10
// for a starter, 4 for a bench player, truncated toward zero); above 8 it
// loses half a point, and it never goes above 10. A starter is one the
// match started (RigaGara::PostoQuintetto), whatever his place.
double VotoGiocatore(double valutazione, double minuti, bool titolare, bool sconfitta);

// The season in which a date falls, by the year it began (September on).
int AnnoStagioneDi(int anno, int mese);

// The players' rows as the match sheet read them (Id, rowid), when nothing
// can have moved a player since.
struct PostoGiocatore {
    int id = 0;
    long long riga = 0;
};
using PostiGiocatori = std::vector<PostoGiocatore>;

// Everything above for the finished match `p`, played on ctx().DataCorrente.
// With `conMvp` the MVP's award goes into his season row in the same write
// when AssegnaMvp would put it there; true when it did (AssegnaMvp is then
// not to be called for the match). With `posti` a player with one row takes
// his row from them instead of looking it up.
bool SalvaStatistiche(const Partita& p, bool conMvp = false, const PostiGiocatori* posti = nullptr);

}  // namespace corvana
