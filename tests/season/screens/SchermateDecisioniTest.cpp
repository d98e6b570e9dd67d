// Pictures of the change-of-club and registration screens on the real base,
// for a person to look at: run with CORVANA_SCHERMATE naming a folder
// (under a display, or xvfb-run).
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/Modali.h"

#include "clubupdate/AiutoClub.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/screens/MsgBoxxo.h"
#include "market/RinnovoContratti.h"
#include "platform/base/Casuale.h"
#include "season/FineStagione.h"
#include "season/screens/CambiaSquadra.h"
#include "season/screens/ConvocazioniRoster.h"

#include <QScrollArea>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// Takes pictures of the change-of-club and registration screens on a built career base, at a desk
// of 1280 by 860, and is skipped unless screenshots were requested.
TEST(SchermateDecisioni, CambiaSquadraEConvocazioniRoster) {
    if (!SchermateRichieste()) GTEST_SKIP() << kSchermateNonRichieste;
    FixtureCarriera::Opzioni o;
    o.baseCostruita = true;
    FixtureCarriera fx(o);
    fx.cartella().collegaGrafica();
    DeskDiProva desk;
    desk.desk()->resize(1280, 860);
    CollegaFineStagione();
    RegistraCambiaSquadra();
    RegistraConvocazioniRoster();
    // A fixed seed, so the random draws behind these screens repeat from run to run.
    ImpostaSeme(3);

    // The coach of an A2 club that finished third.
    const int utente =
        fx.valore(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'A2' ORDER BY Id LIMIT 1").arg(fx.tab(TabSquadre))).toInt();
    // The user's club is set both in the context and in the save's UTENTI row for this slot, so
    // both places name the same club.
    ctx().IdSquadraUtente = utente;
    fx.sav().exec(QStringLiteral("UPDATE UTENTI SET SQUADRA = ? WHERE ID = ?"), {utente, fx.slot()});
    fx.inserisci(fx.tab(TabAlbo), {{"Id", 3}, {"Serie", "X_A2"}, {"Anno", "2008"}});
    // Records the season end's progress at the Staff step, so ProseguiFineStagione takes up from
    // there and opens CambiaSquadra.
    fx.impostazione(QStringLiteral("FINESTAGIONE"), QStringLiteral("2008"), QString::number(static_cast<int>(PassoFineStagione::Staff)));
    ProseguiFineStagione();
    auto* c = qobject_cast<CambiaSquadra*>(desk.schermo("CambiaSquadra"));
    ASSERT_NE(c, nullptr);
    SalvaSchermata(c, QStringLiteral("cambiasquadra_1.png"));
    // Clicking the third club image chooses that club before the second picture.
    Clicca(c->CasaImg[2]);
    SalvaSchermata(c, QStringLiteral("cambiasquadra_2_scelta.png"));
    // The counter-offer in the game's message box, then the screen again.
    PortaMessaggiGui box;
    // Messages go to the game's GUI box so the counter-offer shows as a MsgBoxxo that the modal
    // answer captures and dismisses; the autopilot is put back once the click is done.
    porte().messaggi = &box;
    auto risposta = RispostaModale::quando<MsgBoxxo>([](MsgBoxxo* b) {
        SalvaSchermata(b, QStringLiteral("cambiasquadra_3_controfferta.png"));
        Clicca(b->Command1);
    });
    {
        // The scope limits the fixed draw of 0.9 to this one click.
        Estrazioni e({0.9});
        Clicca(c->SSCommand10);
    }
    SalvaSchermata(c, QStringLiteral("cambiasquadra_4_dopo_controfferta.png"));
    porte().messaggi = &autopilota();
    c->close();
    // Pending events are processed so the closed screen is gone before the next step.
    Elabora();

    // Twenty-two players under contract: four free agents signed.
    fx.sav().exec(
        QStringLiteral(
            "UPDATE %1 SET Squadra = ? WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = 999 AND Ritiro = 0 ORDER BY Forza DESC LIMIT "
            "(22 - (SELECT COUNT(*) FROM %1 WHERE Squadra = ?)))")
            .arg(fx.tab(TabGiocatori)),
        {utente, utente});
    // Every player of the user's club gets a Durata of 2 before the registration step.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Durata = 2 WHERE Squadra = ?").arg(fx.tab(TabGiocatori)), {utente});
    // Moves the recorded progress to ContoRovescia, so the next ProseguiFineStagione opens
    // ConvocazioniRoster.
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Formula = ? WHERE Chiave = 'FINESTAGIONE'").arg(fx.tab(TabImpostazioni)),
                  {QString::number(static_cast<int>(PassoFineStagione::ContoRovescia))});
    ProseguiFineStagione();
    auto* r = qobject_cast<ConvocazioniRoster*>(desk.schermo("ConvocazioniRoster"));
    ASSERT_NE(r, nullptr);
    Clicca(r->chkPlayer[3]);
    SalvaSchermata(r, QStringLiteral("convocazioniroster_1.png"));
    r->close();
    Elabora();

    // Twenty-six: the list is longer than the two columns of twelve.
    fx.sav().exec(
        QStringLiteral(
            "UPDATE %1 SET Squadra = ?, Durata = 2 WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = 999 AND Ritiro = 0 ORDER BY Forza "
            "DESC LIMIT 4)")
            .arg(fx.tab(TabGiocatori)),
        {utente});
    // The recorded progress is left unchanged, so this call opens the registration screen again,
    // now with the four extra players.
    ProseguiFineStagione();
    r = qobject_cast<ConvocazioniRoster*>(desk.schermo("ConvocazioniRoster"));
    ASSERT_NE(r, nullptr);
    // Scrolls the list to its last checkbox, and events are processed so the picture shows it.
    r->Elenco->ensureWidgetVisible(r->chkPlayer.back());
    Elabora();
    SalvaSchermata(r, QStringLiteral("convocazioniroster_2_ventisei.png"));
    r->close();
    Elabora();
    RicollegaLogica();
}

}  // namespace
}  // namespace corvana::test
