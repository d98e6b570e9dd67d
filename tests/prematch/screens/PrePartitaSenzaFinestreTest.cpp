// The pre-match screen's referees are only shown: they draw apart from the
// game, so that a day runs the same with and without windows. The user's
// league day of a Serie A career loaded from the menu, played by clicks from
// the desk (the pre-match screen, its crew drawn and stored, its Continue),
// ends as the same day played without windows from the same desk, with the
// options the player chose on the screen: every table, and the draws to
// come. The match itself is played through on both roads: what the player
// does on the live match's court is his own.
#include "career/Carriere.h"
#include "career/screens/Continua.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Attesa.h"
#include "matchday/AgganciGiornata.h"
#include "matchday/Giornata.h"
#include "platform/base/Casuale.h"
#include "platform/db/Database.h"
#include "prematch/PreferenzeGara.h"
#include "prematch/screens/PrePartita.h"
#include "prematch/screens/StagioneDiCantu.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <QLabel>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <optional>

using namespace corvana;

namespace {

using prepartita::kClub;
using prepartita::kGiorni;
using prepartita::kSeme;

struct FineGiornata {
    QMap<QString, QByteArray> tabelle;
    std::array<double, 4> prossime{};
};

FineGiornata Fine() {
    FineGiornata f;
    f.tabelle = test::ImpronteTabelle(DbSav());
    for (double& x : f.prossime) x = Rnd();
    return f;
}

TEST(PrePartitaSenzaFinestre, TheDayPlayedFromTheScreenEndsAsTheDayWithoutWindows) {
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kClub, kGiorni).isEmpty()) << errore.toStdString();

    // On screen, by clicks; the desk of the match day kept as it stands
    // (the installation's data, the game's draws to come, the day's state).
    QTemporaryDir scrivania;
    std::optional<SegnoCasuale> estrazioni;
    StatoGiornata giornata;
    SceltePrePartita scelte;
    QStringList arbitri;
    Data giorno;
    FineGiornata conFinestre;
    {
        test::Giocatore g(kSeme);
        ASSERT_TRUE(test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kClub, kGiorni));
        g.passo(QStringLiteral("Menu"), [](QWidget* s) { test::Clicca(s->findChild<QWidget*>(QStringLiteral("SSCommand2"))); });
        g.passo(QStringLiteral("Continua"), [](QWidget* s) {
            auto* c = static_cast<Continua*>(s);
            test::Clicca(c->SquadraL[0]);
            test::Clicca(c->SSCommand10);
        });
        g.passo(QStringLiteral("PrePartita"), [&](QWidget* s) {
            auto* p = static_cast<PrePartita*>(s);
            for (QLabel* a : p->Arbitro) arbitri << a->text();
            if (p->Label2->text() != QLatin1String("Tv")) test::Clicca(p->cmdScore);  // the match on TV
            scelte = p->scelte();
            test::Clicca(p->SSCommand10);
        });
        // The match itself played through, its summary shown, as the
        // game plays it without the live match's window: the player's own
        // moves on the court are not the pre-match screen's.
        agganciGiornata().partitaLive = [](Partita& p) {
            p.GiocaTutta();
            MostraRiepilogoGara(p);
        };
        g.avvia();
        ASSERT_TRUE(g.giocaFinoAllaPartita([](const QString& serie) { return serie == QLatin1String("A"); }, 300))
            << g.errore().toStdString();
        giorno = ctx().DataCorrente;
        // The day's button; a check that stops the day before the screen
        // (the shirt numbers) is settled where it opens, then the button again.
        for (int i = 0; i < 5 && !g.schermo(QStringLiteral("PrePartita")) && g.errore().isEmpty(); ++i) {
            if (i > 0) g.gioca([] { return true; }, 20);
            ASSERT_TRUE(test::CopiaDatiInstallazione(g.cartella().percorso(), scrivania.path()));
            estrazioni.emplace();
            giornata = statoGiornata();
            g.scrivania();
        }
        ASSERT_NE(g.schermo(QStringLiteral("PrePartita")), nullptr) << g.errore().toStdString();
        g.gioca([&] { return ctx().DataCorrente > giorno; }, 100);
        ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
        ASSERT_EQ(arbitri.size(), 3);
        EXPECT_FALSE(arbitri[0].isEmpty());
        conFinestre = Fine();
    }

    // Without windows, from the same desk: the game started as the
    // simulator starts it, the career loaded, the draws and the day's state
    // as the desk had them, the player's options stored as the screen's
    // Continue stores them; then the day's advance.
    test::CartellaGioco cartella;
    ASSERT_TRUE(test::CopiaDatiInstallazione(scrivania.path(), cartella.percorso()));
    const int slot = test::AvviaComeIlSimulatore(kSeme);
    ASSERT_EQ(CaricaCarriera(slot), EsitoCaricamento::Caricata);
    estrazioni->ripristina();
    statoGiornata() = giornata;
    ASSERT_EQ(ctx().DataCorrente, giorno);
    ASSERT_TRUE(RicostruisciPannelli().partita.giocaOggi);
    ConfermaPrePartita(scelte, cartella.file(QStringLiteral("pref.vrn")), QStringLiteral("Serie A"));
    EXPECT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    RicostruisciPannelli();
    const FineGiornata senzaFinestre = Fine();
    test::ChiudiStagioneGiocata();

    EXPECT_EQ(test::TabelleDiverse(conFinestre.tabelle, senzaFinestre.tabelle), "");
    EXPECT_EQ(conFinestre.prossime, senzaFinestre.prossime);
}

}  // namespace
