// Pictures of the leaders and of the cards for a person to look at, on the
// player's career after a month of games: set CORVANA_SCHERMATE to a folder
// and run under a display. Skipped otherwise. The career is begun from the
// main menu and played by clicks; the leaders and the standings are opened
// from the desk's competitions submenu, the club's card by a right click on
// its standings row, the player's card by a right click on his name in the
// market's own roster.
#include "core/Contesto.h"
#include "league/screens/ClassificaOld.h"
#include "market/screens/Mercato.h"
#include "platform/db/Database.h"
#include "stats/screens/DatiGioc.h"
#include "stats/screens/DatiTeam.h"
#include "stats/screens/Migliori.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/PercorsoMercato.h"
#include "support/PercorsoStatistiche.h"
#include "support/Supporto.h"

#include <QContextMenuEvent>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

void SchermateStatistiche();

TEST(SchermateStatistiche, Schermate) {
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    test::Applicazione();
    SchermateStatistiche();
}

// The competitions submenu from the side bar, and its button `voce`.
template <class Schermo>
Schermo* ApriDalleCompetizioni(MDIMain& f, int voce, const char* nome) {
    test::Clicca(f.lato()->Image1[0]);
    auto* menu = qobject_cast<SottoMenu*>(test::SchermoSulDesk(f, QStringLiteral("SottoMenu")));
    if (!menu) return nullptr;
    test::Clicca(menu->pulsante(voce));
    return qobject_cast<Schermo*>(test::SchermoSulDesk(f, QLatin1String(nome)));
}

void SchermateStatistiche() {
    test::Giocatore g(5);
    g.iniziaCarriera();
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    const int utente = ctx().IdSquadraUtente;
    // A month of games, played as the player plays them.
    g.giocaGiorni(30, 3000);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    EXPECT_GT(g.partiteGiocate(), 0);

    g.visita([](MDIMain& f) {
        auto* m = ApriDalleCompetizioni<Migliori>(f, 9, "Migliori");
        test::FotografaSchermo(m, "1_migliori_giocatori.png");
        test::Clicca(m->Stat[0]);
        EXPECT_EQ(m->categoria(), 0);
        test::FotografaSchermo(m, "2_migliori_tiri.png");
        test::Clicca(m->Tipo);
        test::Clicca(m->Stat[3]);
        EXPECT_FALSE(m->individuale());
        test::FotografaSchermo(m, "3_migliori_squadre.png");
        test::Clicca(m->SSCommand10);
        EXPECT_EQ(test::SchermoSulDesk(f, QStringLiteral("Migliori")), nullptr);
    });

    // Hand-set past seasons and transfers, so that every tab has rows to show.
    Database& db = DbSav();
    // The history lists the seasons closed since the template year: three of them.
    ctx().AnnoBase = 2004;
    const char* storia[][3] = {{"2005", "C1A", "1"},   {"2005", "OFF", "C1FP"}, {"2006", "B2A", "3"},
                               {"2006", "OFF", "WIN"}, {"2007", "B1A", "2"},    {"2007", "OUT", "S"}};
    for (auto& s : storia)
        db.exec(QStringLiteral("INSERT INTO %1 (Id, Anno, Comp, piaz) VALUES (?, ?, ?, ?)").arg(TabSquadreStorico()),
                {utente, QString::fromLatin1(s[0]).toInt(), s[1], s[2]});
    db.exec(QStringLiteral("INSERT INTO %1 (Serie, Anno, Id, Player) VALUES ('CB', '2006', ?, 1)").arg(TabAlbo()), {utente});
    std::vector<int> ids;
    {
        Cursore c = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz LIMIT 3").arg(TabGiocatori()), {utente});
        while (c.next()) ids.push_back(c[QStringLiteral("Id")].toInt());
    }
    ASSERT_EQ(ids.size(), 3u);
    const int altra = db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'C1B' LIMIT 1").arg(TabSquadre())).toInt();
    db.exec(QStringLiteral("INSERT INTO %1 (Data, Gioc, Da, A, Cifra) VALUES ('2007-09-01', ?, ?, ?, 45)").arg(TabTrasferimenti()),
            {ids[1], altra, utente});
    db.exec(QStringLiteral("INSERT INTO %1 (Data, Gioc, Da, A, Cifra) VALUES ('2007-10-01', ?, ?, 999, 0)").arg(TabTrasferimenti()),
            {ids[2], utente});
    for (int k = 0; k < 4; ++k)
        db.exec(
            QStringLiteral(
                "INSERT INTO %1 (Id, PG, MINU, PT, VAL, T2, S2, T3, S3, TLT, TLS, A, RI, PR, PP, F, FS, ST, VOTO, MVP, Anno, Serie, Team, Progr) "
                "VALUES (?, 30, 900, ?, 400, 300, 150, 90, 30, 100, 75, 60, 180, 40, 50, 80, 70, 10, 180, 3, ?, ?, ?, ?)")
                .arg(TabGiocatoriStorico()),
            {ids[0], 300 + 40 * k, 2004 + k, k < 2 ? "C1B_@" : "C1A_@", k < 2 ? altra : utente, k + 1});

    g.visita([&](MDIMain& f) {
        // The user's club card: a right click on its row of the standings.
        auto* cl = ApriDalleCompetizioni<ClassificaOld>(f, 8, "ClassificaOld");
        ASSERT_NE(cl, nullptr);
        int riga = -1;
        for (size_t k = 0; k < cl->vista().Righe.size(); ++k)
            if (cl->vista().Righe[k].Id == utente) riga = static_cast<int>(k);
        ASSERT_GE(riga, 0) << "the user's club is not in the standings shown";
        const QRect r = cl->Tabella->visualItemRect(cl->Tabella->item(riga, 2));
        QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(), cl->Tabella->viewport()->mapToGlobal(r.center()));
        QCoreApplication::sendEvent(cl->Tabella->viewport(), &e);
        auto* t = qobject_cast<DatiTeam*>(test::SchermoSulDesk(f, QStringLiteral("DatiTeam")));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->scheda().Id, utente);
        test::FotografaSchermo(t, "4_scheda_rosa.png");
        test::Clicca(t->Base_Cl[1]);
        test::FotografaSchermo(t, "5_scheda_storia.png");
        test::Clicca(t->Base_Cl[2]);
        test::FotografaSchermo(t, "6_scheda_trasferimenti.png");
        test::Clicca(t->Image1);
        EXPECT_EQ(test::SchermoSulDesk(f, QStringLiteral("DatiTeam")), nullptr);
        test::Clicca(cl->SSCommand10);
        EXPECT_EQ(test::SchermoSulDesk(f, QStringLiteral("ClassificaOld")), nullptr);

        // The first player's card: a right click on his name among the market's own players.
        auto* mk = test::ApriDalMenuSocieta<Mercato>(f, 0, "Mercato");
        ASSERT_NE(mk, nullptr);
        QWidget* nome = nullptr;
        for (const auto& p : mk->Propri)
            if (p.id == ids[0]) nome = p.Nome;
        ASSERT_NE(nome, nullptr) << "the first player is not among the market's own players";
        test::CliccaDestro(nome);
        auto* c = qobject_cast<DatiGioc*>(test::SchermoSulDesk(f, QStringLiteral("DatiGioc")));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->testata().Id, ids[0]);
        test::FotografaSchermo(c, "7_scheda_giocatore.png");
        test::Clicca(c->Image1);
        EXPECT_EQ(test::SchermoSulDesk(f, QStringLiteral("DatiGioc")), nullptr);
        test::Clicca(mk->SSCommand10);
        EXPECT_TRUE(f.lato()->isVisible());
    });
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
}

}  // namespace
