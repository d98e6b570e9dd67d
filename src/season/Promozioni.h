#pragma once
// Promotions and relegations between the five levels at the season's end:
// 16 clubs up and 16 down, each written into its new league and stored in
// its slot of the season summary. Clubs relegated from A, A2 and B1 carry
// the mark Posizione 99 until the rollover.
#include <QString>
#include <array>
#include <vector>

namespace corvana {

// One slot of the summary's promotions and relegations, in screen order:
// the promotions panel (bands A, A2, B1, B2 from the top), then the
// relegations panel (bands A2, B1, B2, C1).
struct PostoMovimento {
    const char* codice;  // "A2-A.1": from, to and the slot's place in its band
    bool promozione;
    const char* livello;  // the level the club moves into
};
constexpr int kPostiMovimento = 32;
const std::array<PostoMovimento, kPostiMovimento>& PostiMovimento();
// The index of a slot code, -1 for none.
int IndicePostoMovimento(const QString& codice);

// Moves every club that goes up or down. A series missing or still open, or
// a place nobody holds, leaves its move out (its slot stays empty).
void EseguiPromozioni(int anno);

// The stored moves of season `anno`: the club of each slot (0 when empty).
std::array<int, kPostiMovimento> LeggiMovimenti(int anno);

}  // namespace corvana
