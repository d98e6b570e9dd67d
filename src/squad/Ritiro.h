#pragma once
// The monthly training camp: the healthy players of the user's club go to
// one of five training centres; strength goes up, some lose form, the club
// pays, and the camp is done until the next month's update.
#include <QString>
#include <array>

namespace corvana {

struct CentroRitiro {
    const char* nome;
    int prezzo;        // thousands of euro
    int guadagno;      // strength gained below 890
    int guadagnoAlto;  // strength gained at 890 or more
    int deduzione;     // taken off the form-loss draw
};
constexpr int NumeroCentri = 5;
const std::array<CentroRitiro, NumeroCentri>& CentriRitiro();

// This month's camp is still to be done.
bool RitiroDisponibile();

enum class EsitoRitiro {
    Nessuno,    // no centre chosen (or the camp already done): nothing happens
    Rifiutato,  // more than one centre chosen: the message says so
    Eseguito,
};
// The training screen's Continue with the ticked centres.
EsitoRitiro ConfermaRitiro(const std::array<bool, NumeroCentri>& scelti);

// The camp at one centre, as one action: +guadagno (or +guadagnoAlto from
// 890) to every healthy player, a form loss for those whose draw
// (Rnd × 1000 − deduzione) passes 900, never below 0; the camp flag; the
// price booked as "Ritiri". False (nothing done) for an unknown centre or a
// camp already done this month.
bool EseguiRitiro(int centro);

}  // namespace corvana
