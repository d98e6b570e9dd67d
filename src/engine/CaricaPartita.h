#pragma once
// Reading a match's team sheets from the career: the two clubs, every player
// they hold and, for the user's match, the tactics row and the training
// levels of the schemes. The engine itself works on the sheets only.
#include "engine/Partita.h"

#include <functional>

namespace corvana {

class Database;

// The player's morale, '+', '-' or '=' (the squad's own rule supplies it).
using MoraleGiocatore = std::function<QChar(int idGiocatore)>;

// One club and all its players. The nationality and birth-country codes
// are read only with `bandiere` (the flags of the user's match). Throws
// ErroreDb when the club has no row.
SquadraScheda LeggiSquadraScheda(Database& db, int slot, int idSquadra, const MoraleGiocatore& morale = {}, bool bandiere = true);
// Who plays a club's next match, and who starts it, as the match will field
// them: its sheet read from the career with the flags' codes, and the
// players GiocatoriInCampo picks from it, in the match's order (the first
// TitolariInCampo start). The one answer for every place that says who
// plays or who starts: the pre-match screen, the nationality limits checked
// before the day, the squad screen's court.
std::vector<GiocatoreScheda> LeggiGiocatoriInCampo(Database& db, int slot, int idSquadra);
// The same answer by the players' Ids (InCampoDaScheda), the club's row
// not needed: for the rules of a day that ask it of a club that did not
// play.
SquadraInCampo LeggiSquadraInCampo(Database& db, int slot, int idSquadra);
// The user's tactics row (Offensivo 99 when the table is empty) and the
// levels of the "SCHEMA" rows.
TatticaUtente LeggiTatticaUtente(Database& db, int slot);
// The whole sheet of a match. The tactics are read for the user's match only,
// and so is the morale of the user's players: `morale` when given, otherwise
// the career's own morale trend when `db` is the open save database.
SchedaPartita CaricaSchedaPartita(Database& db, int slot, int idCasa, int idOspiti, bool partitaUtente, int idSquadraUtente,
                                  const QString& serie, const MoraleGiocatore& morale = {});

// Reads the sheets, sets the match up and plays it to its end, closing it
// through the match's aftermath steps (`p.Conseguenze`).
void SimulaPartita(Partita& p, Database& db, int slot, int idCasa, int idOspiti, bool partitaUtente, int idSquadraUtente,
                   const QString& serie, const MoraleGiocatore& morale = {});

}  // namespace corvana
