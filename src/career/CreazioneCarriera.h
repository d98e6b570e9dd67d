#pragma once
// A new career: the user picks a club (career mode: a C1 club; free mode:
// any club, with the advanced start for a club outside the leagues), types a
// coach name, and gets every career table made from the base templates with
// the first season laid out, in one transaction.
#include <QString>
#include <vector>

namespace corvana {

// The longest coach name the career keeps (the size of its field).
constexpr int kLunghezzaNomeAllenatore = 50;
// The coach name as the career keeps it: without blanks at either end and at
// most kLunghezzaNomeAllenatore characters.
QString NomeAllenatoreValido(const QString& digitato);

struct DatiNuovaCarriera {
    QString nomeAllenatore;  // as typed; stored as a bound value
    QString squadra;         // the chosen club id as the screen keeps it; empty = none
    QString tipo;            // "C" career mode, "N" free choice
    bool avanzata = false;   // free mode: the "Modalità Avanzata" box
};

// The title of what the new-career screens tell the player.
inline QString TitoloNuovaCarriera() { return QStringLiteral("Nuova Partita"); }

// The Continue of the new-career screens, which run it through their button's
// runner (EseguiAzione, under TitoloNuovaCarriera()): checks the inputs,
// creates the career and opens the friendlies planner; returns the new
// career number. A refused input shows the game's message and returns 0
// with nothing written. A failed creation throws (ErroreDb or any other
// failure) with the save database and the career context as they were.
int CreaNuovaCarriera(const DatiNuovaCarriera& d);

// The creation alone, without the input messages and the planner: returns the
// career number or throws ErroreDb, leaving no UTENTI row, no table and the
// career context as it was.
int CreaCarriera(const DatiNuovaCarriera& d);

// The club swapped out of group C1A by the advanced start, and the market
// strength the user's club starts with then.
constexpr int kSquadraScambioAvanzato = 443;
constexpr int kMercatoAvanzato = 520;

// Clubs offered by the new-career screens, read from the base templates.
struct SquadraProposta {
    int id = 0;
    QString squadra, citta, logo, serie;
    double media = 0;  // average strength
};
// Career mode: the C1 clubs by the average of their fit, uninjured listed
// players (Posiz < 13), weakest first; each survives a draw with
// probability 0.8, at most 16 are kept.
std::vector<SquadraProposta> SquadreCarriera();
// Free mode: every club of the given series codes by name and city, with the
// average of all its players.
std::vector<SquadraProposta> SquadreLibere(const QStringList& serie);
// The level of a series for its logo: A 0, A2 1, B1 2, B2 3, C1 4, other 5.
int LivelloSerie(const QString& serie);

}  // namespace corvana
