#include "matchday/screens/SchermiGiornata.h"

#include "core/Agganci.h"
#include "core/Contesto.h"
#include "core/Porte.h"
#include "engine/Partita.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Attesa.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "matchday/AgganciGiornata.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "matchday/screens/Preferenze.h"
#include "platform/base/Interruzione.h"

namespace corvana {

namespace {

// Panels and small windows that may stay on the desk while the desk itself shows.
bool soloDesk(QWidget* desk) {
    static const QStringList propri{"Alto", "Bottom", "Lato", "ClassLato", "Id3", "Wait", "WaitLight", "WaitSettimanale", ""};
    for (QWidget* w : desk->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !propri.contains(w->objectName())) return false;
    return true;
}

// The advance buttons: the day itself is the day driver's. The desk comes
// back with a rebuild unless a screen now stands over it or the next day of
// continue-until is already on its way. After a failure the player has read
// (the desk's own read among them) a desk that cannot be read is not told
// again.
void prosegui() {
    MDIMain* f = MDIMain::corrente();
    if (f) f->NascondiPannelli();
    bool riuscito = false;
    try {
        // What it wrote and drew before a failure goes back (the pre-match
        // screen's line-up and referees among it).
        riuscito = EseguiGiorno(
            [] {
                if (ProseguiGiornata() == EsitoProsegui::Fermato) statoFrame().ContinuaFinoAllaFine = false;
            },
            kTitoloScrivania);
    } catch (const Interruzione&) {
        return;  // the game is ending: the day has been rolled back
    }
    f = MDIMain::corrente();
    if (!f || f->giornoInCoda() || !soloDesk(f->desk())) return;
    if (riuscito) f->AggiornaPannelli();
    else f->AggiornaPannelliDopoErrore();
}

}  // namespace

bool EseguiGiorno(const std::function<void()>& giorno, const QString& titolo) {
    return EseguiAzione(
        [&giorno] {
            try {
                giorno();
            } catch (const Interruzione&) {
                throw;  // the game is ending
            } catch (...) {
                // before the player is told (the runner ends continue-until):
                // no progress window of the day left open
                PortaProg().fine(QStringLiteral("Wait"));
                PortaProg().fine(QStringLiteral("WaitLight"));
                throw;
            }
        },
        titolo);
}

void RegistraSchermiGiornata() {
    RegistroSchermi::istanza().registra(QStringLiteral("Preferenze"), QStringLiteral("Opzioni"),
                                        [](QWidget* desk, const ParametriSchermo&) { return new Preferenze(desk); });
    porte().progresso = &progressoGui();

    // the game's own hooks, then the frame's way of advancing a day
    CollegaLogicaGioco();
    AgganciFrame& frame = agganciFrame();
    frame.proseguiGiornata = prosegui;
    if (AggancioPredefinito(frame.attendiRiepilogoGara, &NessunRiepilogoDaAttendere)) frame.attendiRiepilogoGara = AttendiRiepilogoGara;
    AgganciGiornata& g = agganciGiornata();
    if (AggancioPredefinito(g.aggiornaPannelli, &NessunDeskDaRicostruire))
        g.aggiornaPannelli = [] {
            if (MDIMain* f = MDIMain::corrente()) f->AggiornaPannelli();
        };
    if (AggancioPredefinito(g.giornataConfermata, &NessunDeskDaRicostruire))
        g.giornataConfermata = [] {
            if (MDIMain* f = MDIMain::corrente()) f->AggiornaAlto();
        };
    if (AggancioPredefinito(g.partitaLive, &GiocaSenzaFinestra))
        g.partitaLive = [](Partita& p) {
            p.GiocaTutta();
            MostraRiepilogoGara(p);
        };
}

}  // namespace corvana
