/*
 * Tests how offers and morale references are kept as rows of the career's settings table (Tab_7):
 * Chiave names the kind, Valore holds the player's id as text and Formula the amount. A player's
 * trend compares his current Forza with his stored MORALE reference. Each test gets a fresh
 * FixtureCarriera.
 */
#include "core/Morale.h"
#include "core/Offerte.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

#include <iomanip>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

class OfferteMorale : public ::testing::Test {
protected:
    FixtureCarriera f;
};

TEST_F(OfferteMorale, OfferteMemorizzate) {
    EXPECT_EQ(LeggiOfferta(4), 0.0);
    AggiungiOfferta(4, 120.5);
    EXPECT_EQ(LeggiOfferta(4), 120.5);
    AggiungiOfferta(4, 300);  // a second row: the first one answers
    AggiungiOfferta(6, 90);
    EXPECT_EQ(LeggiOfferta(4), 120.5);
    EXPECT_EQ(f.valore("SELECT Formula FROM Tab_7 WHERE Chiave = 'OFFERTA' AND Valore = '6'").toString(), "90");
    // Both rows for player 4 go, so the count is 0 and the read falls back to 0.0.
    CancellaOfferta(4);
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'OFFERTA' AND Valore = '4'"), 0);
    EXPECT_EQ(LeggiOfferta(4), 0.0);
    EXPECT_EQ(LeggiOfferta(6), 90.0);
}

TEST_F(OfferteMorale, MoraleDellaRosa) {
    f.impostazione("MORALE", "7", "750");  // a former player: rebuilt away
    // With 0 the whole squad's rows are rebuilt: six of them, the former player's dropped, player
    // 1's reference 820.
    CreaMorale(0);
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'MORALE'"), 6);
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'MORALE' AND Valore = '7'"), 0);
    EXPECT_EQ(f.valore("SELECT Formula FROM Tab_7 WHERE Chiave = 'MORALE' AND Valore = '1'").toString(), "820");
    // One player: added beside an existing row.
    CreaMorale(1);
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'MORALE' AND Valore = '1'"), 2);
}

TEST_F(OfferteMorale, Tendenza) {
    f.impostazione("MORALE", "2", "800");
    struct Caso {
        double forza;
        const char* atteso;
    };
    // Against 800 the cases bracket both bounds: 805.6 (800 × 1.007) is still "=" and 805.61 is
    // "+"; 800 / 1.005 is still "=" and 796.01 is "-".
    const Caso casi[]{{805.61, "+"}, {805.6, "="}, {800, "="}, {800 / 1.005, "="}, {796.01, "-"}, {700, "-"}, {900, "+"}};
    for (const Caso& c : casi) {
        f.sav().exec("UPDATE Giocatori_7 SET Forza = ? WHERE Id = 2", {c.forza});
        // The 17 digits show the exact double that failed, since the cases sit a hair from the
        // bounds.
        EXPECT_EQ(CalcolaMoraleGiocatore(2), c.atteso) << std::setprecision(17) << c.forza;
    }
}

TEST_F(OfferteMorale, SenzaRiferimentoNeCreaUno) {
    EXPECT_EQ(CalcolaMoraleGiocatore(3), "=");
    // The missing reference is written as 760 and reads "=". The rise to 770 then reads "+".
    EXPECT_EQ(f.valore("SELECT Formula FROM Tab_7 WHERE Chiave = 'MORALE' AND Valore = '3'").toString(), "760");
    f.sav().exec("UPDATE Giocatori_7 SET Forza = 770 WHERE Id = 3");
    EXPECT_EQ(CalcolaMoraleGiocatore(3), "+");
    // A player who does not exist has no trend, and leaves no row.
    EXPECT_EQ(CalcolaMoraleGiocatore(9999), "=");
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'MORALE' AND Valore = '9999'"), 0);
}

}  // namespace
