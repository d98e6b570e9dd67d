// A career saved between its last game and the season's summary (as a crash,
// a kill or the simulator leave it), loaded as the player loads it: from the
// menu's load screen, its row picked by a click on the club's name, by
// clicks alone, the autopilot off and the real message box. The season's end
// it takes up must look and act as one played to its last day: the load
// screen gone before the winner card shows, and behind the summary, the
// renewals and the awards nothing of the desk that could act (no news, no
// day's advance); then the summer and the new season's desk, its bars back.
#include "app/screens/SemeDellaStagione.h"
#include "career/screens/Continua.h"
#include "core/Contesto.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "season/FineStagione.h"
#include "stats/screens/AlboVincitore.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/StagioneGiocata.h"
#include "support/Supporto.h"

#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

using schermi::kSeme;

bool CaricamentoAperto(MDIMain* f) {
    for (QWidget* w : f->desk()->findChildren<QWidget*>(QStringLiteral("Continua"), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return true;
    return false;
}

void RiprendiLaFineStagione() {
    test::Giocatore g(kSeme);
    ASSERT_TRUE(test::CopiaStagioneGiocata(kSeme, g.cartella().percorso()));
    g.frame()->resize(1280, 1024);
    // A national team's offer in the summer declined: the friendlies planner follows the awards.
    test::StradeDelNo no;
    no.rifiutaTorneo = true;
    g.prendi(no);

    g.passo(QStringLiteral("Menu"), [](QWidget* s) { test::Clicca(s->findChild<QWidget*>(QStringLiteral("SSCommand2"))); });
    QString scelta;
    g.passo(QStringLiteral("Continua"), [&](QWidget* s) {
        auto* c = static_cast<Continua*>(s);
        test::CliccaSopra(c, c->SquadraL[0]);  // the club's name, not its logo
        scelta = c->Id[6]->text();
        if (test::SchermateRichieste()) test::SalvaSchermata(g.frame(), QStringLiteral("carica_partita_riga_scelta_dal_nome.png"));
        test::Clicca(c->SSCommand10);
    });
    // The winner cards of the season, and whether the load screen was still behind one.
    int carte = 0, carteSulCaricamento = 0;
    QPointer<QWidget> ultima;
    g.osservaModali([&](QWidget* m) {
        if (qobject_cast<AlboVincitore*>(m) && m != ultima) {
            ultima = m;
            ++carte;
            if (CaricamentoAperto(g.frame())) ++carteSulCaricamento;
            if (test::SchermateRichieste() && carte == 1)
                test::SalvaSchermoIntero(g.frame(), QStringLiteral("ripresa_carta_del_vincitore.png"));
        }
        return false;  // answered by the player as any card
    });
    g.osservaSchermi([&](QWidget* s) {
        if (!test::SchermateRichieste()) return;
        for (const char* nome : {"Riepilogo", "RinnContratti", "PremiAnnuali"})
            if (s->objectName() == QLatin1String(nome) && g.passiEseguiti(s->objectName()) == 1)  // its first
                test::SalvaSchermoIntero(g.frame(), QStringLiteral("ripresa_%1.png").arg(s->objectName()));
    });

    g.avvia();
    g.gioca([] { return LeggiStatoFineStagione().esiste && !FineStagioneDaCompletare() && !ctx().StagioneFinita; }, 3000);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString() << "\nultimi messaggi:\n"
                                      << g.messaggi().mid(std::max<qsizetype>(0, g.messaggi().size() - 5)).join('\n').toStdString();

    EXPECT_FALSE(scelta.isEmpty() || scelta == QLatin1String("0")) << "the row picked by its name";
    EXPECT_GE(carte, 1);
    EXPECT_EQ(carteSulCaricamento, 0) << "a winner card over the load screen";
    // Every screen of the season's end looked at behind: the summary, the
    // renewals, the awards (and a change of club, a registration, where
    // they came).
    for (const char* s : {"Riepilogo", "PremiAnnuali", "Amichevoli"}) EXPECT_TRUE(g.schermiVisti().contains(QLatin1String(s))) << s;
    int attese = 0;
    for (const char* s : {"Riepilogo", "CambiaSquadra", "RinnContratti", "ConvocazioniRoster", "PremiAnnuali"})
        attese += g.passiEseguiti(QLatin1String(s));
    EXPECT_GE(attese, 2);
    EXPECT_EQ(g.fineStagioneControllate(), attese);
    EXPECT_EQ(g.plannerControllati(), g.passiEseguiti(QStringLiteral("Amichevoli")));
    // The new season on the desk: its day buttons back.
    EXPECT_EQ(LeggiStatoFineStagione().anno, 2008);
    MDIMain* f = g.frame();
    ASSERT_NE(f->bottom(), nullptr);
    EXPECT_TRUE(f->bottom()->isVisible());
    EXPECT_TRUE(f->lato() && f->lato()->isVisible());
    EXPECT_TRUE(test::NessunaImmagineMancante());
}

TEST(RipresaFineStagione, ASeasonEndLoadedFromTheLoadScreenLooksAndActsAsAPlayedOne) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore).isEmpty()) << errore.toStdString();
    test::Applicazione();
    RiprendiLaFineStagione();
}

}  // namespace
