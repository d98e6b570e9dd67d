#include "season/ArchivioStagione.h"

namespace corvana {

// Placeholders until the archive is written.
void StoricizzaGiocatore(int, int, int) {}
void StoricizzaSquadra(int, int, const Data&, const Data&) {}
void StoricizzaStagione(int) {}

}  // namespace corvana
