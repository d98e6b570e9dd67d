#pragma once
// The team card of one club or national team: the summary above the tabs
// (identity, series, standing, strength, season record, best player, trophy
// counts and head-to-head with the user's club), the roster with this
// season's league and cup figures per game, the next game, and the latest
// transfers in and out. Everything is read when the card opens; nothing is
// written but the card's scratch table TmpDatiTeam.
#include "stats/StoriaSquadra.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace corvana {

enum class GruppoSerie { Nazionale, Domestico, Estero };

struct RiepilogoSquadra {
    bool Esiste = false;  // the id has a club row
    QString Nome, Citta, Coach;
    QString Bandiera;   // flag picture of the club's country ("" none)
    QString Maglia;     // jersey picture
    QString Logo;       // large logo picture
    QString LogoSerie;  // the series logo picture, "" for a code outside the series
    GruppoSerie Gruppo = GruppoSerie::Domestico;
    QString Serie;             // series line
    QString Posizione;         // position line (domestic clubs only)
    QString Record;            // "14 Vinte, 6 Perse" since the season began
    QString Mvp;               // best valuation per game, "" without games
    std::optional<int> Forza;  // strength figure; none without an available player
    int LarghezzaBarra = 0;    // strength bar, twips
    // Trophy counts: Scudetti, Coppa di Lega, Supercoppa, Final Four, Coppa Serie B,
    // Coppa dei Club Europei, Trofeo Continentale.
    std::array<int, 7> Trofei{};
    QString TitoloPrecedenti;  // "Precedenti con " and the user's club
    QString PrecCasa, PrecFuori;
};

// The trophy row of the history tab: tooltip, roll-of-honour code, picture.
struct TrofeoSquadra {
    const char* Didascalia;
    const char* Codice;
    const char* Immagine;
};
const std::array<TrofeoSquadra, 7>& TrofeiSquadra();

struct RigaRosa {
    int Id = 0;
    QString Stato, Nascita;  // Nascita only when a second flag shows
    QString Nome;            // "Cognome (Eta)"
    QString Spec;            // speciality letters
    QString Ruolo;
    int LarghezzaForza = 0;  // twips
    QString Infortunio;      // tooltip of the injury icon, "" when fit
    // Figures: games, then per game / percentages; empty without games.
    QString PG, Pts, T2, T3, TL, AS, RI, PR, VAL, MIN;
};

struct RosaSquadra {
    std::vector<RigaRosa> Righe;  // every player, line-up order
    RigaRosa Totali;              // club totals ("0" games and nothing else without games)
    QString Prossima = QStringLiteral("Nessuna gara in programma!");
};

struct RigaTrasferimento {
    QString Mese;            // "09/2007"
    QString Stato, Nascita;  // the player's flags (Nascita only when it differs)
    QString Nome;
    QString BandieraSquadra;  // the other club's flag; "" for the free-agent pools
    QString Squadra;          // the other club's name and town
    QString Importo;          // "1.500.000€"
};

struct TrasferimentiSquadra {
    std::vector<RigaTrasferimento> Acquisti, Cessioni;  // nine each at most, newest first
};

struct SchedaSquadra {
    int Id = 0;
    RiepilogoSquadra Riepilogo;
    RosaSquadra Rosa;
    StoriaSquadra Storia;
    TrasferimentiSquadra Trasferimenti;
};

// The strength figure of a club: the sum over its available players divided
// by their number, or by 10 when they are ten or fewer.
int FiguraForza(double somma, int quanti);

RiepilogoSquadra CaricaRiepilogoSquadra(int id);
RosaSquadra CaricaRosaSquadra(int id);
TrasferimentiSquadra CaricaTrasferimentiSquadra(int id);
// The whole card of the loaded career.
SchedaSquadra CaricaSchedaSquadra(int id);

}  // namespace corvana
