#include "matchday/CollegaGioco.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"

namespace corvana {

void CollegaLogicaGioco() {
    agganciFrame().proseguiGiornata = [](bool automatico) { ProseguiGiornata(automatico); };
    CollegaAutopilotaGiornata();
}

}  // namespace corvana
