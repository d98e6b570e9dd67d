#pragma once
// The announcement of a competition's winner: a news item from the
// federation and the winner pop-up "AlboVincitore" (through the screen port),
// with the season, the club, its coach and its first fifteen players.
#include <QString>

#include <functional>

namespace corvana {

struct TitoloVincitore {
    QString Titolo;  // "Campione d'Italia"
    QString Trofeo;  // picture under the installation folder
    QString Finale;  // the news text's ending, after the club's name and town
};

// The title of an honours code ("A", "SUP", "EUR", "ULE", "CI", "CB", "F4",
// "NAEU", "NAMO", "NAOL"); an empty title for any other code.
TitoloVincitore TitoloDaCodice(const QString& codice);

// How many years the roll of honour's year of a title lies before its
// season's: a season is named by the year it ends, and so is a title, but
// the Supercup, played in the October that opens a season, is entered under
// that October's year (1); every other title 0.
int ScartoAnnoAlbo(const QString& codice);

// Writes the roll-of-honour row of `codice` for season `anno`, marked as the
// user's title when the club is the user's. Once: a second call for the same
// season changes nothing and returns false.
bool ScriviAlbo(const QString& codice, const QString& anno, int idSquadra);
// ScriviAlbo, then the announcement of a new row. True when the row is new.
bool RegistraVincitore(const QString& codice, const QString& anno, int idSquadra);

// Announces the latest winner of `codice` in the roll of honour, with the
// season the title belongs to (the Supercup of October 2007: "Stagione
// 2008", as the lower-series cup of that September). Returns
// false, doing nothing, for an unknown code or when the roll has no row or
// the club no longer exists. The Supercup's announcement first publishes the
// season-start press review.
bool MostraVincitore(const QString& codice);

// Who publishes the press review of a phase (a hook set by the wiring,
// core/Agganci.h).
void ImpostaRassegnaStampa(std::function<void(int fase)> pubblica);
bool RassegnaStampaImpostata();

}  // namespace corvana
