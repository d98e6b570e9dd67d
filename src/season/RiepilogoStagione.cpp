#include "season/RiepilogoStagione.h"

namespace corvana {

// Placeholders until the summary's steps are written.
void PassoPremiEOrdineFinale(int) {}
void PassoPromozioni(int) {}
QString PassoOnori(int) { return {}; }
void PassoPostiEuropei(int) {}
void PassoPremiSponsor(int) {}

}  // namespace corvana
