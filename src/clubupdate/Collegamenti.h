#pragma once
// Steps of other parts of the game that the club update calls: the automatic
// line-up of a club (ImpostaFormazione) and a generated player for a short
// squad (CreaGiocatore). Tests may put their own function in place of each.
// A player's season statistics are archived before he changes club through
// the one archiving hook of core/Svincoli.h.
#include <functional>
#include <vector>

namespace corvana {

// The automatic line-up of a club (the pools and All-Star squads,
// SquadraFittizia of core/SquadreRiservate.h, are never touched).
using FormazioneAutomatica = std::function<void(int idSquadra)>;
// Adds one generated player to a club; role index 0..8 (PM, PM/G, G, G/AP,
// AP, AP/AG, AG, AG/C, C).
using GeneraGiocatoreClub = std::function<void(int idSquadra, int indiceRuolo)>;

void ImpostaFormazioneAutomatica(FormazioneAutomatica f);
void ImpostaGeneraGiocatore(GeneraGiocatoreClub f);
// Back to the game's own line-up and generated player (tests). The
// archiving hook is the wiring's (CollegaLogicaGioco()) and stays as it is.
void RipristinaCollegamenti();

void FormazioneClub(int idSquadra);
// The line-ups of several clubs in that order (the game's own step reads all
// rosters at once).
void FormazioniClub(const std::vector<int>& squadre);
void AggiungiGiocatoreGenerato(int idSquadra, int indiceRuolo);

}  // namespace corvana
