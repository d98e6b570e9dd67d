#pragma once
// Names and portraits of people the game creates (youth players, staff,
// referees): both go from a nationality code to its name and portrait group
// through the STATI rows of the career.
#include <QString>

namespace corvana {

// The group of a nationality code ("ITA", "AFR", "SCA", …): the Descr of its
// STATI row; "ITA" when the code has no row.
QString GruppoNazionalita(const QString& codice);

// "Surname Firstname" drawn from the group's name pool (two draws). A group
// without names draws from the ITA pool; with no ITA names either, the name
// is "Rossi Mario".
QString GeneraNome(const QString& codice);
// The same from another source of draws in [0, 1) (what is only shown draws
// apart from the game: platform/base/CasualeVista.h).
QString GeneraNome(const QString& codice, double (*estrai)());

// The same draws, kept apart: a player's record stores the surname in
// Cognome and the first name in Nome, as every player of the base data.
struct NomeGenerato {
    QString cognome, nome;
    QString completo() const { return cognome + u' ' + nome; }
};
NomeGenerato GeneraNomeCognome(const QString& codice);
// The same draws for a new player of club `idSquadra`: a surname that one of
// its players already wears gives way to the next one of the pool, so that
// the club's players stay apart on screens that name them by surname. No
// further draw: the same seed gives the same career.
NomeGenerato GeneraNomeCognome(const QString& codice, int idSquadra);

// Portrait folder ("bi", "bl", "br", "ca", "ne") for a draw x in [0, 1000)
// and a group, by the group's per-mille bands (upper limit included). An
// unknown group uses the ITA bands; x = 0 falls in the first band.
QString CartellaRitratto(const QString& gruppo, double x);

// A portrait file name (no folder) for a person of that nationality: the
// folder by the group's bands, then one *.jpg of Graphics/Portrait/<folder>
// at random (two draws). An empty text when the folder holds no picture.
QString ScegliRitratto(const QString& codice);

}  // namespace corvana
