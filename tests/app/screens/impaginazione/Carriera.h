#pragma once
// The layout walk's career: the real base's season played by the simulator
// to its last play-off final, with the base's longest names, every figure
// the screens show at its widest and every state of a player or a club that
// changes what a screen writes, each kind of figure and each state recorded
// in CifreLarghe() and StatiLarghi() (Soglie.h) with the texts it reads as.
#include "platform/db/Database.h"

#include <QString>
#include <vector>

namespace corvana {
class Partita;
struct RiepilogoGara;
}

namespace corvana::impaginazione {

// A side's points at the end of the widest game (PartitaPiuLarga's), and
// so the widest score a game shows: three figures.
constexpr int kPuntiPiuLarghi = 240;

// The season in the installation folder `cartella` with the base's longest
// names, a player transfer-listed at a club short of players and
// negotiations with players in exchange (see Carriera.cpp).
void NomiPiuLunghi(const QString& cartella);

// The season in the installation folder `cartella` with every figure its
// screens show at the widest the game gives it, the club's money, ledger
// and merchandising's apart.
void CifrePiuLarghe(const QString& cartella);

// The club's money, the season's ledger and the merchandising's at their
// widest, in the loaded career, as the season's summary waits.
void SoldiPiuLarghi();

// The next season's desk with the user's club's money at its widest again,
// and its first round at the widest scores.
void CifrePiuLargheNuovaStagione();

// The states of players and clubs at their widest as the season's summary
// waits, in the loaded career, for the screens the walk opens then; put
// back as it goes out of scope, before the season's end runs (which would
// send the loaned players home, and whose days refuse to run while an offer
// waits). The user's first players: extra-EU, on loan, retiring, bound,
// asked for, asked for on loan, lent out, and six of them injured with the
// first of every other club; a player of another club listed for loan.
class StatiPiuLarghi {
public:
    StatiPiuLarghi();
    ~StatiPiuLarghi();
    StatiPiuLarghi(const StatiPiuLarghi&) = delete;
    StatiPiuLarghi& operator=(const StatiPiuLarghi&) = delete;

private:
    void fai();
    std::vector<Parametri> prima_;  // each changed player's columns as they were, and his id
};

// Whether the summer's national tournament has called its players.
bool TorneoConvocato();

// Once the summer's tournament has called its players, before its first
// match (or, in a summer without one, as the season's end is over), a
// player past the twelve of every team injured for the walk's days: a
// club's past its twelve, a free agent joining each national team as its
// thirteenth. The first pre-match screen lists them as unavailable, and the
// matches field twelve.
void IndisponibiliDellEstate();

// The history of the user's club and of another at their widest on the
// next season's desk: the season just archived, one club relegated through
// the play-out as the Trofeo Continentale's winner with every cup, the other
// promoted through the play-off at a European cup's widest round, both from
// a B1 group; a foreign club's history holds no league's record.
void StoriePiuLarghe();

// The live match `p` at the end of its widest game, one player of each side
// injured in it.
void PartitaPiuLarga(Partita& p);

// The summary `r` of the user's match with a row of each kind of flags: its
// first player of two nations (born in another nation of the base's), its
// second of none (a nation of his the save does not hold), the others of one.
void BandiereDiOgniRiga(RiepilogoGara& r);

}  // namespace corvana::impaginazione
