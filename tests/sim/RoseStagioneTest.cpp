// The simulator's line of a season: the league squads, the strength of the
// levels, the pools and the strongest free player against Serie A's tenth,
// as the career stands.
#include "RoseStagione.h"

#include "clubupdate/AiutoClub.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

TEST(RoseStagioneSimulatore, SquadsOfTheLeaguesLevelsPoolsAndTheBestFreePlayer) {
    FixtureCarriera fx{FixtureCarriera::Opzioni{7, 3, false}};
    // Serie A: 14, 12 and 10 players from 700 up; a C1 club of 10, 20 above
    // its target; a foreign club of 18, outside the leagues.
    SquadraConGiocatori(fx, 3, "A", 100, 14, 7, 700);
    SquadraConGiocatori(fx, 4, "A", 200, 12, 6, 700);
    SquadraConGiocatori(fx, 5, "A", 300, 10, 5, 700);
    SquadraConGiocatori(fx, 40, "C1A", 400, 10, 5, 900);
    LivelloMercato(fx, 40, 880, 880);
    SquadraConGiocatori(fx, 601, "EU", 600, 18, 9, 990, QStringLiteral("GRE"));
    // A2 clubs of 760 and 700; B1 clubs of 720, 730 and 740 in two groups,
    // 20 and 10 above their targets and one without a target; a B2 club 10
    // above its target.
    SquadraConGiocatori(fx, 50, "A2", 500, 12, 6, 760);
    SquadraConGiocatori(fx, 51, "A2", 520, 12, 6, 700);
    SquadraConGiocatori(fx, 60, "B1A", 700, 12, 6, 720);
    SquadraConGiocatori(fx, 61, "B1B", 720, 12, 6, 740);
    SquadraConGiocatori(fx, 62, "B1A", 740, 12, 6, 730);
    SquadraConGiocatori(fx, 70, "B2C", 760, 12, 6, 650);
    LivelloMercato(fx, 60, 700, 700);
    LivelloMercato(fx, 61, 730, 730);
    LivelloMercato(fx, 70, 640, 640);
    for (int i = 0; i < 12; ++i)
        fx.sav().exec(QStringLiteral("UPDATE %1 SET Forza = ? WHERE Id = ?").arg(fx.tab(TabGiocatori)), {900 - 10 * i, 100 + i});
    fx.squadra(995, "Svincolati", "", "SVIN");
    fx.squadra(999, "Liberi", "", "SVIN");
    fx.giocatore(700, 995, "PM", 830);
    fx.giocatore(701, 995, "G", 990, {{"Nascosto", 1}});  // never on the market
    fx.giocatore(702, 999, "C", 820);
    fx.giocatore(703, 999, "C", 995, {{"Ritiro", 1}});  // retired

    const sim::RoseStagione r = sim::LeggiRoseStagione(2009);
    EXPECT_EQ(r.club, 10);
    EXPECT_EQ(r.minimo, 10);
    EXPECT_EQ(r.mediana, 12);
    EXPECT_EQ(r.massimo, 14);
    EXPECT_EQ(r.aDieci, 2);
    EXPECT_EQ(r.pool995, 2);
    EXPECT_EQ(r.pool999, 1);
    EXPECT_DOUBLE_EQ(r.migliorSvincolato, 830);
    EXPECT_DOUBLE_EQ(r.decimoSerieA, 810);  // 900 down by tens: the tenth
    // Serie A's 36 players: twelve from 900 down by tens, the rest 700.
    EXPECT_NEAR(r.livelli[0], (12 * 845 + 24 * 700) / 36.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.livelli[1], 730);
    EXPECT_DOUBLE_EQ(r.livelli[2], 730);
    EXPECT_DOUBLE_EQ(r.livelli[3], 650);
    EXPECT_DOUBLE_EQ(r.livelli[4], 900);
    EXPECT_DOUBLE_EQ(r.scarti[0], 15);
    EXPECT_DOUBLE_EQ(r.scarti[1], 10);
    EXPECT_DOUBLE_EQ(r.scarti[2], 20);
    EXPECT_EQ(r.a2SottoB1, 1);  // 700 against the median B1 club's 730
    EXPECT_EQ(sim::RigaStagione(r, 41.26, 31.4),
              "Stagione 2009/10: 41.3 s | rose 10/12/14 (a 10: 2 su 10) | forza A/A2/B1/B2/C1 748/730/730/650/900 (A-C1 -152, "
              "A2 sotto la mediana di B1: 1), scarto dall'obiettivo B1/B2/C1 +15/+10/+20 | svincolati 995: 2, 999: 1 | "
              "miglior svincolato 830, decimo di A 810 | memoria max 31 MB");
    EXPECT_TRUE(sim::RigaStagione(r, std::nullopt, 0).startsWith("Stagione 2009/10: non conclusa | "));
    // With its season end's time; a season not played to its end has none.
    EXPECT_TRUE(sim::RigaStagione(r, 41.26, 31.4, 512).startsWith("Stagione 2009/10: 41.3 s (fine stagione 512 ms) | rose 10/12/14 "));
    EXPECT_TRUE(sim::RigaStagione(r, std::nullopt, 0, 512).startsWith("Stagione 2009/10: non conclusa | "));
}

}  // namespace
}  // namespace corvana::test
