#pragma once
// The shared state of the loaded career and of the open databases. One
// object, one accessor; tests reset it.
#include "platform/base/Data.h"
#include "platform/db/Database.h"

#include <QString>
#include <memory>

namespace corvana {

struct Contesto {
    // Career
    int SlotCarriera = 84;    // career number: suffix of every career table
    int IdSquadraUtente = 2;  // the club the user manages (placeholder 2)
    QString NomeAllenatore;
    bool CarrieraAttiva = false;
    bool ModalitaNazionale = false;
    bool SquadraCurata = false;        // a computer club had its form restored by the automatic line-up
    bool StagioneFinita = false;       // the season is over, the next one not yet started
    int SlotFineStagioneFermata = 0;   // the career whose season end a step's error stopped, not taken up since (0: none)
    unsigned long FermateSegnate = 0;  // the stops of a season end marked in this process (FermaFineStagione)
    QString TipoCarriera;              // "C" career mode, "N" free choice
    Data DataCorrente;                 // first date with an unplayed game
    QString SerieCorrente;             // competition code being processed
    int AnnoStagione = 0;

    // Databases: the save database, with the base database attached as
    // schema "base", and the base database on its own connection.
    std::unique_ptr<Database> DbSalvataggio;
    std::unique_ptr<Database> DbBase;
    QString PasswordDb;

    // Start-up settings
    Data DataInizio{2007, 9, 1};
    int AnnoBase = 2007;
    unsigned ColoreNormale = 0x000000;   // ordinary list text
    unsigned ColoreEvidenza = 0x00C000;  // the user's club and the selected row (RGB)

    // Messages and sound
    QString RispostaMsg;
    bool MusicaAttiva = false;
    bool MusicaSospesa = false;
};

Contesto& ctx();
void ResetContesto();

// Whether the loaded career's season is over and its end was stopped by a
// step that could not be written, nothing having taken it up again since: no
// screen of it waits for the person, and a click on the top bar takes it up.
bool FineStagioneFermata();
// Marks the loaded career's season end stopped by a step's error, and counts
// the stop (FermateSegnate): a click's runner tells as the stop only one
// marked while it ran, never one that stood before the click.
void FermaFineStagione();

// The open save database; throws ErroreDb when none is open.
Database& DbSav();
Database& DbBas();

// For whoever catches a read that failed and goes on without it (a page
// that shows the rest, a panel, a name): when SQLite ended the open
// transaction with that failure (it may, for an error of the disk or of
// memory, even in a read), the work under way cannot go on, or it would
// write outside its transaction: the read's error `e` is thrown again, for
// the action to fail whole. Otherwise nothing, and the caller goes on.
void ProseguiSenzaLettura(const ErroreDb& e);

// The name of a career table: stem + career number ("Giocatori_" → "Giocatori_7").
QString NomeTabella(const QString& stem, int slot);
// The stored name of an index (SQLite's index names are global): table name
// + "_" + short name.
QString NomeIndice(const QString& indice, const QString& nomeTabella);
QString Tab(const QString& stem);  // with the loaded career's number

struct DefTabella;

// A career table, named once for the whole game: called, its name in the
// loaded career ("Giocatori_7"), or in career `slot`; its stem is the name
// the schema defines it by (core/Schema.h). Outside core a table is named
// only by its object below, never by its stem (`NomiDelleTabelle.*`).
// The loaded career's name is made once for the career's number, at its
// first call, and shared from then on: a call in a loop allocates nothing,
// and a call after the number changed (another career loaded or made, the
// one reset) gives the new career's name.
class TabellaDiCarriera {
public:
    constexpr explicit TabellaDiCarriera(const char* stem) : stem_(stem) {}
    QString operator()() const;  // core/Contesto.cpp
    QString operator()(int slot) const { return NomeTabella(stem(), slot); }
    QLatin1String stem() const { return QLatin1String(stem_); }
    const DefTabella& definizione() const;  // core/Schema.cpp

private:
    const char* stem_;
};

// Players and their statistics: every player of the world, his season in
// the European cups, a row a match for the user's players, the seasons
// archived at each season's end.
inline constexpr TabellaDiCarriera TabGiocatori{"Giocatori_"};
inline constexpr TabellaDiCarriera TabGiocatoriCoppe{"Giocatori_Coppe_"};
inline constexpr TabellaDiCarriera TabGiocatoriCarriera{"Giocatori_Carriera_"};
inline constexpr TabellaDiCarriera TabGiocatoriStorico{"Giocatori_Storico_"};
// Clubs, calendar and competitions: every club, every game of the season,
// the play-off series, the European cups' entrants, the roll of honour, the
// clubs' archived seasons.
inline constexpr TabellaDiCarriera TabSquadre{"Squadre_"};
inline constexpr TabellaDiCarriera TabCalendario{"Calendario_"};
inline constexpr TabellaDiCarriera TabSeriePlayoff{"Playoff_"};
inline constexpr TabellaDiCarriera TabCoppe{"Coppe_"};
inline constexpr TabellaDiCarriera TabAlbo{"Albo_"};
inline constexpr TabellaDiCarriera TabSquadreStorico{"Squadre_Storico_"};
// The club's business and the inbox: the user's bookings, merchandising,
// arena works, open negotiations, dated figures, the contracts on offer
// (sponsors, kit sponsor, TV), staff, tactics, news, the transfers made.
inline constexpr TabellaDiCarriera TabFinanze{"Finanze_"};
inline constexpr TabellaDiCarriera TabMerch{"Merch_"};
inline constexpr TabellaDiCarriera TabLavori{"Lavori_"};
inline constexpr TabellaDiCarriera TabMercato{"Mercato_"};
inline constexpr TabellaDiCarriera TabStat{"Stat_"};
inline constexpr TabellaDiCarriera TabSponsor{"Sponsor_"};
inline constexpr TabellaDiCarriera TabTecnico{"Tecnico_"};
inline constexpr TabellaDiCarriera TabTv{"TV_"};
inline constexpr TabellaDiCarriera TabStaff{"Staff_"};
inline constexpr TabellaDiCarriera TabTattica{"Tattica_"};
inline constexpr TabellaDiCarriera TabNews{"News_"};
inline constexpr TabellaDiCarriera TabTrasferimenti{"Trasferimenti_"};
// The settings rows by key: the schemes, the training programme, the shirt
// numbers, the season end's marker and the rest.
inline constexpr TabellaDiCarriera TabImpostazioni{"Tab_"};

// The game's 14-character database password.
QString PasswordGioco();

}  // namespace corvana
