#pragma once
// The road from launching the game to the main menu, without windows: the
// placeholder career context, the save database created when missing, both
// databases opened with the password (the base one attached to the save
// connection as schema "base"), and DATA/Anno.txt.
#include "platform/base/Data.h"

#include <QString>

namespace corvana {

// Runs the whole start-up in the installation folder already set. Both
// database files are checked first (a regular file, the password, the quick
// integrity check, the game's tables) and the save must be writable; a file
// that fails is refused untouched. Throws ErroreDb with the game's message
// (which file, what to do) when a database cannot be created or used.
void AvviaGioco();

// The game's messages for a database file it cannot use: what is wrong and
// what the player can do (the save's one names the backup when it exists).
QString MessaggioSalvataggioDanneggiato();
QString MessaggioBaseDanneggiata();

// The check of both files on the open save connection before a career is
// read: the message for the first damaged one, or an empty text.
QString DifettiFileGioco();

// Creates the save database at `percorso`: built under a temporary name and
// renamed only when complete, so a half-made file never counts as a save.
void CreaSav(const QString& percorso, const QString& password);

// Closes and reopens the save database (same path and password), attaching
// the base database again.
void RiapriSalvataggio();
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
