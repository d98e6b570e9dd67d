// Pictures of the contract screens and of the contracts with an offer's
// answer dialog, on a real career, for a person to look at: run with
// CORVANA_SCHERMATE naming a folder (under a display, or xvfb-run).
#include "support/AppSchermi.h"
#include "support/CarrieraDiProva.h"
#include "support/Modali.h"
#include "support/Supporto.h"

#include "club/screens/SchermiContratti.h"
#include "core/Contesto.h"
#include "market/screens/Contratti.h"
#include "market/screens/MsgVendi.h"
#include "market/screens/SchermiMercato.h"
#include "platform/ui/Immagine.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace corvana;

TEST(SchermateContratti, LeTreFirmeEUnOfferta) {
    if (!test::SchermateRichieste()) GTEST_SKIP() << test::kSchermateNonRichieste;
    test::CartellaGioco cartella(true);
    cartella.copiaGrafica();
    test::DeskDiProva desk;
    desk.desk()->resize(1280, 860);
    RegistraSchermiContratti();
    RegistraSchermiMercato();
    const int utente = test::AvviaCarrieraDiProva("C1A", 5);
    porte().schermi = &RegistroSchermi::istanza();
    int n = 0;
    for (const char* nome : {"DirittiTV", "Sponsor", "Tecnico"}) {
        ApriSchermo(QLatin1String(nome));
        QWidget* w = desk.schermo(QLatin1String(nome));
        ASSERT_NE(w, nullptr) << nome;
        test::SalvaSchermata(desk.desk(), QStringLiteral("contratti_%1_%2.png").arg(++n).arg(QLatin1String(nome)));
        w->close();
        test::Elabora();
    }
    // An offer of a club of the user's group for the third player of the line-up.
    const QString g = TabGiocatori();
    const int offerente =
        DbSav()
            .scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'C1A' AND Id <> ? ORDER BY Id LIMIT 1").arg(TabSquadre()), {utente})
            .toInt();
    DbSav().exec(
        QStringLiteral("UPDATE %1 SET Mercato = ? WHERE Id = (SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz LIMIT 1 OFFSET 2)").arg(g),
        {offerente, utente});
    ApriSchermo(QStringLiteral("Contratti"), {{QStringLiteral("ChiamanteContratti"), QStringLiteral("P")}});
    auto* c = qobject_cast<Contratti*>(desk.schermo("Contratti"));
    ASSERT_NE(c, nullptr);
    test::SalvaSchermata(desk.desk(), QStringLiteral("contratti_4_Contratti.png"));
    auto r = test::RispostaModale::quando<MsgVendi>([&](MsgVendi* d) {
        // the desk with the dialog over it, as the player sees them
        QPixmap quadro = desk.desk()->grab();
        QPainter p(&quadro);
        p.drawPixmap(desk.desk()->mapFromGlobal(d->mapToGlobal(QPoint(0, 0))), d->grab());
        p.end();
        const QString cartella = qEnvironmentVariable("CORVANA_SCHERMATE");
        quadro.save(QDir(cartella).filePath(QStringLiteral("contratti_5_MsgVendi.png")));
        test::Clicca(d->Command3);
    });
    for (size_t k = 0; k < c->righe().size(); ++k)
        if (c->righe()[k].statoContratto == StatoContratto::Offerta) test::Clicca(c->Roster[k].Lock);
    EXPECT_EQ(r->risposte(), 1);
    test::ChiudiCarrieraDiProva();
}
