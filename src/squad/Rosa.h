#pragma once
// The squad screen's game side: the club it shows, the roster in
// depth-chart order, the starting five on the court, the season statistics,
// the last meetings with the user's club, and the two line-up changes the
// user makes there (a swap of two rows, the automatic ordering).
#include "core/Profilo.h"
#include "platform/base/Data.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace corvana {

constexpr int RigheRosa = 18;

// The club the squad screen shows. `modoRosa` 0: the user's own club; any
// other value: the other club of the user's match on the current date (the
// own club when the user does not play that day).
struct VistaRosa {
    int squadra = 0;
    bool avversaria = false;
};
VistaRosa ScegliVistaRosa(int modoRosa);

// One row of the roster grid.
struct GiocatoreRosa {
    int id = 0;
    int posiz = 0;  // stored slot (0 also when it holds nothing)
    QString cognome, nome;
    QString ruolo;
    QString stato, nascita;  // nationality and birth country (empty when unknown)
    QString spec;            // speciality letters, empty when none
    int forza = 0;
    int forma = 0;
    int eta = 0;
    int cm = 0;
    std::optional<int> kg;
    double stipendio = 0;  // yearly, in euro, cut to whole hundreds
    int durata = 0;        // contract years left
    ValoriAttributi profilo{};
    QString morale;  // "+", "-" or "="; empty when not asked for
};

// The club's players in depth-chart order (slot, then the order they were
// written), at most 18. With `conMorale` each player's morale trend is read
// (a player without a morale reference gets one now).
std::vector<GiocatoreRosa> CaricaRosa(int squadra, bool conMorale);

// The yearly salary shown for a stored salary field: × 36, cut to hundreds.
double StipendioAnnuo(double stipendio);
// Width in twips of the grid's strength bar: (Forza − 700) × 4, kept within
// its column (0 … LarghezzaMassimaForzaRosa).
constexpr int LarghezzaMassimaForzaRosa = 1065;
int LarghezzaForzaRosa(double forza);
// Width in twips of the form bar: Forma × 5, never below 0.
int LarghezzaFormaRosa(int forma);
// The court's strength bar: its width in twips (as the grid's, all its
// stars at the most) and how far its left moves right inside the place's
// span, so that it stays centred there.
constexpr int LarghezzaPostoCampo = 1000;
struct BarraCampo {
    int larghezza = 0;
    int spostamento = 0;
};
BarraCampo BarraQuintetto(double forza);

// One of the five places on the court.
struct PostoCampo {
    bool occupato = false;
    int id = 0;
    QString nome;    // "Cognome Nome"
    QString numero;  // shirt number, empty without one and on a national team's court
    QString stato, nascita, spec;
    double forza = 0;
};
// The court and the two averages beside it, from one reading of who plays
// the club's next match (engine/CaricaPartita.h, LeggiGiocatoriInCampo).
struct CampoRosa {
    // The five who start, in the match's order, one per place; places left
    // over stay empty.
    std::array<PostoCampo, 5> quintetto;
    // Average strength of the five who start and of the others of the
    // twelve the match fields, each over the players there (a place nobody
    // fills is no player); none when nobody is there.
    std::optional<double> mediaQuintetto;
    std::optional<double> mediaPanchina;
};
CampoRosa CaricaQuintetto(int squadra);

// The stored season figures of a player (league or cup row).
struct FigureStagione {
    double pg = 0, pt = 0, val = 0, minu = 0, voto = 0;
    double t2 = 0, s2 = 0, t3 = 0, s3 = 0, tlt = 0, tls = 0;
    double a = 0, pr = 0, pp = 0, st = 0, ri = 0;
};
// The thirteen statistics cells: games, points, valuation, minutes, mark,
// %2, %3, %tl, assists, steals, turnovers, blocks, rebounds. Per-game cells
// need games played; a percentage needs attempts.
using CelleStatistiche = std::array<QString, 13>;
CelleStatistiche TestiStatistiche(const FigureStagione& f);

struct StatisticheRosa {
    int id = 0;
    CelleStatistiche celle;
    std::optional<Data> infortunatoFino;  // return date of an injured player
};
// The statistics of the club's players in the grid's order: the league
// figures, or the cup figures (empty cells for a player without a cup row).
std::vector<StatisticheRosa> CaricaStatistiche(int squadra, bool coppa);

// A played game between two clubs, as the head-to-head panel shows it.
struct Incontro {
    QString data;          // "21/10/2007"
    QString competizione;  // the competition's description
    QString partita;       // "Home club - Away club 80-70"
};
// The two most recent played games between the clubs, newest first.
std::vector<Incontro> UltimiIncontri(int squadra, int altra);

// Swaps two rows of the user's grid: the player of row `rigaA` takes row
// `rigaB` and the other way round, and every player of the club is placed
// anew in the grid's order so swapped, 1, 2, 3 … with no gap and no place
// shared (a player not placed yet, at place 0, takes the place of his row
// too), all in one transaction. False (nothing written) for rows outside
// 0–17, the same row, a player not in the user's club, or a row that does
// not hold its player in the grid's order as stored: a grid read before the
// squad changed (a player gone or arrived, the order set anew), whose
// swap would move others than the two clicked.
bool ScambiaGiocatori(int idA, int rigaA, int idB, int rigaB);
// What the squad screen tells when its grid no longer holds the squad as
// stored and a swap was refused.
QString MessaggioRosaCambiata();
// The automatic line-up of the user's club, as one action.
void OrdinaRosaUtente();

}  // namespace corvana
