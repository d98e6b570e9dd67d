// Pictures of the market's screens on a real career, for a person to look
// at: run with CORVANA_SCHERMATE naming a folder (under a display, or
// xvfb-run).
#include "support/AppSchermi.h"
#include "support/CarrieraDiProva.h"
#include "support/PercorsoMercato.h"
#include "support/Supporto.h"

#include "core/Contesto.h"
#include "market/screens/RinnContratti.h"
#include "market/screens/SchermiMercato.h"

#include <QLineEdit>
#include <gtest/gtest.h>

using namespace corvana;

// Opens the market screens one at a time on a C1A career started at day 5 and saves a PNG of the
// desk for each view. It is skipped unless screenshots were asked for. Each screen is closed and
// test::Elabora run before the next one opens.
TEST(SchermateMercato, MercatoRicercaTrasferimentiRinnovo) {
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    test::CartellaGioco cartella(true);
    cartella.copiaGrafica();
    test::DeskDiProva desk;
    desk.desk()->resize(1280, 860);
    RegistraSchermiMercato();
    const int utente = test::AvviaCarrieraDiProva("C1A", 5);
    porte().schermi = &RegistroSchermi::istanza();
    const QString g = TabGiocatori();
    // some of the market's rows: listed players, loans, free agents, moves
    DbSav().exec(QStringLiteral("UPDATE %1 SET Mercato = 1 WHERE Squadra <> ? AND Squadra < 900 AND Id % 23 = 0").arg(g), {utente});
    // Id % 29 picks a second, mostly different set of players. A player whose Id divides by both
    // 23 and 29 ends with Mercato = 2, since this update runs after the one above.
    DbSav().exec(QStringLiteral("UPDATE %1 SET Mercato = 2 WHERE Squadra <> ? AND Squadra < 900 AND Id % 29 = 0").arg(g), {utente});
    DbSav().exec(QStringLiteral("UPDATE %1 SET Mercato = 1 WHERE Squadra = 999").arg(g));

    ApriSchermo(QStringLiteral("Mercato"));
    auto* m = qobject_cast<Mercato*>(desk.schermo("Mercato"));
    ASSERT_NE(m, nullptr);
    test::Clicca(m->LegaPuls[4]);  // the C1 clubs
    test::Clicca(m->Rosa[0].Nome);
    test::SalvaSchermata(desk.desk(), QStringLiteral("mercato_1_rose.png"));
    test::Clicca(m->Puls[1]);
    test::SalvaSchermata(desk.desk(), QStringLiteral("mercato_2_trasferibili.png"));
    test::Clicca(m->Puls[3]);
    test::SalvaSchermata(desk.desk(), QStringLiteral("mercato_3_freeagents.png"));
    test::Clicca(m->Puls[4]);
    test::Clicca(m->Image20);
    // The search may return no rows, so the first result is clicked only when one exists.
    if (!m->Ricerca_.empty()) test::Clicca(m->Ricerca_[0].Nome);
    // Picks the first own-player row that is enabled and whose lock carries no tooltip; the break
    // leaves exactly one selected.
    for (const Mercato::RigaPropriaUi& r : m->Propri)
        if (r.Nome->isEnabled() && r.Lock->toolTip().isEmpty()) {
            test::Clicca(r.Nome);
            break;
        }
    test::SalvaSchermata(desk.desk(), QStringLiteral("mercato_4_ricerca.png"));
    m->close();
    test::Elabora();

    ApriSchermo(QStringLiteral("Cerca"));
    auto* c = qobject_cast<Cerca*>(desk.schermo("Cerca"));
    ASSERT_NE(c, nullptr);
    c->Text1->setText(QStringLiteral("ro"));
    test::Clicca(c->DettGio);
    test::SalvaSchermata(desk.desk(), QStringLiteral("mercato_5_cerca_giocatori.png"));
    test::Clicca(c->Image3);
    test::SalvaSchermata(desk.desk(), QStringLiteral("mercato_6_cerca_squadre.png"));
    c->close();
    test::Elabora();

    // a few moves into the user's group
    const auto sposta = [&](int offset, int verso) {
        // The player is the one at position `offset`, by Id, among players of clubs other than the
        // user's with ids below 900.
        const int id =
            DbSav()
                .scalar(QStringLiteral("SELECT Id FROM %1 WHERE Squadra <> ? AND Squadra < 900 ORDER BY Id LIMIT 1 OFFSET ?").arg(g),
                        {utente, offset})
                .toInt();
        // The day is offset % 9 + 1, appended to '2007-10-0', and the source club is read from the
        // player's current row. For example, k = 2 gives offset 74, day 74 % 9 + 1 = 3
        // ('2007-10-03'), Cifra 150 + 740 = 890, destination altro.
        DbSav().exec(
            QStringLiteral(
                "INSERT INTO %1 (Data, Gioc, Da, A, Cifra) VALUES ('2007-10-0' || ?, ?, (SELECT Squadra FROM %2 WHERE Id = ?), ?, ?)")
                .arg(TabTrasferimenti(), g),
            {offset % 9 + 1, id, id, verso, 150 + offset * 10});
    };
    // altro is the lowest-Id C1A club other than the user's; it receives the moves with even k.
    const int altro =
        DbSav()
            .scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'C1A' AND Id <> ? ORDER BY Id LIMIT 1").arg(TabSquadre()), {utente})
            .toInt();
    // Offsets run 0, 37 … 185; odd k moves a player to the user's club, even k to altro, so each
    // gets three.
    for (int k = 0; k < 6; ++k) sposta(k * 37, k % 2 ? utente : altro);
    ApriSchermo(QStringLiteral("Trasferimenti"));
    QWidget* t = desk.schermo("Trasferimenti");
    ASSERT_NE(t, nullptr);
    test::SalvaSchermata(desk.desk(), QStringLiteral("mercato_7_trasferimenti.png"));
    t->close();
    test::Elabora();

    // The renewal is shown for the user's player with the lowest Posiz.
    const int id = DbSav().scalar(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz LIMIT 1").arg(g), {utente}).toInt();
    // The parameters go straight to the screen. Only forza is read from the save, so it matches
    // the chosen player; the age, games, points, wages and years are fixed.
    ApriSchermo(QStringLiteral("RinnContratti"),
                {{QStringLiteral("id"), id},
                 {QStringLiteral("eta"), 27},
                 {QStringLiteral("forza"), DbSav().scalar(QStringLiteral("SELECT Forza FROM %1 WHERE Id = ?").arg(g), {id}).toDouble()},
                 {QStringLiteral("partite"), 30},
                 {QStringLiteral("punti"), 412},
                 {QStringLiteral("stipendioAttuale"), 54000},
                 {QStringLiteral("richiesta"), 61250},
                 {QStringLiteral("anni"), 1}});
    auto* r = qobject_cast<RinnContratti*>(desk.schermo("RinnContratti"));
    ASSERT_NE(r, nullptr);
    test::Clicca(r->Image2);
    test::SalvaSchermata(desk.desk(), QStringLiteral("mercato_8_rinnovo.png"));
    r->close();
    test::Elabora();
    test::ChiudiCarrieraDiProva();
}
