#include "matchday/CollegaGioco.h"
#include "clubupdate/Collegamenti.h"
#include "clubupdate/GiocatoriGenerati.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"
#include "squad/Formazione.h"

namespace corvana {

void CollegaLogicaGioco() {
    ImpostaFormazioneAutomatica([](int idSquadra) { ImpostaFormazione(idSquadra); });
    ImpostaGeneraGiocatore([](int idSquadra, int indiceRuolo) { CreaGiocatore(indiceRuolo, idSquadra); });
    agganciFrame().proseguiGiornata = [](bool automatico) { ProseguiGiornata(automatico); };
    CollegaAutopilotaGiornata();
}

}  // namespace corvana
