/*
 * Wires the game's hook tables and reports which hooks remain unset. CollegaLogicaGioco points the
 * frame's advance and season-end hooks at the day driver, puts the no-window defaults in place
 * where a hook still holds its default, and then runs each area's own wiring. AgganciNonCollegati
 * reads back every table by name. The static_asserts tie the size of each table to that list, so a
 * new hook cannot be left unchecked.
 */
#include "matchday/CollegaGioco.h"
#include "aftermath/Vincitore.h"
#include "clubupdate/RassegnaStampa.h"
#include "core/Agganci.h"
#include "core/Svincoli.h"
#include "cups/CollegaCoppe.h"
#include "cups/PremiStagione.h"
#include "eurocups/CollegaCoppeEuropee.h"
#include "frame/Ricostruzione.h"
#include "market/RinnovoContratti.h"
#include "matchday/AgganciGiornata.h"
#include "matchday/Giornata.h"
#include "nationals/CollegaNazionali.h"
#include "playoffs/AvanzamentoPlayoff.h"
#include "season/FineStagione.h"

namespace corvana {

void CollegaLogicaGioco() {
    AgganciFrame& f = agganciFrame();
    // These three frame hooks are overwritten on every call, unlike the ones below that are
    // guarded by AggancioPredefinito.
    f.proseguiGiornata = [] { ProseguiGiornata(); };
    f.fineStagioneInCorso = FineStagioneDaCompletare;
    f.riprendiFineStagioneFermata = RiprendiFineStagioneFermata;
    if (AggancioPredefinito(f.attendiRiepilogoGara, &NessunRiepilogoDaAttendere)) f.attendiRiepilogoGara = NessunRiepilogoDaAttendere;
    // The steps the screens replace keep a screen's own when it is already wired.
    AgganciGiornata& g = agganciGiornata();
    if (AggancioPredefinito(g.partitaLive, &GiocaSenzaFinestra)) g.partitaLive = GiocaSenzaFinestra;
    if (AggancioPredefinito(g.aggiornaPannelli, &NessunDeskDaRicostruire)) g.aggiornaPannelli = NessunDeskDaRicostruire;
    if (AggancioPredefinito(g.giornataConfermata, &NessunDeskDaRicostruire)) g.giornataConfermata = NessunDeskDaRicostruire;
    // Filled only when empty, so an observer set before the wiring runs, such as the simulator's,
    // is kept.
    if (!g.partitaFinita) g.partitaFinita = NessunaPartitaDaOsservare;
    // Registers the autopilot's handlers for the PrePartita and Risultati screens. PrePartita's
    // handler pays the fine when asked and plays the day.
    CollegaAutopilotaGiornata();
    CollegaPlayoff();
    CollegaRassegnaStampa();
    CollegaCoppe();
    CollegaCoppeEuropee();
    CollegaFineStagione();
    CollegaNazionali();
}

namespace {
// Every hook is a std::function of the same size: a hook added to a table
// without joining the list below fails the build here.
constexpr size_t kAggancio = sizeof(std::function<void()>);
// AgganciGiornata has 18 hooks, from partitaLive to fineStagionePrimaDelGiorno, matching the 18
// day checks below. A 19th field raises the size to 19 × kAggancio and stops the build.
static_assert(sizeof(AgganciGiornata) == 18 * kAggancio, "a new hook of the day joins AgganciNonCollegati()");
// Five frame hooks, matching the five agganciFrame checks below.
static_assert(sizeof(AgganciFrame) == 5 * kAggancio, "a new hook of the frame joins AgganciNonCollegati()");
}  // namespace

QStringList AgganciNonCollegati() {
    QStringList mancanti;
    // Appends the name only when the hook is unset, so the result lists the missing hooks in the
    // order they are checked.
    const auto verifica = [&](const char* nome, bool impostato) {
        if (!impostato) mancanti << QLatin1String(nome);
    };
    const AgganciGiornata& g = agganciGiornata();
    verifica("agganciGiornata.partitaLive", static_cast<bool>(g.partitaLive));
    verifica("agganciGiornata.partitaFinita", static_cast<bool>(g.partitaFinita));
    verifica("agganciGiornata.sorteggiEuropei", static_cast<bool>(g.sorteggiEuropei));
    verifica("agganciGiornata.convocaAllStar", static_cast<bool>(g.convocaAllStar));
    verifica("agganciGiornata.turniCoppeMeta", static_cast<bool>(g.turniCoppeMeta));
    verifica("agganciGiornata.playoutPrimoTurno", static_cast<bool>(g.playoutPrimoTurno));
    verifica("agganciGiornata.quartiPlayoff", static_cast<bool>(g.quartiPlayoff));
    verifica("agganciGiornata.avanzaPlayoffA", static_cast<bool>(g.avanzaPlayoffA));
    verifica("agganciGiornata.rassegnaStampa", static_cast<bool>(g.rassegnaStampa));
    verifica("agganciGiornata.playoff", static_cast<bool>(g.playoff));
    verifica("agganciGiornata.nazionali", static_cast<bool>(g.nazionali));
    verifica("agganciGiornata.coppeEuropee", static_cast<bool>(g.coppeEuropee));
    verifica("agganciGiornata.avanzaFinalFour", static_cast<bool>(g.avanzaFinalFour));
    verifica("agganciGiornata.avanzaFinalEight", static_cast<bool>(g.avanzaFinalEight));
    verifica("agganciGiornata.aggiornaPannelli", static_cast<bool>(g.aggiornaPannelli));
    verifica("agganciGiornata.giornataConfermata", static_cast<bool>(g.giornataConfermata));
    verifica("agganciGiornata.fineStagione", static_cast<bool>(g.fineStagione));
    verifica("agganciGiornata.fineStagionePrimaDelGiorno", static_cast<bool>(g.fineStagionePrimaDelGiorno));
    const AgganciFrame& f = agganciFrame();
    verifica("agganciFrame.creaSemifinaliA2", static_cast<bool>(f.creaSemifinaliA2));
    verifica("agganciFrame.proseguiGiornata", static_cast<bool>(f.proseguiGiornata));
    verifica("agganciFrame.attendiRiepilogoGara", static_cast<bool>(f.attendiRiepilogoGara));
    verifica("agganciFrame.fineStagioneInCorso", static_cast<bool>(f.fineStagioneInCorso));
    verifica("agganciFrame.riprendiFineStagioneFermata", static_cast<bool>(f.riprendiFineStagioneFermata));
    // These four are checked through their own query functions rather than through a table, so
    // neither static_assert covers them.
    verifica("rassegnaStampa (albo)", RassegnaStampaImpostata());
    verifica("archiviaGiocatore", ArchiviaGiocatoreImpostato());
    verifica("avvioTorneoNazionale", AvvioTorneoNazionaleImpostato());
    verifica("dopoRinnovo", DopoRinnovoImpostato());
    return mancanti;
}

}  // namespace corvana
