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
// The loaded career's tables most sources name.
inline QString TabGiocatori() { return Tab(QStringLiteral("Giocatori_")); }
inline QString TabSquadre() { return Tab(QStringLiteral("Squadre_")); }
inline QString TabCalendario() { return Tab(QStringLiteral("Calendario_")); }
// The schemes, the training programme, the shirt numbers and the settings.
inline QString TabImpostazioni() { return Tab(QStringLiteral("Tab_")); }

// The game's 14-character database password.
QString PasswordGioco();

}  // namespace corvana
