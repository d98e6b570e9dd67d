// The simulator's report: the league-wide figures come from the games
// played, whoever the players are with when the report is written.
#include "Rapporto.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Svincoli.h"
#include "league/Classifica.h"
#include "matchday/Giornata.h"
#include "platform/base/Formato.h"
#include "support/AgganciDiProva.h"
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
    const QString cal = TabCalendario(), gioc = TabGiocatori();
    const QString leghe = QStringLiteral("'") + GironiCampionato().join(QStringLiteral("','")) + u'\'';
    const int gare = db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF <> 0 AND Serie IN (%2)").arg(cal, leghe)).toInt();
    ASSERT_GT(gare, 100);
    const double punti =
        db.scalar(QStringLiteral("SELECT sum(PF + PS) FROM %1 WHERE PF <> 0 AND Serie IN (%2)").arg(cal, leghe)).toDouble();
    // Every league game so far counted into the players' season rows, wherever they are now.
    const double tiri = db.scalar(QStringLiteral("SELECT sum(T2) FROM %1").arg(gioc)).toDouble();
    const double casa =
        db.scalar(QStringLiteral("SELECT 1.0 * sum(PF > PS) / count(*) FROM %1 WHERE PF <> 0 AND Serie IN (%2)").arg(cal, leghe))
            .toDouble();
    // A season behind, all won away: not this season's games.
    db.exec(QStringLiteral(
                "INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista) "
                "SELECT date(Data, '-1 year'), Gio, Serie, Casa, Ospiti, V, P, 60, 90, Vista FROM %1 WHERE PF <> 0 AND Serie IN (%2)")
                .arg(cal, leghe));
    // The league's best scorer is released: his games still count.
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = 995 WHERE Id = (SELECT Id FROM %1 ORDER BY PT DESC LIMIT 1)").arg(gioc));

    const QStringList r = sim::Rapporto();
    EXPECT_TRUE(r.contains(QStringLiteral("Medie per squadra e partita (%1 partite di campionato):").arg(gare)))
        << r.join('\n').toStdString();
    const QString attesa =
        QStringLiteral("  punti %1 | da 2: %2 tentati,").arg(FormatoNumero(punti / (2.0 * gare), 1), FormatoNumero(tiri / (2.0 * gare), 1));
    EXPECT_TRUE(std::any_of(r.begin(), r.end(), [&](const QString& riga) { return riga.startsWith(attesa); }))
        << attesa.toStdString() << "\n"
        << r.join('\n').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("  vittorie in casa: %1%").arg(FormatoNumero(100.0 * casa, 1)))) << r.join('\n').toStdString();
    test::RicollegaLogica();
    test::ChiudiCarrieraDiProva();
}

TEST(RapportoSimulatore, TheDaysMarketWatchFindsSilentDeparturesAndShortClubs) {
    test::CartellaGioco cartella{true};
    const int utente = test::AvviaCarrieraDiProva();
    Database& db = DbSav();
    const QString gioc = TabGiocatori();
    const auto uno = [&](const char* ordine) {
        return db
            .scalar(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY %2 LIMIT 1").arg(gioc, QLatin1String(ordine)), {utente})
            .toInt();
    };
    QSet<int> corti;

    // A player moved out by a bare update: neither logged nor told.
    sim::FotoMercato prima = sim::FotografaMercato();
    const int muto = uno("Forza");
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = 999 WHERE Id = ?").arg(gioc), {muto});
    EXPECT_EQ(sim::AnomalieGiornataMercato(prima, corti),
              QStringList({QStringLiteral("giocatore %1 uscito dalla squadra dell'utente senza riga nei trasferimenti").arg(muto),
                           QStringLiteral("giocatore %1 uscito dalla squadra dell'utente senza notizia").arg(muto)}));

    // Released as every release is: nothing to say. Lent out: still his.
    prima = sim::FotografaMercato();
    const int svincolato = uno("Forza DESC");
    SvincolaGiocatore(svincolato, utente, QStringLiteral("Giocatore svincolato"),
                      QStringLiteral("Il giocatore ") + LeggiCognomeGiocatore(svincolato).toString() +
                          QStringLiteral(" lascia la squadra."));
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = 995, SqPrestito = ? WHERE Id = ?").arg(gioc), {utente, uno("Forza")});
    EXPECT_TRUE(sim::AnomalieGiornataMercato(prima, corti).isEmpty());

    // A league club left with nine, told once.
    const int club = db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'A' ORDER BY Id LIMIT 1").arg(TabSquadre())).toInt();
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = 995 WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Id LIMIT "
                           "(SELECT count(*) - 9 FROM %1 WHERE Squadra = ?))")
                .arg(gioc),
            {club, club});
    prima = sim::FotografaMercato();
    const QStringList a = sim::AnomalieGiornataMercato(prima, corti);
    ASSERT_EQ(a.size(), 1);
    EXPECT_TRUE(a[0].startsWith(QStringLiteral("club %1 con 9 giocatori").arg(club))) << a[0].toStdString();
    EXPECT_TRUE(sim::AnomalieGiornataMercato(prima, corti).isEmpty());

    // Nine at home and two lent to the All-Star game (the coach's row names
    // no club of his): not short. Eight at home and one lent: short.
    const auto lascia = [&](int id, int quanti) {
        db.exec(QStringLiteral("UPDATE %1 SET Squadra = 995 WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Id LIMIT "
                               "(SELECT count(*) - ? FROM %1 WHERE Squadra = ?))")
                    .arg(gioc),
                {id, quanti, id});
    };
    const auto stella = [&](const QString& valore, int id) {
        db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula) VALUES ('STAR', ?, ?)").arg(TabImpostazioni()),
                {valore, QString::number(id)});
    };
    const int prestante =
        db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'A' ORDER BY Id LIMIT 1 OFFSET 1").arg(TabSquadre())).toInt();
    const int corta =
        db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'A' ORDER BY Id LIMIT 1 OFFSET 2").arg(TabSquadre())).toInt();
    lascia(prestante, 9);
    lascia(corta, 8);
    stella(QStringLiteral("1"), prestante);
    stella(QStringLiteral("2"), prestante);
    stella(QStringLiteral("COACH"), corta);
    stella(QStringLiteral("3"), corta);
    EXPECT_EQ(sim::AnomalieGiornataMercato(prima, corti),
              QStringList{QStringLiteral("club %1 con 9 giocatori il %2").arg(corta).arg(ctx().DataCorrente.testo())});
    test::ChiudiCarrieraDiProva();
}

}  // namespace

namespace {

// A message of the game quoted in an anomaly keeps its line breaks: each of
// its lines stays inside the list, deeper than the anomalies' own.
TEST(RapportoSimulatore, EachLineOfAnAnomalyStaysInsideTheList) {
    struct Caso {
        const char* nome;
        QStringList anomalie;
        QStringList righe;
    };
    const Caso casi[] = {
        {"una riga ciascuna", {"prima", "seconda"}, {"  prima", "  seconda"}},
        {"un messaggio su due righe",
         {"fermata: Si è interrotta.\nRiprenderà domani.", "dopo"},
         {"  fermata: Si è interrotta.", "    Riprenderà domani.", "  dopo"}},
        {"righe alla maniera di Windows e righe vuote", {"uno\r\n\r\ndue\n"}, {"  uno", "    due"}},
    };
    for (const Caso& c : casi) EXPECT_EQ(sim::RigheAnomalie(c.anomalie), c.righe) << c.nome;
}

}  // namespace
