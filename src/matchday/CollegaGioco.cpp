#include "matchday/CollegaGioco.h"
#include "clubupdate/RassegnaStampa.h"
#include "cups/CollegaCoppe.h"
#include "eurocups/CollegaCoppeEuropee.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"
#include "nationals/CollegaNazionali.h"
#include "playoffs/AvanzamentoPlayoff.h"
#include "season/FineStagione.h"

namespace corvana {

void CollegaLogicaGioco() {
    agganciFrame().proseguiGiornata = [](bool automatico) { ProseguiGiornata(automatico); };
    CollegaAutopilotaGiornata();
    CollegaPlayoff();
    CollegaRassegnaStampa();
    CollegaCoppe();
    CollegaCoppeEuropee();
    CollegaFineStagione();
    CollegaNazionali();
}

}  // namespace corvana
