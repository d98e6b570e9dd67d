/*
 * Tests for the market levels stored as MERCATO rows in the season's settings table, one per club
 * and keyed by the club id in Valore. CalcolaMercatoBase creates one row per eligible club, with
 * Formula holding the average strength of its players in slots below 13; running it again adds
 * nothing. CalcolaMercato then fills Descr from the gap between the current average and that
 * reference. It also recreates missing rows and removes duplicates.
 */
#include "core/LivelliMercato.h"
#include "platform/db/Valore.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

class LivelliMercato : public ::testing::Test {
protected:
    // The club id is matched as text in Valore, so it is passed through QString::number.
    Valore colonna(const char* colonna, int club) {
        return f.valore(QStringLiteral("SELECT %1 FROM Tab_7 WHERE Chiave = 'MERCATO' AND Valore = ?").arg(colonna),
                        {QString::number(club)});
    }
    // Formula and Descr are stored as text and parsed with Val.
    double formula(int club) { return Val(colonna("Formula", club).toString()); }
    double livello(int club) { return Val(colonna("Descr", club).toString()); }
    long long righe(int club) { return f.conta(TabImpostazioni(7), "Chiave = 'MERCATO' AND Valore = ?", {QString::number(club)}); }
    FixtureCarriera f;
};

TEST_F(LivelliMercato, RigheDiBaseUnaPerSquadra) {
    CalcolaMercatoBase();
    CalcolaMercatoBase();  // run twice, it creates once
    // Clubs of the listed leagues and pools with players in slots below 13.
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'MERCATO'"), 5);
    for (int club : {3, 4, 21, 443, 601}) {
        EXPECT_EQ(righe(club), 1) << club;
        // Descr stays NULL until CalcolaMercato runs.
        EXPECT_TRUE(colonna("Descr", club).isNull()) << club;
    }
    for (int club : {591, 901, 995, 999}) EXPECT_EQ(righe(club), 0) << club;  // DALT, national team, pools
    EXPECT_NEAR(formula(3), (820 + 780 + 760 + 740 + 800 + 700) / 6.0, 1e-6);
    EXPECT_NEAR(formula(4), (750 + 730 + 720) / 3.0, 1e-6);  // the slot-13 player does not count
    EXPECT_NEAR(formula(601), 810, 1e-9);
    // A whole-number average is stored as text without decimals: "810".
    EXPECT_EQ(colonna("Formula", 601).toString(), "810");
}

TEST_F(LivelliMercato, LivelloDallaDistanzaDalRiferimento) {
    CalcolaMercatoBase();
    // Club 4 loses 10 points of average, club 21 gains 6, club 3 stays.
    f.sav().exec("UPDATE Giocatori_7 SET Forza = Forza - 10 WHERE Squadra = 4");
    f.sav().exec("UPDATE Giocatori_7 SET Forza = Forza + 6 WHERE Squadra = 21");
    CalcolaMercato();
    // Club 4's average fell by 10 and its level rose by 25. Club 21's average rose by 6 and its
    // level fell by 15. Both are 2.5 points of level per point of average, in the opposite
    // direction.
    EXPECT_NEAR(livello(4), formula(4) + 25, 1e-6);
    EXPECT_NEAR(livello(21), formula(21) - 15, 1e-6);
    EXPECT_NEAR(livello(3), formula(3), 1e-6);
    EXPECT_NEAR(formula(4), (750 + 730 + 720) / 3.0, 1e-6);  // the reference never changes
}

TEST_F(LivelliMercato, RigaMancanteCreataERigheDoppieTolte) {
    CalcolaMercatoBase();
    f.sav().exec("DELETE FROM Tab_7 WHERE Chiave = 'MERCATO' AND Valore = '21'");
    // A second row for club 443, with Formula 700, is added after the base row.
    f.impostazione("MERCATO", "443", "700", "");
    f.sav().exec("UPDATE Squadre_7 SET Serie = 'ULE' WHERE Id = 601");  // EU → ULE: the row is keyed by id
    CalcolaMercato();
    for (int club : {3, 4, 21, 443, 601}) EXPECT_EQ(righe(club), 1) << club;
    // The recreated row for club 21 takes the current average as its reference, so its level
    // equals its formula.
    EXPECT_NEAR(formula(21), (680 + 660 + 640) / 3.0, 1e-6);
    EXPECT_NEAR(livello(21), formula(21), 1e-6);
    // The later duplicate with 700 is removed, and 605 remains as both reference and level.
    EXPECT_NEAR(formula(443), 605, 1e-9);  // the first row written is kept
    EXPECT_NEAR(livello(443), 605, 1e-9);
    EXPECT_NEAR(livello(601), 810, 1e-9);
}

}  // namespace

namespace {

// Against the fully built base database, each club in the SerieMercato leagues gets exactly one
// row with its own id, and no reference falls outside 300 to 1200.
TEST(LivelliMercatoBase, UnaRigaPerOgniSquadraDeiCampionatiVeri) {
    FixtureCarriera::Opzioni o;
    o.baseCostruita = true;
    FixtureCarriera f(o);
    CalcolaMercatoBase();
    const long long squadre =
        f.valore(QStringLiteral("SELECT count(*) FROM base.SQUADRE_BASE WHERE Serie IN (%1)").arg(SerieMercato())).toLong();
    EXPECT_GT(squadre, 300);
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'MERCATO'"), squadre);
    EXPECT_EQ(f.valore("SELECT count(DISTINCT Valore) FROM Tab_7 WHERE Chiave = 'MERCATO'").toLong(), squadre);
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'MERCATO' AND (Val(Formula) < 300 OR Val(Formula) > 1200)"), 0);
}

}  // namespace
