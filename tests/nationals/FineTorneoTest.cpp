// The end of a tournament on a small career: the close before the final
// changes nothing; after it, the title (the user's, when his national team
// won), the pop-up with the user as coach, and the restore: everyone back
// where he came from, loans kept, nobody left at a national team, the
// user's club and name back, line-ups whole, statistics from zero.
#include "nationals/FineTorneo.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/SquadreRiservate.h"
#include "core/Svincoli.h"
#include "nationals/TorneoNazionale.h"
#include "season/ArchivioStagione.h"
#include "support/AgganciDiProva.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

class FineTorneo : public ::testing::Test {
protected:
    FineTorneo() {
        f.squadra(902, "Stati Uniti", "", "NAZ_WO_HI", {{"Stato", "USA"}});
        f.inserisci("base.SQUADRE_BASE", {{"Id", 902}, {"Coach", "Coach Usa"}});
        // The user coaches Italy: players 1, 2 and 7 called up from clubs 3
        // and 4, player 19 from the pool 999; USA has 16, and 30, a player
        // the line-up made for it.
        ctx().IdSquadraUtente = 901;
        ctx().NomeAllenatore = QStringLiteral("D'Amico");
        f.sav().exec(QStringLiteral("UPDATE %1 SET Coach = ? WHERE Id = 901").arg(f.tab(TabSquadre)), {ctx().NomeAllenatore});
        f.impostazione(QStringLiteral("SQUADRA"), QStringLiteral("901"));
        for (auto [id, club] : {std::pair{1, 3}, {2, 3}, {7, 4}, {19, 999}})
            f.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 901, SqPrestito = ?, Posiz = ?, PG = 5, PT = 60 WHERE Id = ?")
                             .arg(f.tab(TabGiocatori)),
                         {club, id, id});
        f.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 902, SqPrestito = 601, Posiz = 1 WHERE Id = 16").arg(f.tab(TabGiocatori)));
        f.giocatore(30, 902, "C", 700, {{"Posiz", 2}});
        // A loan of the club season: player 8 owned by 3, at 4.
        f.sav().exec(QStringLiteral("UPDATE %1 SET SqPrestito = 3 WHERE Id = 8").arg(f.tab(TabGiocatori)));
        f.partita("2008-09-08", "NESE", 901, 902, 80, 70, {{"Gio", 1}});
        ImpostaArchiviaGiocatore([this](int id, int, int) {
            archiviati.emplace_back(id,
                                    f.valore(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(f.tab(TabGiocatori)), {id}).toInt());
        });
    }
    ~FineTorneo() override { test::RicollegaLogica(); }
    int squadra(int id) { return f.valore(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(f.tab(TabGiocatori)), {id}).toInt(); }
    FixtureCarriera f;
    std::vector<std::pair<int, int>> archiviati;
};

TEST_F(FineTorneo, BeforeTheFinalTheCloseOnlyGivesTheDeskBack) {
    EXPECT_FALSE(FinaleNazionaliGiocata());
    f.partita("2008-09-09", "NEFI", 901, 902);  // the final not played yet
    EXPECT_FALSE(FinaleNazionaliGiocata());
    EXPECT_FALSE(ChiudiCalendarioNazionale());
    EXPECT_EQ(autopilota().schermi().front().nome, QStringLiteral("AggiornaPannelli"));
    EXPECT_EQ(squadra(1), 901);
    EXPECT_TRUE(TorneoInCorso());
    EXPECT_TRUE(archiviati.empty());
}

TEST_F(FineTorneo, TheUsersNationWinsThenEveryoneGoesHome) {
    f.partita("2008-09-09", "NEFI", 902, 901, 70, 81, {{"Gio", 1}});
    ASSERT_TRUE(FinaleNazionaliGiocata());
    ASSERT_TRUE(ChiudiCalendarioNazionale());

    // The title, the user's, shown with his players and his name as coach.
    EXPECT_EQ(f.conta(f.tab(TabAlbo), "Serie = 'NAEU' AND Anno = '2008' AND Id = 901 AND PLAYER = 1"), 1);
    ASSERT_GE(autopilota().schermi().size(), 2);
    const SchermoRegistrato& popup = autopilota().schermi().front();
    EXPECT_EQ(popup.nome, QStringLiteral("AlboVincitore"));
    EXPECT_EQ(popup.parametri.value(QStringLiteral("Coach")).toString(), QStringLiteral("D'Amico"));
    EXPECT_EQ(popup.parametri.value(QStringLiteral("Giocatori")).toList().size(), 4);
    // then the friendlies planner, and the desk's top bar rebuilt for the club
    ASSERT_GE(autopilota().schermi().size(), 3);
    EXPECT_EQ(autopilota().schermi().at(1).nome, QStringLiteral("Amichevoli"));
    EXPECT_EQ(autopilota().schermi().back().nome, QStringLiteral("AggiornaPannelli"));

    // Back where they came from, their tournament archived while still called up.
    EXPECT_EQ(squadra(1), 3);
    EXPECT_EQ(squadra(7), 4);
    EXPECT_EQ(squadra(19), 999);
    EXPECT_EQ(squadra(16), 601);
    EXPECT_EQ(squadra(30), 999);  // made for the nation, a free agent now
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "Squadra BETWEEN ? AND ?", {kPrimaNazionale, kUltimaNazionale}), 0);
    EXPECT_EQ(f.conta(f.tab(TabGiocatori), "SqPrestito <> 0"), 1);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT SqPrestito FROM %1 WHERE Id = 8").arg(f.tab(TabGiocatori))).toInt(), 3);
    EXPECT_EQ(archiviati.size(), 6u);
    for (const auto& [id, dove] : archiviati) EXPECT_TRUE(Nazionale(dove)) << id;
    EXPECT_EQ(f.valore(QStringLiteral("SELECT SUM(PG) + SUM(PT) FROM %1").arg(f.tab(TabGiocatori))).toInt(), 0);

    // The user's club and name, the national team's own coach; no two players
    // of a club in one place, the user's club included.
    EXPECT_EQ(ctx().IdSquadraUtente, FixtureCarriera::kSquadraUtente);
    EXPECT_FALSE(ctx().ModalitaNazionale);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Coach FROM %1 WHERE Id = 901").arg(f.tab(TabSquadre))).toString(),
              f.valore(QStringLiteral("SELECT Coach FROM base.SQUADRE_BASE WHERE Id = 901")).toString());
    EXPECT_EQ(f.valore(QStringLiteral("SELECT count(*) FROM (SELECT Squadra, Posiz FROM %1 WHERE Posiz > 0 AND Squadra NOT IN (999, 995) "
                                      "GROUP BY Squadra, Posiz HAVING count(*) > 1)")
                           .arg(f.tab(TabGiocatori)))
                  .toInt(),
              0);
    EXPECT_FALSE(TorneoInCorso());

    // Closed again (a second click, a reload): nothing more.
    autopilota().svuota();
    EXPECT_FALSE(ChiudiCalendarioNazionale());
    EXPECT_EQ(f.conta(f.tab(TabAlbo), "Serie = 'NAEU' AND Anno = '2008'"), 1);
}

// Everyone at a national team is archived and sent home in order of id,
// whatever order the rows were written in.
TEST_F(FineTorneo, PlayersGoHomeInOrderOfId) {
    f.giocatore(25, 902, "C", 700, {{"Posiz", 3}});  // written after 30
    f.partita("2008-09-09", "NEFI", 902, 901, 70, 81, {{"Gio", 1}});
    ASSERT_TRUE(ChiudiCalendarioNazionale());
    std::vector<int> ordine;
    for (const auto& [id, dove] : archiviati) ordine.push_back(id);
    EXPECT_EQ(ordine, (std::vector<int>{1, 2, 7, 16, 19, 25, 30}));
}

TEST_F(FineTorneo, TheTournamentGoesIntoTheHistoryUnderItsSummersYear) {
    // The real archive, and the next season's calendar already written.
    ImpostaArchiviaGiocatore(StoricizzaGiocatore);
    f.partita("2008-09-09", "NEFI", 902, 901, 70, 81, {{"Gio", 1}});
    f.partita("2009-06-12", "FP", 3, 4);
    ASSERT_TRUE(ChiudiCalendarioNazionale());
    const QString storico = f.tab(TabGiocatoriStorico);
    EXPECT_EQ(f.conta(storico, "Id IN (1, 2, 7, 19) AND Team = 901"), 4);
    EXPECT_EQ(f.conta(storico, "Team = 901 AND Anno <> 2008"), 0);
}

// The counters are cleared where a player has one: the retired players
// behind, long cleared, are not rewritten every summer.
TEST_F(FineTorneo, TheCountersResetRewritesOnlyThePlayersWithCounters) {
    for (int id = 5000; id < 5300; ++id) f.giocatore(id, 999, "PM", 700, {{"Ritiro", 1}});
    f.giocatore(5300, 999, "PM", 700, {{"Ritiro", 1}, {"RO", 3}});
    f.giocatore(5301, 999, "PM", 700, {{"Ritiro", 1}, {"MINU", Valore::null()}});
    f.partita("2008-09-09", "NEFI", 902, 901, 70, 81, {{"Gio", 1}});
    f.sorvegliaGiocatori(5000, 5301);
    ASSERT_TRUE(ChiudiCalendarioNazionale());
    EXPECT_EQ(f.giocatoriRiscritti(), (std::vector<int>{5300, 5301}));
    const QString g = f.tab(TabGiocatori);
    EXPECT_EQ(f.conta(g, "RO IS NOT 0 OR PG IS NOT 0 OR PT IS NOT 0 OR MINU IS NOT 0"), 0);
}

TEST_F(FineTorneo, AnotherNationWinsTheUserCoachedNone) {
    ctx().IdSquadraUtente = FixtureCarriera::kSquadraUtente;
    f.sav().exec(QStringLiteral("UPDATE %1 SET Valore = '3' WHERE Chiave = 'SQUADRA'").arg(f.tab(TabImpostazioni)));
    f.partita("2008-09-09", "NEFI", 901, 902, 70, 70, {{"Gio", 1}});  // equal scores: the away team
    const QString coach = f.valore(QStringLiteral("SELECT Coach FROM %1 WHERE Id = 3").arg(f.tab(TabSquadre))).toString();
    ASSERT_TRUE(ChiudiCalendarioNazionale());
    EXPECT_EQ(f.conta(f.tab(TabAlbo), "Serie = 'NAEU' AND Anno = '2008' AND Id = 902 AND PLAYER IS NULL"), 1);
    EXPECT_EQ(f.valore(QStringLiteral("SELECT Coach FROM %1 WHERE Id = 3").arg(f.tab(TabSquadre))).toString(), coach);
    EXPECT_EQ(ctx().IdSquadraUtente, FixtureCarriera::kSquadraUtente);
}

}  // namespace
