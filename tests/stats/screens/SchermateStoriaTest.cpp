// Pictures of the history screens for a person to look at, on a real career
// after a month of games with hand-set past seasons: set CORVANA_SCHERMATE to
// a folder and run under a display. Skipped otherwise.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/db/Database.h"
#include "stats/screens/Albo.h"
#include "stats/screens/AlboTop.h"
#include "stats/screens/Carriera.h"
#include "stats/screens/Palmares.h"
#include "stats/screens/SchermiStatistiche.h"
#include "support/AppSchermi.h"
#include "support/CarrieraDiProva.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {
void salva(QWidget* w, const QString& nome) {
    w->show();
    test::Elabora();
    test::SalvaSchermata(w, nome);
    w->close();
}
}  // namespace

TEST(SchermateStoria, Schermate) {
    if (!test::SchermateRichieste()) GTEST_SKIP();
    test::CartellaGioco cartella{true};
    test::DeskDiProva desk;
    cartella.copiaGrafica();
    const int utente = test::AvviaCarrieraDiProva();
    RegistraSchermiStatistiche();
    porte().schermi = &autopilota();
    for (int i = 0; i < 30; ++i) {
        if (RicostruisciPannelli().partita.giocaOggi) PreparaPartitaUtente();
        ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    }
    porte().schermi = &RegistroSchermi::istanza();

    // Four coached seasons before this one, with their cups and a national summer.
    Database& db = DbSav();
    const auto albo = [&](const char* serie, int anno, int id, int player) {
        db.exec(QStringLiteral("INSERT INTO %1 (Serie, Anno, Id, Player) VALUES (?, ?, ?, ?)").arg(Tab("Albo_")),
                {serie, QString::number(anno), id, player});
    };
    const auto storico = [&](int id, int anno, const char* comp, const char* piaz) {
        db.exec(QStringLiteral("INSERT INTO %1 (Id, Anno, Comp, piaz) VALUES (?, ?, ?, ?)").arg(Tab("Squadre_Storico_")), {id, anno, comp, piaz});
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
    db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('HI_SP', '4850'), ('HI_IN', '96500')").arg(Tab("Tab_")));

    auto* p = new Palmares(desk.desk());
    salva(p, "1_palmares.png");
    auto* a = new Albo(desk.desk());
    salva(a, "2_albo.png");
    auto* t = new AlboTop(desk.desk());
    salva(t, "3_albo_top.png");
    const int id = db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz LIMIT 1").arg(Tab("Giocatori_")), {utente}).toInt();
    db.exec(QStringLiteral("INSERT INTO %1 (Id, PG, MINU, PT, VAL, T2, S2, T3, S3, TLT, TLS, A, RI, PR, PP, F, FS, ST, VOTO, MVP, Anno, Serie, Team, Progr) "
                           "VALUES (?, 30, 900, 420, 400, 300, 150, 90, 30, 100, 75, 60, 180, 40, 50, 80, 70, 10, 180, 3, 2007, 'A2_@', ?, 1)")
                .arg(Tab("Giocatori_Storico_")),
            {id, utente});
    auto* c = new Carriera(id, QStringLiteral("R"), desk.desk());
    salva(c, "4_carriera.png");
    test::ChiudiCarrieraDiProva();
}
