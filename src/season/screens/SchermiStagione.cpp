/*
 * Registers each season-end screen in turn (the summary, the ranking, the team change and the
 * roster call-ups), each through its own registration function.
 */
#include "season/screens/SchermiStagione.h"

#include "season/screens/CambiaSquadra.h"
#include "season/screens/ConvocazioniRoster.h"
#include "season/screens/Ranking.h"
#include "season/screens/Riepilogo.h"

namespace corvana {

void RegistraSchermiStagione() {
    RegistraRiepilogo();
    RegistraRanking();
    RegistraCambiaSquadra();
    RegistraConvocazioniRoster();
}

}  // namespace corvana
