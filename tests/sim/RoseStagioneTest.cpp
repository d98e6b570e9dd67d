// The simulator's line of a season: the league squads, the pools and the
// strongest free player against Serie A's tenth, as the career stands.
#include "RoseStagione.h"

#include "clubupdate/AiutoClub.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

TEST(RoseStagioneSimulatore, SquadsOfTheLeaguesPoolsAndTheBestFreePlayer) {
    FixtureCarriera fx{FixtureCarriera::Opzioni{7, 3, false}};
    // Serie A: 14, 12 and 10 players from 700 up; a C1 club of 10; a foreign
    // club of 18, outside the leagues.
    SquadraConGiocatori(fx, 3, "A", 100, 14, 7, 700);
    SquadraConGiocatori(fx, 4, "A", 200, 12, 6, 700);
    SquadraConGiocatori(fx, 5, "A", 300, 10, 5, 700);
    SquadraConGiocatori(fx, 40, "C1A", 400, 10, 5, 900);
    SquadraConGiocatori(fx, 601, "EU", 600, 18, 9, 990, QStringLiteral("GRE"));
    for (int i = 0; i < 12; ++i)
        fx.sav().exec(QStringLiteral("UPDATE %1 SET Forza = ? WHERE Id = ?").arg(fx.tab("Giocatori_")), {900 - 10 * i, 100 + i});
    fx.squadra(995, "Svincolati", "", "SVIN");
    fx.squadra(999, "Liberi", "", "SVIN");
    fx.giocatore(700, 995, "PM", 830);
    fx.giocatore(701, 995, "G", 990, {{"Nascosto", 1}});  // never on the market
    fx.giocatore(702, 999, "C", 820);
    fx.giocatore(703, 999, "C", 995, {{"Ritiro", 1}});  // retired

    const sim::RoseStagione r = sim::LeggiRoseStagione(2009);
    EXPECT_EQ(r.club, 4);
    EXPECT_EQ(r.minimo, 10);
    EXPECT_EQ(r.mediana, 12);
    EXPECT_EQ(r.massimo, 14);
    EXPECT_EQ(r.aDieci, 2);
    EXPECT_EQ(r.pool995, 2);
    EXPECT_EQ(r.pool999, 1);
    EXPECT_DOUBLE_EQ(r.migliorSvincolato, 830);
    EXPECT_DOUBLE_EQ(r.decimoSerieA, 810);  // 900 down by tens: the tenth
    EXPECT_EQ(
        sim::RigaStagione(r, 41.26, 31.4),
        "Stagione 2009/10: 41.3 s | rose 10/12/14 (a 10: 2 su 4) | svincolati 995: 2, 999: 1 | miglior svincolato 830, decimo di A 810 | "
        "memoria max 31 MB");
    EXPECT_TRUE(sim::RigaStagione(r, std::nullopt, 0).startsWith("Stagione 2009/10: non conclusa | "));
    // With its season end's time; a season not played to its end has none.
    EXPECT_TRUE(sim::RigaStagione(r, 41.26, 31.4, 512).startsWith("Stagione 2009/10: 41.3 s (fine stagione 512 ms) | rose 10/12/14 "));
    EXPECT_TRUE(sim::RigaStagione(r, std::nullopt, 0, 512).startsWith("Stagione 2009/10: non conclusa | "));
}

}  // namespace
}  // namespace corvana::test
