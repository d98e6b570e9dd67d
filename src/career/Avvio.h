#pragma once
// The road from launching the game to the main menu, without windows: the
// placeholder career context, the save database created when missing, both
// databases opened with the password (the base one attached to the save
// connection as schema "base"), and DATA/Anno.txt.
#include "platform/base/Data.h"
#include "platform/db/Database.h"

#include <QString>
#include <memory>
#include <utility>

namespace corvana {

// Runs the whole start-up in the installation folder already set. The
// process takes the DATA folder for itself: a second game or simulator on
// the same folder is refused until this one closes its databases or ends.
// Both database files are checked first (a regular file, the password, the
// quick integrity check, the game's tables), the save must be writable and
// its disk must take the log the game keeps beside it while it plays; a
// file that fails is refused untouched: no log beside it is applied, folded
// in or deleted. A log that belongs to another file (the file is whole only
// without it) is set aside under a name of its own, never applied. Throws
// ErroreDb with the game's message (which file, what to do) when a database
// cannot be created or used; returns the notice of the logs set aside, or an
// empty text.
QString AvviaGioco();

// The notice of logs set aside at start-up, by their paths.
QString MessaggioRegistriDaParte(const QStringList& nomi);

// The game's messages for a database file it cannot use: what is wrong and
// what the player can do (the save's one names the backup when it exists).
QString MessaggioSalvataggioDanneggiato();
QString MessaggioBaseDanneggiata();
QString MessaggioSolaLettura();    // the save or DATA cannot be written
QString MessaggioCartellaInUso();  // another process holds DATA
// A file with a log beside it is checked on a copy beside it before it is
// opened: the message when that copy cannot be written or opened (a full
// disk, a read-only folder), by the file's path, with the room the copy
// needs (the file and its logs, in tenths of a megabyte rounded up: "3,8 MB").
// Nothing is known of the file then: it is neither called damaged nor touched.
QString MessaggioCopiaDiProvaImpossibile(const QString& percorso);
// A database file the disk or the folder will not let the game open, or
// play on with its log beside it (the disk full or not answering, the file
// or the folder not readable or writable): nothing is known of the file,
// which is left untouched.
QString MessaggioFileNonApribile(const QString& percorso);
// A new save that could not be made at start-up, for the reason `e` gives:
// what the player can do matches it (room on the disk for a full one, the
// folder made writable for one the game may not write).
QString MessaggioSalvataggioNonCreato(const ErroreDb& e);

// The check of both files on the open save connection before a career is
// read: the message for the first damaged one, or an empty text.
QString DifettiFileGioco();

// A connection to a database file kept open only so that the file's page
// key, which dies with the file's last connection, is not derived again when
// the file is opened next: it reads and writes nothing, and is let go once
// the file's next connection is open.
class ConnessioneTenuta {
public:
    ConnessioneTenuta() = default;
    explicit ConnessioneTenuta(std::unique_ptr<Database> db) : db_(std::move(db)) {}
    void lascia() { db_.reset(); }

private:
    std::unique_ptr<Database> db_;
};

// Creates the save database at `percorso`: built under a temporary name and
// renamed only when complete, so a half-made file never counts as a save.
// Its connection is given back held, idle since its commit.
ConnessioneTenuta CreaSav(const QString& percorso, const QString& password);

// How the save's commits reach the disk from the next opening on: by
// default each is synced before the action that made it returns, so a power
// cut loses nothing the player saw done; `veloci` syncs them only when the
// log is folded back into the file (the simulator, which says so).
void ImpostaCommitVeloci(bool veloci);

// Closes and reopens the save database (same path and password), attaching
// the base database again.
void RiapriSalvataggio();
// Closes both databases and gives the DATA folder up.
void ChiudiDatabase();

// The version caption, the same on every screen that shows it ("Versione 1.1").
QString VersioneGioco();

QString PercorsoSalvataggio();  // DATA/CORVANA.sav under the installation folder
QString PercorsoBase();         // DATA/BASE.vrn

// DATA/Anno.txt: line 1 the template season's start date (dd/mm/yyyy),
// line 2 the template year. A missing file or a line that is not a valid
// date / a plausible year keeps the default.
struct AnnoModello {
    Data dataInizio{2007, 9, 1};
    int annoBase = 2007;
};
AnnoModello LeggiAnno(const QString& percorsoFile);

}  // namespace corvana
