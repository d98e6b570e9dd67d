#pragma once
// The user's answer to a computer club's offer or loan request for one of
// his players (the player's Mercato holds the asking club's id, and for a
// loan request SqPrestito holds it too): sell or lend, refuse, or think it
// over (nothing changes).
#include <QString>
#include <vector>

namespace corvana {

enum class TipoRichiesta { Vendita, Prestito };

enum class EsitoRichiesta {
    Ceduto,      // sold or lent: the player moved
    Interrotta,  // the asking club is full (18 players): refused
    Rifiutata,   // refused by the user
};

// An open request on one of the user's players.
struct RichiestaAperta {
    int idGiocatore = 0;
    int club = 0;  // the asking club (the player's Mercato)
    TipoRichiesta tipo = TipoRichiesta::Vendita;
};

// The requests open on the user's players, in roster order. A Mercato that
// is not a club of the career is not a request.
std::vector<RichiestaAperta> RichiesteAperte();

// The amount of a request in thousands of euro, a whole number: the one
// stored for the player when there is one, otherwise drawn from his value
// (sale: value × (0.8 + 0.5 r); loan: that × 0.5 × the share of the season
// still to play, halved again for a player signed from the free agents) and
// stored, so that it stays the same until the answer. A stored 0 is no
// amount: a new one is drawn and replaces it.
double ImportoRichiesta(int idGiocatore, TipoRichiesta tipo);

// The question shown to the user ("Volete cedere il giocatore …?").
QString DomandaRichiesta(int idGiocatore, TipoRichiesta tipo, double importo);

// Accept: the player joins the asking club fit, with a 3-year contract and
// a new line-up for that club; a sale books "Vendita Giocatori", logs the
// transfer and posts "Cessione giocatore"; a loan books "Prestito Giocatori"
// and keeps the user's club as owner (SqPrestito). When the asking club
// already holds 18 players the deal is refused instead, then the message
// says it was broken off. Each answer is one transaction.
EsitoRichiesta AccettaRichiesta(int idGiocatore, TipoRichiesta tipo, double importo);

// Refuse: the request and its stored amount are cleared, in one transaction.
void RifiutaRichiesta(int idGiocatore);

// Without a window: each open request is put to the person as a yes/no
// message ("MercSiNo"); "SI" accepts, anything else refuses. The autopilot
// answers by its policy, so no request stays open. Returns how many were
// answered.
int RispondiRichiesteAperte();

}  // namespace corvana
