#pragma once
// The press review: newspaper-style articles about the user's league that
// land in the inbox (type 17, "Rassegna Stampa") at the season's turning
// points. Phase 0 when the Supercup winner is presented (the season ahead
// and its key players), 1 at half-way, 2 when the B play-outs start, 3 and 4
// when the play-offs start, 5 and 6 at the end of the Serie A regular season
// (the season's best and its disappointments). Each article is built from
// the clubs and players of the user's series, choices by sort order only.
#include <QString>
#include <vector>

namespace corvana {

// "A", "A2", "B1 girone A", "C1 girone H".
QString DescriviSerie(const QString& codice);

// A club set against its squad: `For` its strength rank in the series (0 =
// the highest average Forza; equal averages by club id), `Pos` its standings
// place, `Delt` = For - Pos (high: placed far above what its squad promises).
struct SquadraConfronto {
    int Id = 0;
    double Media = 0;
    int For = 0;
    int Pos = 0;
    int Delt = 0;
};
// Every club of the series with at least one player, strongest squad first.
std::vector<SquadraConfronto> PreparaConfrontoSquadre(const QString& serie);

// A player of the series with what the articles read of him.
struct GiocatoreSerie {
    int Id = 0, Squadra = 0;
    QString Stato, Ruolo;
    int Eta = 0, Cm = 0;
    double Forza = 0;
    int PG = 0, PT = 0, RI = 0, A = 0, VAL = 0;
};
std::vector<GiocatoreSerie> PreparaGiocatoriSerie(const QString& serie);

struct ArticoloStampa {
    QString Titolo;
    QString Testo;  // lines end "\r\n"; none at the end
};

// The articles phase `fase` would post now for the user's series (none for
// a phase outside 0-6, a series the phase does not cover, or a series too
// small for any sentence). Reads only.
std::vector<ArticoloStampa> ArticoliRassegna(int fase);

// Posts the phase's articles, at most once a season per phase (a stored
// marker): the two alternative rounds of a trigger post once.
void PubblicaRassegnaStampa(int fase);

// Wires the two press hooks: the Supercup winner's (phase 0) and the day
// driver's (phases 1-6).
void CollegaRassegnaStampa();

}  // namespace corvana
