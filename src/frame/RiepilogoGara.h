#pragma once
// The summary of the user's match shown in the large progress window while
// the rest of the day is played: the player of the game, the two clubs side
// by side and the user's players, with outstanding figures in green and poor
// ones in red. Built from the finished match; every division is guarded.
#include <QString>
#include <array>
#include <optional>

namespace corvana {

class Partita;

enum class Evidenza { Nessuna, Verde, Rossa };

// The columns of the player table, in the order the window shows them.
enum ColonnaRiepilogo { cS2, cT2, cS3, cT3, cTLS, cTLT, cPT, cMIN, cA, cRI, cPR, cPP, cST, cF, cFS, cVAL, NumeroColonne };

struct RigaRiepilogo {
    bool vuota = true;
    QString nome;
    std::array<QString, NumeroColonne> valori;
    std::array<Evidenza, NumeroColonne> evidenza{};
    QString bandiera, bandieraNascita;  // picture paths; the second may be empty
};

struct LatoRiepilogo {
    QString nome, logo, punti;
    std::array<QString, 4> quarti;
    QString due, tre, tl;              // "made/attempted"
    QString percDue, percTre, percTl;  // "67%"; "0" without attempts, as the live box score
    QString rimbalzi, assist, palle, falli, stoppate, valutazione;
};

struct CartaMvp {
    bool presente = false;  // no player with a positive valuation: no card
    int slot = 0;
    QString nome, foto, logo, bandiera, bandieraNascita;
    QString altezza, peso, eta, ruolo;
    int larghezzaForza = 0;  // (strength − 700) × 4 twips, never negative
    QString punti, due, tre, tl, rimbalzi, assistRecuperi, valutazione, subiti, stoppate;
};

struct RiepilogoGara {
    LatoRiepilogo casa, ospiti;
    CartaMvp mvp;
    std::array<RigaRiepilogo, 12> righe;  // the user's club (home in the All-Star game)
};

// The single rules, for the window and the tests.
QString PercentualeRiepilogo(double fatti, double tentati);  // "67%"; "0" without attempts
QString RapportoPalle(double recuperate, double perse);      // "3.3"; no turnover: ÷ 0.01
QString RapportoFalli(double subiti, double fatti);          // "0" with no foul committed
// The marks of one table row from its figures (by column).
std::array<Evidenza, NumeroColonne> EvidenzeRiga(const std::array<double, NumeroColonne>& v);
int LarghezzaForzaMvp(double forza);

RiepilogoGara CreaRiepilogo(const Partita& p);

}  // namespace corvana
