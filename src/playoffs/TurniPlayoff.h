#pragma once
// The play-off and play-out rounds of the five league levels, as one table:
// each round's code, stage, where its clubs come from, its bracket slots,
// games, wins needed, dates, home pattern and which club is listed first.
// One generator reads the table and writes a round's series (PLAYOFF_) and
// all of their games (Calendario_), group by group, only for a group that has
// no series of that round yet, so a round asked for twice is created once.
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace corvana {

// The three stages of the post-season: first (quarter-finals, first play-out
// round), second (semi-finals, second play-out round), finals.
enum class FasePlayoff { Primo, Secondo, Finale };

// Where one club of a new series comes from. Slots count from the previous
// round's first slot of the same group (1 = its first series).
struct FonteSerie {
    enum Tipo {
        Posizione,  // the n-th club of the group's standings
        Vincitore,  // the winner of slot n of the previous round
        Perdente,   // the loser of slot n of the previous round
        Migliore,   // the better placed of the winners of slots n and m
        Altro,      // the other one of them
    };
    Tipo tipo;
    int n;
    int m = 0;
};

struct CoppiaTurno {
    int slot;  // from the group's first slot (1 = first series)
    FonteSerie a, b;
};

// Which club of a series is its first club (CASA).
enum class RegolaCasa {
    Ordine,          // `a` of the pairing
    MeglioPiazzato,  // the better placed of the two
    MenoVittorie,    // the one with fewer regular-season wins; `a` when equal
};
// Which club hosts the games marked 'P' of the home pattern.
enum class PrimoCampo { Casa, MeglioPiazzato };

struct TurnoPlayoff {
    QString codice;   // "QP", "B2SP", "B1O1", ...
    QString livello;  // "A", "A2", "B1", "B2", "C1"
    FasePlayoff fase;
    QString precedente;  // the round its clubs come from; empty: the standings
    bool perGirone;      // one set of series per group of the level
    int passo, scarto;   // slot base of group i: passo * i + scarto
    std::vector<CoppiaTurno> coppie;
    int vittorie;                           // wins that decide a series; 0: total points over two games
    std::vector<std::pair<int, int>> date;  // day and month of each game
    QString campo;                          // per game: 'P' at the first host, 'S' at the other club
    RegolaCasa casa;
    PrimoCampo primo;
    bool generato = true;  // false: written by the series bookkeeping (B1XP)

    int gare() const { return static_cast<int>(date.size()); }
    int gironi() const;  // groups with a set of series of their own
    int serie() const { return gironi() * static_cast<int>(coppie.size()); }
    int base(int girone) const { return passo * girone + scarto; }
    QString codiceGirone(int girone) const;  // "B2C"; empty for a round of the whole level
};

// Every round, in the order the day's advance checks them: first stage, second
// stage, finals; inside a stage Serie A, A2, B1, B2, C1, then the play-outs.
const std::vector<TurnoPlayoff>& TurniPlayoff();
const TurnoPlayoff* TurnoDiCodice(const QString& codice);
// The groups of a level ("B2" → B2A … B2D; "A" → A).
QStringList GironiLivello(const QString& livello);
// Index of a group within its level (B2C → 2), -1 when it is none.
int IndiceGirone(const QString& girone);

// The season year: the year of the latest played game (the current date's
// year before any game is played).
int AnnoStagioneGiocata();
// Marks every unplayed game of the user's club (Vista = the user's club).
void SegnaPartiteUtente();

// Creates the round `codice` for every group that has no series of it yet and
// whose entrants are all known (positions, or decided series of the previous
// round); marks the user's games when it wrote anything. Returns the series
// written. Runs in the caller's transaction.
int CreaTurno(const QString& codice);

// Writes one series of round `t` in slot `progr` and all of its games, dated
// in `anno`, hosted by the round's home pattern.
void ScriviSerie(const TurnoPlayoff& t, int progr, int casa, int ospiti, int anno);

// Series of `codice` with a winner, and of the whole round.
int SerieDecise(const QString& codice);
bool TurnoCompleto(const TurnoPlayoff& t);

// Removes the unplayed games of every decided series of `codice`.
void TogliPartiteDecise(const QString& codice);

}  // namespace corvana
