// Pictures of the leaders and of the cards for a person to look at, on a real
// career after a month of games: set CORVANA_SCHERMATE to a folder and run
// under a display. Skipped otherwise.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/db/Database.h"
#include "stats/screens/DatiGioc.h"
#include "stats/screens/DatiTeam.h"
#include "stats/screens/Migliori.h"
#include "stats/screens/SchermiStatistiche.h"
#include "support/AppSchermi.h"
#include "support/CarrieraDiProva.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {
void salva(QWidget* w, const QString& nome) {
    test::Elabora();
    test::SalvaSchermata(w, nome);
}
}  // namespace

TEST(SchermateStatistiche, Schermate) {
    if (!test::SchermateRichieste()) GTEST_SKIP();
    test::CartellaGioco cartella{true};
    test::DeskDiProva desk;
    cartella.copiaGrafica();
    const int utente = test::AvviaCarrieraDiProva();
    RegistraSchermiStatistiche();
    // A month of games through the autopilot.
    porte().schermi = &autopilota();
    for (int i = 0; i < 30; ++i) {
        if (RicostruisciPannelli().partita.giocaOggi) PreparaPartitaUtente();
        ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    }
    porte().schermi = &RegistroSchermi::istanza();

    auto* m = new Migliori(desk.desk());
    m->show();
    salva(m, "1_migliori_giocatori.png");
    m->Categoria(0);
    salva(m, "2_migliori_tiri.png");
    m->CambiaTipo();
    m->Categoria(3);
    salva(m, "3_migliori_squadre.png");
    m->close();

    // Hand-set past seasons and transfers, so that every tab has rows to show.
    Database& db = DbSav();
    // The history lists the seasons closed since the template year: three of them.
    ctx().AnnoBase = 2004;
    const char* storia[][3] = {{"2005", "C1A", "1"}, {"2005", "OFF", "C1FP"}, {"2006", "B2A", "3"}, {"2006", "OFF", "WIN"},
                               {"2007", "B1A", "2"}, {"2007", "OUT", "S"}};
    for (auto& s : storia)
        db.exec(QStringLiteral("INSERT INTO %1 (Id, Anno, Comp, piaz) VALUES (?, ?, ?, ?)").arg(Tab("Squadre_Storico_")),
                {utente, QString::fromLatin1(s[0]).toInt(), s[1], s[2]});
    db.exec(QStringLiteral("INSERT INTO %1 (Serie, Anno, Id, Player) VALUES ('CB', '2006', ?, 1)").arg(Tab("Albo_")), {utente});
    std::vector<int> ids;
    {
        Cursore g = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz LIMIT 3").arg(Tab("Giocatori_")), {utente});
        while (g.next()) ids.push_back(g[QStringLiteral("Id")].toInt());
    }
    ASSERT_EQ(ids.size(), 3u);
    const int altra = db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'C1B' LIMIT 1").arg(Tab("Squadre_"))).toInt();
    db.exec(QStringLiteral("INSERT INTO %1 (Data, Gioc, Da, A, Cifra) VALUES ('2007-09-01', ?, ?, ?, 45)").arg(Tab("Trasferimenti_")), {ids[1], altra, utente});
    db.exec(QStringLiteral("INSERT INTO %1 (Data, Gioc, Da, A, Cifra) VALUES ('2007-10-01', ?, ?, 999, 0)").arg(Tab("Trasferimenti_")), {ids[2], utente});
    for (int k = 0; k < 4; ++k)
        db.exec(QStringLiteral("INSERT INTO %1 (Id, PG, MINU, PT, VAL, T2, S2, T3, S3, TLT, TLS, A, RI, PR, PP, F, FS, ST, VOTO, MVP, Anno, Serie, Team, Progr) "
                               "VALUES (?, 30, 900, ?, 400, 300, 150, 90, 30, 100, 75, 60, 180, 40, 50, 80, 70, 10, 180, 3, ?, ?, ?, ?)")
                    .arg(Tab("Giocatori_Storico_")),
                {ids[0], 300 + 40 * k, 2004 + k, k < 2 ? "C1B_@" : "C1A_@", k < 2 ? altra : utente, k + 1});

    auto* t = qobject_cast<DatiTeam*>(ApriDatiTeam(utente, desk.desk()));
    ASSERT_NE(t, nullptr);
    t->show();
    salva(t, "4_scheda_rosa.png");
    t->Scheda(1);
    salva(t, "5_scheda_storia.png");
    t->Scheda(2);
    salva(t, "6_scheda_trasferimenti.png");
    t->close();
    auto* c = qobject_cast<DatiGioc*>(ApriDatiGioc(ids[0], false, desk.desk()));
    ASSERT_NE(c, nullptr);
    c->show();
    salva(c, "7_scheda_giocatore.png");
    c->close();
    test::ChiudiCarrieraDiProva();
}
