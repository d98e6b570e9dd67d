#pragma once
// What the market screen shows: the clubs of a league and the roster of
// one of them, the players on the transfer list, on loan and among the free
// agents, the filtered search, the user's own roster with what may be
// offered in exchange, the squad's nationality counts and the cash. Prices
// come from market/ValoreGiocatore. The user's own players are never listed
// for him to buy.
#include "market/Contratti.h"
#include "market/FiltriMercato.h"
#include "platform/db/Valore.h"

#include <QString>
#include <optional>
#include <vector>

namespace corvana {

// The league buttons of the club browser.
enum class Lega { A, A2, B1, B2, C1, Euro, Uleb, Fiba };
std::vector<QString> SerieLega(Lega l);
// The league of a series code (a foreign or unknown code: Fiba).
Lega LegaDellaSerie(const QString& serie);

struct SquadraMercato {
    int id = 0;
    QString nome, citta, logo, serie;
};
// The clubs of a league but the user's, by name (then id).
std::vector<SquadraMercato> SquadreLega(Lega l);

// What kind of deal a player allows, the search's row tag.
enum class TipoAffare {
    Trattativa,         // not on the market: a negotiation, money alone will do
    TrattativaScambio,  // not on the market, his club is short: only with a player in exchange
    Cedibile,           // transfer-listed: signed at once, money alone will do
    CedibileScambio,    // transfer-listed, his club is short: only with a player in exchange
    Prestito,           // on loan: signed at once
    Svincolato,         // a free agent: signed at once at his price
};
QString EtichettaAffare(TipoAffare t);  // "TRAT", "TRATSC", "CEDI", "CEDISC", "PRES", "FREE"
QString SegniAffare(TipoAffare t);      // what the search adds to the club: " (CEDIBILE)", …
bool AffareImmediato(TipoAffare t);     // answered at once, not stored as a negotiation
bool SoloConScambio(TipoAffare t);

// A player the user may want, as the club roster, the sales list and the
// search show him.
struct RigaMercato {
    int id = 0;
    QString cognome, ruolo, stato, nascita, spec;
    double forza = 0;
    int forma = 0, eta = 0;
    Valore dataInfortunio;  // Null when fit
    int squadra = 0;
    QString nomeSquadra;  // "Squadra Citta"
    QString statoSquadra;
    double stipendioAnnuo = 0;  // euro
    double prezzo = 0;          // thousands of euro, a whole number
    TipoAffare tipo = TipoAffare::Trattativa;

    // The season's statistics (club roster only): league ones for a league
    // club, cup ones for a foreign club. `partite` has no value without a row.
    std::optional<int> partite;
    double punti = 0, valutazione = 0, minuti = 0, assist = 0, palleRubate = 0, rimbalzi = 0;  // per game, when partite > 0
    std::optional<double> perc2, perc3, percTl;                                                // made / attempted, when attempted
};

// Every player of a club, by line-up slot (then id), at his asking price.
std::vector<RigaMercato> GiocatoriSquadra(int idSquadra);

// The sales panel's lists, strongest first (then id), at most 17 rows.
enum class ListaVendita { Cedibili, Prestiti, Svincolati };
constexpr int kRigheVendita = 17;
std::vector<RigaMercato> ListaMercato(ListaVendita lista, const FiltriMercato& filtri);

// The search: players of every other club and of the free agents, not away
// on loan, hidden or retired, strongest first, at most 16 rows.
constexpr int kRigheRicerca = 16;
std::vector<RigaMercato> RicercaMercato(const FiltriMercato& filtri);

// A player of the user's club as the exchange panel shows him.
struct RigaPropria {
    int id = 0;
    QString cognome, ruolo;
    double forza = 0;
    int eta = 0;
    double valore = 0;  // exchange value, thousands of euro
    // Why he cannot be given: at his retirement age, bound after a free-agent
    // signing, here on loan; Nessuno when he can.
    StatoContratto blocco = StatoContratto::Nessuno;
    bool inTrattativa = false;  // named in a pending negotiation: greyed
    bool offribile() const { return blocco == StatoContratto::Nessuno && !inTrattativa; }
};
std::vector<RigaPropria> RosaPropria();

// "Situazione attuale parametri: 6 Italiani (min 6), …" over every player
// of the user's club.
QString ParametriRosa();
// The user's club's cash, thousands of euro.
double CassaSquadra();

}  // namespace corvana
