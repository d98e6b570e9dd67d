// Pictures of the league screens for a person to look at, on a career the
// player began from the main menu and played by clicks for a few weeks: the
// radio page before and during the user's match, the round fixtures, the
// season schedule, the strength table and a press article in the inbox, each
// reached by clicks. Set CORVANA_SCHERMATE to a folder and run under a
// display; skipped otherwise.
#include "core/Contesto.h"
#include "engine/screens/Gara.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/News.h"
#include "league/screens/Calendario.h"
#include "league/screens/Forza.h"
#include "league/screens/Programma.h"
#include "league/screens/Schedule.h"
#include "league/screens/SelettoreSerie.h"
#include "platform/ui/Immagine.h"
#include "prematch/screens/PrePartita.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/Modali.h"
#include "support/PercorsoLega.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

void salva(QWidget* w, const QString& nome) {
    test::Elabora();
    test::SalvaSchermata(w, nome);
}

void Schermate();

TEST(SchermateLega, Schermate) {
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    test::Applicazione();
    Schermate();
}

void Schermate() {
    test::Giocatore g(11);
    g.iniziaCarriera();
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    // A few weeks of games, past the Supercup's press review, to a league
    // day of the user's club.
    g.gioca(
        [] {
            const QString serie = statoFrame().partita.serie;
            return ctx().DataCorrente >= Data(2007, 10, 20) && statoFrame().partita.giocaOggi && serie.startsWith(QLatin1String("C1")) &&
                   serie.size() == 3;
        },
        3000);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();

    // The pre-match screen and its programme.
    auto* pre = qobject_cast<PrePartita*>(g.giocaFinoA(QStringLiteral("PrePartita"), 200));
    ASSERT_NE(pre, nullptr) << g.errore().toStdString();
    g.visita([&](MDIMain&) {
        test::Clicca(pre->Image11);
        auto* prog = qobject_cast<Programma*>(QApplication::activeModalWidget());
        ASSERT_NE(prog, nullptr);
        salva(prog, "1_programma_prepartita.png");
        test::Clicca(prog->SSCommand1);
    });
    // The live match interval by interval: at half-time its radio button
    // shows the other games.
    if (pre->Label2->text() == QLatin1String("Tv")) test::Clicca(pre->cmdScore);
    if (pre->cmdRadio->isEnabled() && pre->cmdRadio->tag() == QLatin1String("Falso")) test::Clicca(pre->cmdRadio);
    bool radio = false;
    g.ammettiPassoPasso();
    g.osservaModali([&](QWidget* m) {
        auto* gara = qobject_cast<Gara*>(m);
        if (radio || !gara || gara->occupato() || !gara->cmdRadio->isVisible() || gara->partita().PeriodoRadio != 4) return false;
        radio = true;
        test::Clicca(gara->cmdRadio);
        if (auto* r = qobject_cast<Programma*>(QApplication::activeModalWidget())) {
            salva(r, "2_programma_live.png");
            test::Clicca(r->SSCommand1);
        }
        return true;
    });
    test::Clicca(pre->SSCommand10);
    g.gioca([] { return true; }, 20);
    g.osservaModali(nullptr);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();

    g.visita([](MDIMain& frame) {
        // the round fixtures, one round back
        auto* c = test::ApriDalMenuLega<Calendario>(frame, 0, 0, "Calendario");
        ASSERT_NE(c, nullptr);
        test::Clicca(c->Label14);
        salva(c, "3_calendario.png");
        test::Clicca(c->SSCommand10);
        auto* s = test::ApriDalMenuLega<Schedule>(frame, 0, 1, "Schedule");
        ASSERT_NE(s, nullptr);
        salva(s, "4_schedule.png");
        test::Clicca(s->SSCommand10);
        // the strength table of C1, group A in its picker
        auto* f = test::ApriDalMenuLega<Forza>(frame, 3, 3, "Forza");
        ASSERT_NE(f, nullptr);
        auto girone = test::RispostaModale::quando<Gironi>([](Gironi* p) { test::Clicca(p->Giron(0)); });
        test::Clicca(f->Selettore->Pulsanti[4]);
        salva(f, "5_forza.png");
        test::Clicca(f->SSCommand10);

        // the inbox, scrolled down to the season's press review, opened
        test::Clicca(frame.lato()->Image1[4]);
        auto* n = qobject_cast<News*>(test::SchermoLega(frame, QStringLiteral("News")));
        ASSERT_NE(n, nullptr);
        bool trovato = false;
        for (int passo = 0; passo < 200 && !trovato; ++passo) {
            for (size_t i = 0; i < 10 && !trovato; ++i)
                if (n->Oggetto[i]->text() == QStringLiteral("Scopriamo insieme i protagonisti della stagione")) {
                    test::Clicca(n->Icona[i]);
                    trovato = true;
                }
            if (!trovato) {
                if (!n->ScorriGiu->isVisible()) break;
                test::Clicca(n->ScorriGiu);
            }
        }
        EXPECT_TRUE(trovato);
        salva(n, "6_news_rassegna.png");
        test::Clicca(n->Image1);
    });
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
}

}  // namespace
