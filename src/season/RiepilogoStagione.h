#pragma once
// The season summary: the steps that close a season once every game is
// played (the awards and the final Serie A order with the coach's records,
// promotions and relegations, the champion's honours, the ranking points and
// next season's European entrants, the sponsors' premiums), and what the
// summary screen shows, read back from the rows those steps stored, so that
// it is the same after a quit and resume.
//
// Each step runs in the caller's transaction (the season end's chain writes
// its stage marker in the same one), writes what the next steps and the
// screen need, asks nothing and shows nothing.
#include "season/Promozioni.h"

#include <QString>
#include <array>
#include <vector>

namespace corvana {

// Season awards (stored for the awards screen), the first eight of the
// Serie A standing, the final order of Serie A and the coach-career records
// of the season `anno`.
void PassoPremiEOrdineFinale(int anno);
// Promotions and relegations between the five levels.
void PassoPromozioni(int anno);
// The champion's roll-of-honour row. Returns the honour code whose winner
// pop-up is to be shown once the step is committed ("A"), empty when
// nothing new was written.
QString PassoOnori(int anno);
// Ranking points of the season, the Italian entrants of next season's
// European cups, the foreign clubs' levels and entries.
void PassoPostiEuropei(int anno);
// The sponsors' season-end premiums of the user's club.
void PassoPremiSponsor(int anno);

// ---- what the summary shows --------------------------------------------------

// A club as the summary names it; id 0: nobody (the place stays as it was).
struct SquadraRiepilogo {
    int id = 0;
    QString nome, citta, logo, stato;
    QString nomeCompleto() const { return nome + u' ' + citta; }
};

// One box of the honours panel: the winner of the competition `codice` in
// the year `anno` and how many times that club has won it.
struct OnoreRiepilogo {
    QString codice;
    int anno = 0;
    SquadraRiepilogo squadra;  // id 0: no winner on record
    int titoli = 0;
};

struct PostoEuropeoRiepilogo {
    SquadraRiepilogo squadra;  // id 0: the place stayed empty
    int punti = 0;             // three-season ranking points
};

struct RiepilogoStagione {
    int anno = 0;
    SquadraRiepilogo campione;
    int scudetti = 0;                                         // the champion's Serie A titles, this one included
    std::array<int, 4> ordineFinale{};                        // 0: place not decided
    std::array<PostoEuropeoRiepilogo, 6> europa;              // 1-4 the first cup, 5-6 the second
    std::array<SquadraRiepilogo, kPostiMovimento> movimenti;  // by PostiMovimento()
    // The other honours of the season: the Serie A cup (CI), the Supercup
    // (SUP, of the October before), the second-level final four (F4), the
    // lower-series cup (CB), the two European cups (EUR, ULE).
    std::array<OnoreRiepilogo, 6> onori;
};

// The summary of season `anno` from what its steps stored; a step not yet
// done leaves its part empty.
RiepilogoStagione LeggiRiepilogoStagione(int anno);

}  // namespace corvana
