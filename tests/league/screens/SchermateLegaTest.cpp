// Pictures of the league screens for a person to look at, on a real career
// after a few weeks of games: the radio page before and during the user's
// match, the round fixtures, the season schedule, the strength table and a
// press article in the inbox. Set CORVANA_SCHERMATE to a folder and run under
// a display; skipped otherwise.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "engine/screens/Gara.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/News.h"
#include "frame/screens/SchermiFrame.h"
#include "league/screens/Calendario.h"
#include "league/screens/Forza.h"
#include "league/screens/Programma.h"
#include "league/screens/Schedule.h"
#include "league/screens/SchermiLega.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "prematch/screens/PrePartita.h"
#include "platform/ui/Immagine.h"
#include "prematch/screens/SchermiPartita.h"
#include "support/AppSchermi.h"
#include "support/CarrieraDiProva.h"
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
}  // namespace

TEST(SchermateLega, Schermate) {
    if (!test::SchermateRichieste()) GTEST_SKIP();
    test::CartellaGioco cartella{true};
    test::DeskDiProva desk;
    cartella.copiaGrafica();
    test::AvviaCarrieraDiProva();
    RegistraSchermiFrame();
    RegistraSchermiPartita();
    RegistraSchermiLega();
    // A few weeks of games through the autopilot, past the Supercup's press review.
    porte().schermi = &autopilota();
    ASSERT_TRUE(test::GiocaFinoA(Data(2007, 10, 20)));
    while (!RicostruisciPannelli().partita.giocaOggi) ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    PreparaPartitaUtente();
    porte().schermi = &RegistroSchermi::istanza();

    // The live match: stepped to half-time, where its radio button shows the other games.
    agganciGiornata().partitaLive = [&](Partita& p) {
        Gara g(p, desk.desk());
        g.show();
        for (int i = 0; i < 3000 && !g.terminata(); ++i) {
            g.Continua();
            if (g.cmdRadio->isVisible() && p.PeriodoRadio == 4) {
                test::Clicca(g.cmdRadio);
                if (auto* r = qobject_cast<Programma*>(QApplication::activeModalWidget())) {
                    salva(r, "2_programma_live.png");
                    r->close();
                }
                break;
            }
        }
        p.GiocaTutta();
    };
    // The pre-match screen, its programme, then Continue plays the day.
    ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::PrePartita);
    auto* pre = qobject_cast<PrePartita*>(desk.schermo("PrePartita"));
    ASSERT_NE(pre, nullptr);
    test::Clicca(pre->Image11);
    auto* prog = qobject_cast<Programma*>(QApplication::activeModalWidget());
    ASSERT_NE(prog, nullptr);
    salva(prog, "1_programma_prepartita.png");
    test::Clicca(prog->SSCommand1);
    porte().schermi = &autopilota();
    test::NelCicloDegliEventi([&] { pre->Continua(); });
    agganciGiornata().partitaLive = nullptr;
    porte().schermi = &RegistroSchermi::istanza();
    RicostruisciPannelli();

    auto* c = new Calendario(desk.desk());
    c->show();
    c->CaricaGiornataSerie(c->vista().Serie, c->vista().Giornata - 1);
    salva(c, "3_calendario.png");
    c->close();
    auto* s = new Schedule(desk.desk());
    s->show();
    salva(s, "4_schedule.png");
    s->close();
    auto* f = new Forza(desk.desk());
    f->show();
    f->Carica(QStringLiteral("C1A"));
    salva(f, "5_forza.png");
    f->close();

    auto* n = new News(desk.desk());
    n->show();
    bool trovato = false;
    for (int passo = 0; passo < 200 && !trovato; ++passo) {
        for (int i = 0; i < 10 && !trovato; ++i)
            if (n->Oggetto[static_cast<size_t>(i)]->text() == QStringLiteral("Scopriamo insieme i protagonisti della stagione")) {
                n->apriVoce(i);
                trovato = true;
            }
        if (!trovato) n->scorri(1);
    }
    EXPECT_TRUE(trovato);
    salva(n, "6_news_rassegna.png");
    n->close();
    test::ChiudiCarrieraDiProva();
}
