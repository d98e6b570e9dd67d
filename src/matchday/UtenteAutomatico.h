#pragma once
// The careful user at the keyboard when there is no window: before the
// user's match it settles what the advance checks ask for, through the same
// logic the screens call.
namespace corvana {

// Signs the season's contracts (technical sponsor, three sponsors, TV),
// saves a weekly scheme programme when there is none (at the season's
// start), buys the recovery therapy for injuries of type 2 or more while
// the club can pay, answers the open market requests by the autopilot's
// policy, then sets the line-up automatically and numbers the squad that
// stays (a national team's players keep their club's numbers).
void PreparaPartitaUtente();

// Once a month the careful user first stores, while fewer than four are
// open, up to two negotiations with clubs of his league, each for the
// strongest player (stronger than his weakest) whose price his cash alone
// pays that day, or else whose balance with his weakest player free to be
// given it pays. Then, when none is waiting for its answer, he makes one
// offer, as on the market screen, for the strongest player his cash affords
// among the transfer list, the loans, the free agents and the rosters of
// his own league (a negotiation for those), offering the price, or the
// balance with his weakest player when the cash alone does not reach it.
// The count of his offers by road:
struct OfferteUtente {
    bool attivo = false;  // the careful user's habit (ImpostaUtenteAttento)
    int concluse = 0, rifiutate = 0, memorizzate = 0, fermate = 0;
};
void OffertaDelMese();
OfferteUtente& offerteUtente();

// The careful user (of the simulator): from now on he makes his monthly
// offer. His answers to the game's questions: a club's request for
// one of his players is accepted only while his squad keeps more than 14
// players; every other question is answered yes (the fine for the
// nationality limits among them).
void ImpostaUtenteAttento();

}  // namespace corvana
