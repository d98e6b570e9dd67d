// Pictures of the history screens for a person to look at, on the player's
// career after a month of games with hand-set past seasons: set
// CORVANA_SCHERMATE to a folder and run under a display. Skipped otherwise.
// The career is begun from the main menu and played by clicks; the screens
// are opened from the desk's history submenu and the roster.
#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "squad/screens/Rosa.h"
#include "stats/screens/Albo.h"
#include "stats/screens/AlboTop.h"
#include "stats/screens/Carriera.h"
#include "stats/screens/Palmares.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/PercorsoStoria.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

void SchermateStoria();

TEST(SchermateStoria, Schermate) {
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    test::Applicazione();
    SchermateStoria();
}

void SchermateStoria() {
    test::Giocatore g(5);
    g.iniziaCarriera();
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    const int utente = ctx().IdSquadraUtente;
    // A month of games, played as the player plays them.
    g.giocaGiorni(30, 3000);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    EXPECT_GT(g.partiteGiocate(), 0);

    // Four coached seasons before this one, with their cups and a national summer.
    Database& db = DbSav();
    const auto albo = [&](const char* serie, int anno, int id, int player) {
        db.exec(QStringLiteral("INSERT INTO %1 (Serie, Anno, Id, Player) VALUES (?, ?, ?, ?)").arg(TabAlbo()),
                {serie, QString::number(anno), id, player});
    };
    const auto storico = [&](int id, int anno, const char* comp, const char* piaz) {
        db.exec(QStringLiteral("INSERT INTO %1 (Id, Anno, Comp, piaz) VALUES (?, ?, ?, ?)").arg(TabSquadreStorico()),
                {id, anno, comp, piaz});
    };
    const char* leghe[] = {"X_C1A", "X_B2A", "X_B1A", "X_A2"};
    const int posti[] = {3, 1, 2, 1};
    const int playoff[] = {2, 0, 1, 99};
    for (int k = 0; k < 4; ++k) {
        albo(leghe[k], 2004 + k, posti[k], utente);
        albo("X_PO", 2004 + k, playoff[k], 0);
        albo("X_CO", 2004 + k, k == 3 ? 202 : 999, 0);
    }
    storico(utente, 2007, "UL", "ULP2");
    albo("CB", 2005, utente, 1);
    db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('HI_SP', '4850'), ('HI_IN', '96500')").arg(TabImpostazioni()));

    g.visita([&](MDIMain& f) {
        auto* p = test::ApriDallaStoria<Palmares>(f, 0, "Palmares");
        test::FotografaSchermo(p, "1_palmares.png");
        test::EsciDallaStoria(f, p, "Palmares");
        auto* a = test::ApriDallaStoria<Albo>(f, 1, "Albo");
        test::FotografaSchermo(a, "2_albo.png");
        test::EsciDallaStoria(f, a, "Albo");
        auto* t = test::ApriDallaStoria<AlboTop>(f, 2, "AlboTop");
        test::FotografaSchermo(t, "3_albo_top.png");
        test::EsciDallaStoria(f, t, "AlboTop");

        // The career of the roster's first player, from his detail button.
        test::Clicca(f.lato()->Image2);
        auto* r = test::SchermoStoria<Rosa>(f, "Rosa");
        ASSERT_NE(r, nullptr);
        ASSERT_FALSE(r->righe().empty());
        const int id = r->righe()[0].id;
        db.exec(
            QStringLiteral(
                "INSERT INTO %1 (Id, PG, MINU, PT, VAL, T2, S2, T3, S3, TLT, TLS, A, RI, PR, PP, F, FS, ST, VOTO, MVP, Anno, Serie, Team, Progr) "
                "VALUES (?, 30, 900, 420, 400, 300, 150, 90, 30, 100, 75, 60, 180, 40, 50, 80, 70, 10, 180, 3, 2007, 'A2_@', ?, 1)")
                .arg(TabGiocatoriStorico()),
            {id, utente});
        test::Clicca(r->Righe[0].DettGio);
        auto* c = test::SchermoStoria<Carriera>(f, "Carriera");
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->id(), id);
        test::FotografaSchermo(c, "4_carriera.png");
        test::Clicca(c->SSCommand10);
        r = test::SchermoStoria<Rosa>(f, "Rosa");
        ASSERT_NE(r, nullptr);
        test::Clicca(r->SSCommand10);
        EXPECT_TRUE(f.lato()->isVisible());
    });
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
}

}  // namespace
