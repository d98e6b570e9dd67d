// The table of a European group: the order of its clubs, what counts, and
// the desk's standings panel reading the same table.
#include "eurocups/ClassificaGirone.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using test::FixtureCarriera;

namespace {

class ClassificaGironeTest : public ::testing::Test {
protected:
    ClassificaGironeTest() {
        for (int id : {51, 52, 53, 54, 55}) f.squadra(id, QStringLiteral("S%1").arg(id), "Citta", "EU");
    }
    static QStringList righe(const std::vector<RigaGirone>& tabella) {
        QStringList r;
        for (const RigaGirone& g : tabella) r << QStringLiteral("%1:%2V%3P%4").arg(g.id).arg(g.vinte).arg(g.perse).arg(g.differenza());
        return r;
    }
    QStringList ordine(const QString& serie, int fino = 0) { return righe(ClassificaGirone(serie, Data(2007, 9, 1), fino)); }
    FixtureCarriera f;
};

TEST_F(ClassificaGironeTest, WinsThenDifferenceThenClubId) {
    // 55 wins twice by a point, ahead of 53's one win by +20; then the
    // one-win clubs by difference; 54 has only a game still to play.
    f.partita("2007-10-23", "UL1A", 55, 51, 71, 70, {{"Gio", 1}});
    f.partita("2007-10-23", "UL1A", 53, 52, 90, 40, {{"Gio", 1}});
    f.partita("2007-10-30", "UL1A", 52, 55, 70, 71, {{"Gio", 2}});
    f.partita("2007-10-30", "UL1A", 51, 53, 90, 60, {{"Gio", 2}});
    f.partita("2007-11-06", "UL1A", 52, 51, 90, 60, {{"Gio", 3}});
    f.partita("2007-11-06", "UL1A", 54, 53, 0, 0, {{"Gio", 3}});
    EXPECT_EQ(ordine("UL1A"), (QStringList{"55:2V0P2", "53:1V1P20", "51:1V2P-1", "52:1V2P-21", "54:0V0P0"}))
        << ordine("UL1A").join(' ').toStdString();
}

TEST_F(ClassificaGironeTest, LevelClubsGoByIdAndOnlyThisSeasonUpToTheRoundCounts) {
    f.partita("2007-10-23", "EU2D", 53, 52, 80, 70, {{"Gio", 1}});
    f.partita("2007-10-23", "EU2D", 51, 54, 80, 70, {{"Gio", 1}});
    f.partita("2007-10-30", "EU2D", 52, 53, 90, 70, {{"Gio", 2}});
    f.partita("2007-09-01", "EU2D", 54, 51, 99, 50, {{"Gio", 1}});  // on the season's first day: an older season's
    EXPECT_EQ(ordine("EU2D"), (QStringList{"51:1V0P10", "52:1V1P10", "53:1V1P-10", "54:0V1P-10"}));
    // After round 1 only: 51 and 53 level on everything, by id.
    EXPECT_EQ(ordine("EU2D", 1), (QStringList{"51:1V0P10", "53:1V0P10", "52:0V1P-10", "54:0V1P-10"}));
    EXPECT_TRUE(ordine("EU2E").isEmpty());
}

TEST_F(ClassificaGironeTest, GroupsReadTogetherGetEachTheTableOfItsOwnGames) {
    // Club 53 in two groups has a line in each; an older season's game and
    // a group not asked for count nowhere.
    f.partita("2007-10-23", "UL1A", 55, 53, 71, 70, {{"Gio", 1}});
    f.partita("2007-10-30", "UL1A", 51, 55, 90, 60, {{"Gio", 2}});
    f.partita("2007-10-23", "UL1B", 53, 52, 90, 40, {{"Gio", 1}});
    f.partita("2007-10-30", "UL1B", 54, 53, 0, 0, {{"Gio", 2}});
    f.partita("2007-08-30", "UL1A", 53, 51, 99, 50, {{"Gio", 1}});
    f.partita("2007-10-23", "UL1D", 51, 52, 80, 70, {{"Gio", 1}});
    const auto tabelle = TabelleGironi({QStringLiteral("UL1A"), QStringLiteral("UL1B"), QStringLiteral("UL1C")}, Data(2007, 9, 1));
    ASSERT_EQ(tabelle.size(), 3u);
    EXPECT_EQ(righe(tabelle[0]), (QStringList{"51:1V0P30", "55:1V1P-29", "53:0V1P-1"})) << righe(tabelle[0]).join(' ').toStdString();
    EXPECT_EQ(righe(tabelle[1]), (QStringList{"53:1V0P50", "54:0V0P0", "52:0V1P-50"})) << righe(tabelle[1]).join(' ').toStdString();
    EXPECT_TRUE(tabelle[2].empty());
    for (size_t k = 0; k < 2; ++k) {
        const auto solo = ClassificaGirone(k == 0 ? QStringLiteral("UL1A") : QStringLiteral("UL1B"), Data(2007, 9, 1));
        ASSERT_EQ(solo.size(), tabelle[k].size());
        for (size_t i = 0; i < solo.size(); ++i) EXPECT_EQ(solo[i].nome(), tabelle[k][i].nome());
    }
}

TEST_F(ClassificaGironeTest, TheDeskPanelShowsTheSameTable) {
    f.partita("2007-10-23", "EU1B", 54, 52, 80, 70, {{"Gio", 1}});
    f.partita("2007-10-23", "EU1B", 51, 53, 80, 70, {{"Gio", 1}});
    const auto righe = ClassificaLato(QStringLiteral("EU1B"));
    EXPECT_EQ(righe[7].nome, "S51 Citta");
    EXPECT_EQ(righe[7].punti, 2);
    EXPECT_EQ(righe[8].nome, "S54 Citta");
    EXPECT_EQ(righe[8].punti, 2);
    EXPECT_EQ(righe[9].nome, "S52 Citta");
    EXPECT_EQ(righe[9].punti, 0);
    EXPECT_EQ(righe[10].nome, "S53 Citta");
    EXPECT_EQ(righe[10].punti, 0);
    EXPECT_TRUE(righe[0].nome.isEmpty());
}

}  // namespace
