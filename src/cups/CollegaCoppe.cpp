/*
 * Fills the day driver's hooks with the half-season rounds, both final stages' advancers and the
 * All-Star call-up, whose boolean result the lambda drops.
 */
#include "cups/CollegaCoppe.h"

#include "cups/AllStar.h"
#include "cups/CoppaItalia.h"
#include "matchday/AgganciGiornata.h"

namespace corvana {

void CollegaCoppe() {
    AgganciGiornata& g = agganciGiornata();
    g.turniCoppeMeta = TurniCoppeMeta;
    g.avanzaFinalEight = AvanzaFinalEight;
    g.avanzaFinalFour = AvanzaFinalFour;
    g.convocaAllStar = [] { ConvocaAllStar(); };
}

}  // namespace corvana
