#pragma once
// The season's ledger of the user's club as the ledger screen shows it: the
// money, every income and every expense type with its total, the totals of
// each side and the season's net result.
#include <QString>
#include <optional>
#include <vector>

namespace corvana {

struct VoceBilancio {
    QString tipo;
    double importo = 0;  // thousands of euro, as a positive figure on either side
};

struct SituazioneAnnuale {
    double soldi = 0;                   // Soldi of the user's club, thousands of euro
    std::vector<VoceBilancio> entrate;  // income types, in order of type
    std::vector<VoceBilancio> uscite;   // expense types, in order of type
    // Empty while the side (or the whole ledger) has no entry.
    std::optional<double> totaleEntrate, totaleUscite, saldo;
};

// Reads the ledger: each type is summed on its own side only (a type booked
// both ways shows on both sides), entries of 0 show on neither side; every
// type is listed, however many.
SituazioneAnnuale CaricaSituazioneAnnuale();

}  // namespace corvana
