#pragma once
// Generated players: plain newcomers made up on the spot for a club short of
// players, a 16-year-old of strength 500 with a name and portrait of the
// club's country, with a surname none of the club's players wears.
#include <QString>

namespace corvana {

// The role code of a role index 0-8 (PM, PM/G, G, G/AP, AP, AP/AG, AG, AG/C,
// C); any other index is AP/AG.
QString RuoloGenerato(int ruolo);

// Adds one generated player of role index `ruolo` to club `idSquadra` of the
// loaded career, with no line-up place (the caller sets the line-up), and
// returns his new Id (the highest Id plus one).
int CreaGiocatore(int ruolo, int idSquadra);

}  // namespace corvana
