#pragma once
// What the tournament screens show, read from the calendar: the order in
// which the draw reveals the first-round groups, each group's games and
// table, the European second round, the knockout stages, and the view a
// calendar screen opens on. Nothing is written here, except by the draw's
// Continue.
#include "league/TabellaGirone.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace corvana {

struct Torneo;

// One nation as the screens show it.
struct NazioneVista {
    int id = 0;
    QString nome;   // "Squadra Citta", trimmed (national teams have no town)
    QString stato;  // its code, the name of its flags
    QString logo;   // file name under Graphics/Loghi
};
NazioneVista LeggiNazioneVista(int id);

// The draw: the nations in the order the wheel reveals them. Line by line
// across the groups: the home teams of each group's first round-1 game (A,
// B, C, D), then their away teams, then the second game's, and so on; the
// p-th revealed (from 0) lands in group p mod G on line p / G + 1. Only the
// unplayed round-1 games of the running tournament are read; a group short
// of games leaves its places empty (id 0).
std::vector<NazioneVista> OrdineSorteggio(const Torneo& t);
// The written tournament's screen before its first day (`schermo`: its
// call-ups, then its draw) opened, the top bar told first; until the draw's
// Continue no day runs and the desk shows its top bar alone.
void ApriAttesaTorneo(const QString& schermo);
// The draw's Continue: national mode on, the days free to run, the desk
// rebuilt. A desk that cannot be rebuilt leaves the draw waiting, as before.
void ConcludiSorteggio();

struct GaraVista {
    int gio = 0;
    NazioneVista casa, ospiti;
    bool giocata = false;
    int pf = 0, ps = 0;
    int vincitore() const { return pf > ps ? casa.id : ospiti.id; }
    QString risultato() const;  // "85-78", empty while unplayed
};

struct GironeVista {
    QString serie;
    std::vector<GaraVista> gare;      // by date, then as written
    std::vector<RigaGirone> tabella;  // ranked
};

// A first-round group of the tournament year.
GironeVista VistaGirone(const QString& serie);
// The European second round's groups E and F: their games, and tables that
// also count their teams' first-round games against each other.
std::array<GironeVista, 2> VistaSecondaFaseEuropei();
// A knockout stage of the tournament year, by game number.
std::vector<GaraVista> GareFase(const QString& serie);

// The phase views of a calendar screen.
enum class VistaCalendario { Gironi, SecondaFase, FaseFinale };
// The view a calendar screen opens on: that of the last played game of its
// tournament in the tournament year (the group view before any).
VistaCalendario VistaIniziale(const Torneo& t);

// The tournament of the national menus: the running one, or after its final
// the newest (nullptr when no national game exists).
const Torneo* TorneoDelMenu();

}  // namespace corvana
