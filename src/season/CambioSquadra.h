#pragma once
// The change of club at the season end: other clubs offer the coach a job,
// by where his club finished last season and by their current strength. He
// stays, or picks one; when he picks one, his club may answer once with a
// budget increase to keep him (an action of its own), and his next Continue
// settles it. Staying is the default.
#include <QString>
#include <optional>
#include <vector>

namespace corvana {

// A club on the list: row 0 the user's, then the offers.
struct SquadraCambio {
    int id = 0;
    QString logo, squadra, citta, serie;
    double soldi = 0;             // thousands of euro
    std::optional<double> forza;  // average of the fit, uninjured listed players
};

// The coach's record of his latest season: his club's final league
// position and its level ("A", "A2", "B1", "B2", "C1").
struct RecordAllenatore {
    int posizione = 0;
    QString livello;
};
std::optional<RecordAllenatore> UltimoRecordAllenatore();

// The strength of the weakest club now playing at that level (none when no
// club of the level has a fit, uninjured listed player).
std::optional<double> ForzaPiuDebole(const QString& livello);
// The offer limit: Int(B + k × (16 − posizione)) + 15, B the weakest
// strength when above the level's floor, else the level's base. Empty for
// a level outside the five.
std::optional<int> LimiteOfferta(const QString& livello, int posizione, double piuDebole);
// The limit of this season end: empty without a record or a weakest club.
std::optional<int> LimiteOfferte();

struct ElencoCambio {
    std::optional<int> limite;
    SquadraCambio attuale;               // the user's club
    std::vector<SquadraCambio> offerte;  // at most 8, strongest first
};
// The list as the screen shows it: every league club below the limit,
// strongest first, each kept by a draw (0.8) until eight are kept. Without
// a limit only the user's club is listed.
ElencoCambio ElencoCambioSquadra();

// The user's club's counter-offer, when he picks another club: drawn once a
// season end (one chance in two); when made, one million euro goes to the
// club's money at once (kept whatever he decides) and the message says so.
// Its own action and transaction; true when it was made.
bool ProponiControfferta(int anno);
// Whether the counter-offer of this season end has already been drawn and
// made (it is made once even across a quit and a resume).
bool ControffertaFatta(int anno);

// The move itself, in the caller's transaction: the career's club, the
// games marked as the user's, the coaches (every club its own again, the
// new one the user's), the old club's inbox and match rows gone.
void CambiaSquadraUtente(int idNuova);

// The change-of-club screen's Continue: `scelta` is the chosen club (the
// user's own to stay). The decision and the step's marker are written in
// one transaction, then the season end goes on. On an error the context's
// club is the stored one again.
void ConcludiCambioSquadra(int scelta);

}  // namespace corvana
