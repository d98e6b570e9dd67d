#pragma once
// The summer national-team tournaments: the European championship ("EURO"),
// the World championship ("MOND") and the Olympic tournament ("OLIM"). What
// every part of a tournament shares: the three kinds with their codes and
// screens, the tournament year, and the stored marks of a running
// tournament.
//
// A running tournament lives wholly in the career: the `Tab_` row 'SQUADRA'
// (the side the user manages: the national team he coaches or his club) is
// there from the start to the end, every called-up player has his national
// team in `Squadra` and the club he came from in `SqPrestito`, and the
// tournament's games are `Calendario_` rows whose codes begin with N (no other
// code does). The games stay after the end; every reader takes the
// tournament year, that of the newest national game.
#include <QString>
#include <array>

namespace corvana {

struct Torneo {
    const char* formula;     // "EURO", "MOND", "OLIM" (Tab_Base 'NAZIO')
    const char* prefisso;    // the codes' first two letters: "NE", "NM", "NO"
    const char* albo;        // roll-of-honour code: "NAEU", "NAMO", "NAOL"
    const char* calendario;  // its calendar screen
    const char* sorteggio;   // its draw screen
    const char* nome;        // its name, its calendar's title: "Campionato Europeo"
    const char* famiglie;    // the national teams that may enter (LIKE): "NAZ_EU%" or "NAZ_%"
    int gironi;              // first-round groups (A, B, …)
    int perGirone;           // nations per group
    int nazioni() const { return gironi * perGirone; }
    QString codice(const char* fase) const;  // prefisso + fase: codice("FI") = "NEFI"
    QString girone(int g) const;             // first-round group g (0-based): "NE1A"
};

const std::array<Torneo, 3>& Tornei();
// By its formula; nullptr for any other text.
const Torneo* TorneoDaFormula(const QString& formula);
// By a game's code (its first two letters); nullptr for a code of no tournament.
const Torneo* TorneoDaSerie(const QString& serie);

// The year of the newest national game (0 when there is none): the running
// tournament's, or the last one played.
int AnnoTorneo();
// The kind of the newest national game; nullptr when there is none.
const Torneo* UltimoTorneo();

// The side the user manages during a tournament, from the 'SQUADRA' row; 0
// when no tournament is running.
int SquadraGestita();
bool TorneoInCorso();
// The running tournament's final has been played: the 'SQUADRA' row exists
// and the final of the tournament year has a result. Closing the calendar
// screen then ends the tournament.
bool FinaleNazionaliGiocata();

}  // namespace corvana
