#pragma once
// The statistics leaders: the ten best players or clubs of a league, a group,
// the running national tournament or a European club cup in one of ten
// categories. Each ranking works on the scratch table TmpMigliori: this
// season's figures of every player (league or cup), to which a league ranking
// adds the stints this season in the same league that a player closed by
// changing club.
#include <QString>
#include <array>
#include <vector>

namespace corvana {

struct CategoriaMigliori {
    const char* Didascalia;                   // "Punti Realizzati"
    std::array<const char*, 3> Intestazioni;  // over the three figures
    const char* Immagine;                     // the category button's picture
    const char* Fatti;                        // the column ranked (made shots, points, ...)
    const char* Tentati;                      // attempted shots; nullptr: per game
    bool tiro() const { return Tentati != nullptr; }
};
// The ten categories, by the index of their button (0 two-point shots … 9 blocks).
const std::array<CategoriaMigliori, 10>& CategorieMigliori();

enum class AmbitoMigliori { Nessuno, Campionato, Nazionale, Coppa };
// "A", "A2", a B1/B2/C1 group: a league; "NAZ": the national tournament;
// "EUR", "ULE": a European cup; any other code ranks nothing.
AmbitoMigliori Ambito(const QString& serie);

// The least number of games a ranked player must exceed: half the most games
// played in the competition, rounded half to even (7 → 4, 5 → 2, 1 → 0).
int QualificatoreMigliori(int massimoPartite);

// The title prefix of a competition ("Serie A - "); for "NAZ" the running
// tournament's, from its first unplayed game ("" when none is left).
QString TitoloMigliori(const QString& serie);

struct RigaMigliori {
    int Id = 0;                        // the player's id (players) or the club's (clubs)
    QString Nome;                      // "Cognome Nome", or the club's name and town
    QString Stato;                     // nationality (players) or the club's country
    QString Nascita;                   // country of birth when it differs, else ""
    int Squadra = 0;                   // the player's club
    QString NomeSquadra;               // the player's club, name and town
    QString Logo;                      // the club's small logo file
    double Uno = 0, Due = 0, Tre = 0;  // made/total, attempts/games, the ratio
    QString TestoUno, TestoDue, TestoTre;
};

struct ClassificaMigliori {
    int Qualificatore = 0;            // players only
    std::vector<RigaMigliori> Righe;  // at most ten, the leader first
};

// Rankings of the loaded career. A competition outside the four kinds gives
// an empty list and runs nothing. A failure to build the scratch table is
// thrown (ErroreDb), never ranked from an old table.
ClassificaMigliori ClassificaGiocatori(const QString& serie, int categoria);
ClassificaMigliori ClassificaSquadre(const QString& serie, int categoria);

}  // namespace corvana
