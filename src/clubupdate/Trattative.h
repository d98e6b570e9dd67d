#pragma once
// Answers to the user's own proposals once their wait is over: offers for
// other clubs' players (MERCATO_ rows) and in-season contract extensions
// (PROLUNG_ rows of Tab_). The daily club update counts the waits down and
// then calls these.
#include <QString>

namespace corvana {

// Why a stored negotiation is not answered: the offer's checks made again
// on the day of the answer.
enum class Decadenza {
    Nessuna,
    AltraSocieta,  // the player has left the club the offer was made to
    CedenteCorto,  // his club would be left with fewer than ten players: it refuses
    Fondi,         // the cash no longer covers the money offered
    Contratti,     // the user already has 24 players under contract
};
// The reason as its news item ends.
QString MotivoDecadenza(Decadenza d);

// Answers every pending offer whose wait has run out (Settimane below 1),
// one after the other in the order they were written, each in a transaction
// of its own. First the offer's checks are made again with that moment's
// figures (an earlier answer of the day may have spent the cash): an offer
// that fails one is not answered, a news item says why, nothing is booked
// (Decadenza). An offer is accepted
// when its ratio to the player's value is above 1.1, or when its worth
// (ratio × 500 × (1 + general manager's stars / 100)) reaches the player's
// resistance (Forza / 2 + a draw below 333.33). Accepted: the players move
// (the exchange player, when there is one, to the other club), the cash
// balance is booked as "Mercato", both moves are logged, the line-ups of the
// receiving clubs are set, and every other offer naming a player who moved
// is dropped. Refused: the offer is dropped. A news item tells each answer.
void VerificaOfferte();

// Answers every extension proposal that has come due (Descr "0"): refusal
// when the contract would outlast the player's career, acceptance when the
// offer reaches his demand (salary and years written), a request for fewer
// years when one year fewer would do, otherwise refusal as too far. A
// second refusal breaks the talks off. A news item tells each answer.
void VerificaRinnovi();

}  // namespace corvana
