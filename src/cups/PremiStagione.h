#pragma once
// The season awards: for the five league levels and the two European club
// cups, the best player of each role group (PM, G, AP, AG, C), the most
// valuable player and the coach of the year. Players are ranked by
// valuation per game over their season statistics at their current club
// (league figures for a league, cup figures for a cup); a player is a
// candidate when he played more than half the most games of that
// competition (halves to even). Computed once at the season's end, stored in
// the career, shown by the awards screen.
#include <QString>
#include <array>
#include <functional>

namespace corvana {

struct Premiato {
    int giocatore = 0;  // 0: nobody qualified, the slot stays empty
    int squadra = 0;    // his club at the computation
};

struct PremiCompetizione {
    std::array<Premiato, 6> giocatori;  // PM, G, AP, AG, C, MVP
    QString coach;                      // empty when there is none
    int squadraCoach = 0;
};

// The competitions by index 1 to 8: 1 Serie A, 2 A2, 3 B1, 4 B2, 5 the second
// European cup (ULE), 6 the first (EUR), 7 the third (never awarded), 8 C1.
constexpr int kCompetizioniPremi = 8;
struct PremiStagione {
    std::array<PremiCompetizione, kCompetizioniPremi> competizioni;
    PremiCompetizione& operator[](int k) { return competizioni[static_cast<size_t>(k - 1)]; }
    const PremiCompetizione& operator[](int k) const { return competizioni[static_cast<size_t>(k - 1)]; }
};

// The competition's code: "A", "A2", "B1?", "B2?", "ULE", "EUR", "FEC", "C1?"
// ("?" any group letter).
QString CodicePremi(int k);

// Computes every award of the loaded career as it stands; writes nothing.
PremiStagione CalcolaPremiStagione();

// Stores the awards in the career (replacing the previous season's), so the
// awards screen shows them also after a quit and resume; in the caller's
// transaction. LeggiPremiStagione reads them back (empty when none stored).
void SalvaPremiStagione(const PremiStagione& premi);
PremiStagione LeggiPremiStagione();
// The season end's awards step: computes and stores.
void RegistraPremiStagione();

// What the awards screen's Continue starts: the national-team tournament due
// in the new season's first year (its Formula "EURO", "MOND" or "OLIM"),
// unless the user has switched the tournaments off; empty otherwise.
QString TorneoNazionaleDovuto();
// The awards screen's Continue: the tournament due through the hook set by
// the national teams (a hook set by the wiring, core/Agganci.h; when it
// starts one), else the friendlies planner.
void ContinuaPremiAnnuali();
void ImpostaAvvioTorneoNazionale(std::function<bool(const QString& formula)> avvia);
bool AvvioTorneoNazionaleImpostato();

}  // namespace corvana
