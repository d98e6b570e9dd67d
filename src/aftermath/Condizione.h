#pragma once
// What a match does to a player's body: strength by his valuation and his
// club's result, a random loss of form, a random injury, and the form a
// player who sat out gets back.
#include <QString>

namespace corvana {

// The strength change of a player after a match: +1 for a valuation at or
// above 21 (28 for a rebounding "R" or playmaking "M" specialist), -2 below
// 0; then +1 for a win, -1 for a defeat. An empty valuation counts 0.
int VariazioneForza(double valutazione, const QString& specialita, bool vinta);

// Applies the change when it is not 0 and keeps the strength strictly
// between 500 and 990 (from the strength of the match). A player outside the
// starting five only gains.
void ApplicaVariazioneForza(int idGiocatore, int posizione, double forzaGara, int variazione);

// The form draw of one player: one draw × 1000 (for a player injured during
// the match 990 or 991 instead); above 900 he loses form, (draw − 900) / 4
// points; above 990 he is also injured for (draw − 990) × 5 days from the
// latest played date, with type the whole part of draw − 990. With
// `notizia`, his injury is posted in the inbox.
void FormaEInfortunio(int idGiocatore, bool infortunatoInGara, bool notizia);

// A fit player who did not play and is below 80 gets 20 form points back.
void RecuperoRiposo(int idGiocatore);

}  // namespace corvana
