/*
 * Keeps two replaceable steps: a club's automatic line-up and the adding of one generated player
 * to a club. Each is held in a function-local static, so it exists on first use. The Imposta…
 * setters replace a step, and RipristinaCollegamenti empties both. While a step is empty, calls
 * fall back to the game's own ImpostaFormazione, ImpostaFormazioni or CreaGiocatore.
 */
#include "clubupdate/Collegamenti.h"

#include "clubupdate/GiocatoriGenerati.h"
#include "core/SquadreRiservate.h"
#include "squad/Formazione.h"

namespace corvana {

namespace {

// Hooks, set by the wiring: not state, no reset.
FormazioneAutomatica& formazione() {
    static FormazioneAutomatica f;
    return f;
}
GeneraGiocatoreClub& generatore() {
    static GeneraGiocatoreClub f;
    return f;
}

}  // namespace

void ImpostaFormazioneAutomatica(FormazioneAutomatica f) { formazione() = std::move(f); }
void ImpostaGeneraGiocatore(GeneraGiocatoreClub f) { generatore() = std::move(f); }

void RipristinaCollegamenti() {
    formazione() = nullptr;
    generatore() = nullptr;
}

void FormazioneClub(int idSquadra) {
    if (SquadraFittizia(idSquadra)) return;
    if (formazione()) formazione()(idSquadra);
    else ImpostaFormazione(idSquadra);
}

// With a hook set, each club goes through FormazioneClub one at a time, which skips the fictitious
// ones. Without one, those clubs are filtered out here and the rest go to ImpostaFormazioni in a
// single call, keeping their order.
void FormazioniClub(const std::vector<int>& squadre) {
    if (formazione()) {
        for (int id : squadre) FormazioneClub(id);
        return;
    }
    std::vector<int> vere;
    for (int id : squadre)
        if (!SquadraFittizia(id)) vere.push_back(id);
    ImpostaFormazioni(vere);
}

void AggiungiGiocatoreGenerato(int idSquadra, int indiceRuolo) {
    // The fallback takes the role first and the club second, the reverse of the hook's order.
    if (generatore()) generatore()(idSquadra, indiceRuolo);
    else CreaGiocatore(indiceRuolo, idSquadra);
}

}  // namespace corvana
