#pragma once
// The layout walk's career: the real base's season played by the simulator
// to its last play-off final, with the base's longest names and every
// figure the screens show at its widest, each kind of figure recorded in
// CifreLarghe() (Soglie.h) with the texts it reads as.
#include <QString>

namespace corvana {
class Partita;
}

namespace corvana::impaginazione {

// A side's points at the end of the widest game (PartitaPiuLarga's), and
// so the widest score a game shows: three figures.
constexpr int kPuntiPiuLarghi = 240;

// The season in the installation folder `cartella` with the base's longest
// names (see Carriera.cpp).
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

// The live match `p` at the end of its widest game.
void PartitaPiuLarga(Partita& p);

}  // namespace corvana::impaginazione
