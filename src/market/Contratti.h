#pragma once
// The contracts of the user's club: each player's yearly salary, contract
// years and status, the wage bill, the players lent to other clubs, and the
// three things the player does here besides answering other clubs' offers
// (market/RispostaOfferta): releasing a player against a penalty and
// proposing an in-season extension. Each action is one transaction.
#include <QString>
#include <vector>

namespace corvana {

// What a roster row's status icon says, first matching case.
enum class StatoContratto {
    Nessuno,
    Ritiro,             // at his retirement age: he retires when the contract ends
    Vincolato,          // signed from the free agents: bound for the season
    InPrestito,         // on loan here from another club
    Offerta,            // a club has made an offer for him
    RichiestaPrestito,  // a club asks for him on loan
};
QString ImmagineStato(StatoContratto s);  // empty for Nessuno
QString DidascaliaStato(StatoContratto s);

struct RigaContratto {
    int id = 0;
    QString cognome, stato, nascita, ruolo;
    int forza = 0, eta = 0;
    double stipendioAnnuo = 0;  // euro
    int anni = 0;               // contract years left, never below 0
    StatoContratto statoContratto = StatoContratto::Nessuno;
    bool taglio = false;   // may be released
    bool rinnovo = false;  // may be offered an extension
};
// The players of the user's club in line-up order.
std::vector<RigaContratto> RigheContratti();

struct RigaPrestito {
    int id = 0;
    QString cognome, stato, nascita;
    int squadra = 0;
    QString nomeSquadra;
    int partite = 0;                                          // games played at the borrowing club
    double punti = 0, valutazione = 0, minuti = 0, voto = 0;  // per game
};
// The user's players out on loan at other clubs.
std::vector<RigaPrestito> RighePrestiti();

// The club's yearly wage bill, in euro as a yearly salary is shown
// (StipendioAnnuo of the sum of the salaries).
double MonteIngaggi();

// Release: the penalty in euro (40 % of the yearly salary), its question,
// and the release itself. The player joins the free agents fit, with full
// form, a three-year contract, outside any line-up and with no offer open;
// his season so far is archived; the penalty is booked as "Taglio
// Giocatori", the move logged (fee 0) and a news item posted. False when he
// is not a player of the user's club.
double PenaleTaglio(int idGiocatore);
QString DomandaTaglio(int idGiocatore);
bool TagliaGiocatore(int idGiocatore);

// Extension: whether a proposal may be made now. While one is being
// weighed, or once talks broke off twice this season, the game's message
// says so and the answer is false.
bool RinnovoProponibile(int idGiocatore);
// Stores the proposal (yearly salary in euro, 2 to 4 years) that the daily
// update answers two days later. False, writing nothing, for a salary below
// 0, years outside 2-4 or a proposal that may not be made.
bool ProponiRinnovo(int idGiocatore, double stipendioAnnuo, int anni);

}  // namespace corvana
