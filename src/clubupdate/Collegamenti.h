#pragma once
// Steps of other parts of the game that the club update calls: the automatic
// line-up of a club (ImpostaFormazione), the archiving of a player's season
// statistics before he changes club (registered by the season's end; until
// then nothing is archived), and a generated player for a short squad
// (CreaGiocatore). Tests may put their own function in place of each.
#include <functional>

namespace corvana {

// The automatic line-up of a club (pools 995, 997, 998 and 999 are never touched).
using FormazioneAutomatica = std::function<void(int idSquadra)>;
// Archives a player's season statistics under his present club: the
// season's-end flag (0 during the season) and the year (0 = the latest
// calendar year).
using ArchiviazioneGiocatore = std::function<void(int idGiocatore, int fineStagione, int anno)>;
// Adds one generated player to a club; role index 0..8 (PM, PM/G, G, G/AP,
// AP, AP/AG, AG, AG/C, C).
using GeneraGiocatoreClub = std::function<void(int idSquadra, int indiceRuolo)>;

void ImpostaFormazioneAutomatica(FormazioneAutomatica f);
void ImpostaArchiviazioneGiocatore(ArchiviazioneGiocatore f);
void ImpostaGeneraGiocatore(GeneraGiocatoreClub f);
// Back to the game's own steps (tests).
void RipristinaCollegamenti();

void FormazioneClub(int idSquadra);
void ArchiviaStagioneGiocatore(int idGiocatore, int fineStagione, int anno);
void AggiungiGiocatoreGenerato(int idSquadra, int indiceRuolo);

// True for the pools and All-Star squads, which have no line-up of their own.
bool SquadraFittizia(int idSquadra);

}  // namespace corvana
