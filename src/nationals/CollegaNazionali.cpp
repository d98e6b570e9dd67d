/*
 * Registers the national tournaments' handlers: the day driver's national step and the tournament
 * start. It also registers the autopilot actions for the call-up screen, and for each tournament's
 * draw screen and calendar screen by name, taking those names from Tornei().
 */
#include "nationals/CollegaNazionali.h"

#include "core/Autopilota.h"
#include "cups/PremiStagione.h"
#include "matchday/AgganciGiornata.h"
#include "nationals/AvvioTorneo.h"
#include "nationals/Convocazioni.h"
#include "nationals/FasiNazionali.h"
#include "nationals/FineTorneo.h"
#include "nationals/TorneoNazionale.h"
#include "nationals/VisteNazionali.h"

namespace corvana {

void CollegaNazionali() {
    agganciGiornata().nazionali = AvanzaGiornataNazionale;
    ImpostaAvvioTorneoNazionale(AvviaTorneoNazionali);
    Autopilota& a = autopilota();
    a.registraSchermo(QStringLiteral("Convocazioni"), [](const ParametriSchermo&) { ConvocaAutomaticamenteUtente(); });
    for (const Torneo& t : Tornei()) {
        a.registraSchermo(QLatin1String(t.sorteggio), [](const ParametriSchermo&) { ConcludiSorteggio(); });
        a.registraSchermo(QLatin1String(t.calendario), [](const ParametriSchermo&) { ChiudiCalendarioNazionale(); });
    }
}

}  // namespace corvana
