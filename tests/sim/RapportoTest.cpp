// The simulator's report: the league-wide figures come from the games
// played, whoever the players are with when the report is written.
#include "Rapporto.h"

#include "core/Contesto.h"
#include "league/Classifica.h"
#include "matchday/Giornata.h"
#include "platform/base/Formato.h"
#include "support/CarrieraDiProva.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

TEST(RapportoSimulatore, LeagueAveragesComeFromTheGamesEvenWhenPlayersLeave) {
    test::CartellaGioco cartella{true};
    test::AvviaCarrieraDiProva();
    sim::OsservaPartite();
    ASSERT_TRUE(test::GiocaFinoA(Data(2007, 10, 15))) << ctx().DataCorrente.testo().toStdString();
    Database& db = DbSav();
    const QString cal = Tab("Calendario_"), gioc = Tab("Giocatori_");
    const QString leghe = QStringLiteral("'") + GironiCampionato().join(QStringLiteral("','")) + u'\'';
    const int gare = db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF <> 0 AND Serie IN (%2)").arg(cal, leghe)).toInt();
    ASSERT_GT(gare, 100);
    const double punti =
        db.scalar(QStringLiteral("SELECT sum(PF + PS) FROM %1 WHERE PF <> 0 AND Serie IN (%2)").arg(cal, leghe)).toDouble();
    // Every league game so far counted into the players' season rows, wherever they are now.
    const double tiri = db.scalar(QStringLiteral("SELECT sum(T2) FROM %1").arg(gioc)).toDouble();
    // The league's best scorer is released: his games still count.
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = 995 WHERE Id = (SELECT Id FROM %1 ORDER BY PT DESC LIMIT 1)").arg(gioc));

    const QStringList r = sim::Rapporto();
    EXPECT_TRUE(r.contains(QStringLiteral("Medie per squadra e partita (%1 partite di campionato):").arg(gare))) << r.join('\n').toStdString();
    const QString attesa = QStringLiteral("  punti %1 | da 2: %2 tentati,").arg(FormatoNumero(punti / (2.0 * gare), 1),
                                                                               FormatoNumero(tiri / (2.0 * gare), 1));
    EXPECT_TRUE(std::any_of(r.begin(), r.end(), [&](const QString& riga) { return riga.startsWith(attesa); }))
        << attesa.toStdString() << "\n" << r.join('\n').toStdString();
    agganciGiornata().partitaFinita = nullptr;
    test::ChiudiCarrieraDiProva();
}

}  // namespace
