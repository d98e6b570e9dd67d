#pragma once
// The result of a finished match: the MVP's stat line, the calendar row
// that turns the game into a played one, and the MVP award.
#include <QString>

namespace corvana {

class Partita;

// The MVP's stat line: points "pts ", then rebounds (8 or more) "rimb ",
// assists (5+) "ass ", steals (5+) "rec ", fouls drawn (5+) "fs ",
// valuation (18+) "val ", and always "in " with the minutes and the minutes
// sign: "21pts 9rimb 6fs 25val in 34'". Empty when the match has no MVP.
QString DescriviMvp(const Partita& p);

// Writes the score, the home-win and home-loss flags V and P, the MVP and
// his stat line into the match's calendar row (date ctx().DataCorrente, the
// two clubs). A match without an MVP stores MVP 0 and an empty line.
void ScriviRisultato(const Partita& p, const QString& descrizioneMvp);

// One MVP award to the match's MVP, unless the game is a friendly or the
// All-Star game: in Giocatori_Coppe_ for the European cups (the player's cup
// row is created when this is his first cup game), in Giocatori_ otherwise.
void AssegnaMvp(const Partita& p);
// Where AssegnaMvp counts the award of the match `p`.
enum class RigaMvp { Nessuna, Coppe, Giocatori };
RigaMvp DoveMvp(const Partita& p);

// The player's row of the European cup statistics, created with zeros when
// he has none yet.
void AssicuraRigaCoppe(int idGiocatore);

}  // namespace corvana
