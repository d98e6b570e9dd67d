/*
 * Tests shirt numbering on a fresh save in a temporary directory, with career slot 3 and user club
 * 50. Each number is a Tab_3 row keyed 'NUM', one per player, with the player id in Valore and the
 * number in Formula. Manual assignment, automatic numbering, cleanup of stale rows and the players
 * left unnumbered are all checked through those rows.
 */
#include "squad/Numeri.h"
#include "core/Contesto.h"
#include "core/Schema.h"
#include "platform/base/Stato.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

class NumeriTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStato();
        ctx().DbSalvataggio = Database::apri(dir.filePath("c.sav"), "k", true);
        ctx().SlotCarriera = 3;
        ctx().IdSquadraUtente = 50;
        // The slot passed here must match SlotCarriera, since the helpers below query the _3
        // tables.
        CreaTabelleCarriera(DbSav(), 3);
    }
    void TearDown() override { ResetStato(); }
    void Giocatore(int id, int squadra, int posiz) {
        DbSav().exec("INSERT INTO Giocatori_3 (Id, Squadra, Posiz, Cognome) VALUES (?, ?, ?, 'X')", {id, squadra, posiz});
    }
    int Righe() { return DbSav().scalar("SELECT count(*) FROM Tab_3 WHERE Chiave = 'NUM'").toInt(); }
    QTemporaryDir dir;
};

// Player 4 keeps 5. The others go by Posiz 0, 1, 2: player 3 takes 4, player 2 skips the taken 5
// for 6, and player 1 takes 7. That numbers three, and a second pass numbers none.
TEST_F(NumeriTest, AutomaticNumberingFillsTheSmallestFreeNumbersInDepthOrder) {
    Giocatore(1, 50, 2);
    Giocatore(2, 50, 1);
    Giocatore(3, 50, 0);  // unplaced players come first
    Giocatore(4, 50, 3);
    ASSERT_TRUE(AssegnaNumeroMaglia(4, 5));
    EXPECT_EQ(NumeraAutomaticamente(), 3);
    EXPECT_EQ(NumeroMaglia(3), 4);
    EXPECT_EQ(NumeroMaglia(2), 6);
    EXPECT_EQ(NumeroMaglia(1), 7);
    EXPECT_EQ(NumeroMaglia(4), 5);  // numbers already given never change
    EXPECT_EQ(NumeraAutomaticamente(), 0);
    EXPECT_EQ(Righe(), 4);
}

TEST_F(NumeriTest, OneRowPerPlayerAndOnePlayerPerNumber) {
    Giocatore(1, 50, 1);
    Giocatore(2, 50, 2);
    EXPECT_TRUE(AssegnaNumeroMaglia(1, 10));
    EXPECT_FALSE(AssegnaNumeroMaglia(2, 10));  // taken
    // Accepted numbers lie between 4 and 21: 3 and 22 are refused, while 4 and 21 are given in the
    // other tests.
    EXPECT_FALSE(AssegnaNumeroMaglia(2, 3));   // out of range
    EXPECT_FALSE(AssegnaNumeroMaglia(2, 22));
    EXPECT_TRUE(AssegnaNumeroMaglia(1, 11));  // the old number becomes free
    EXPECT_EQ(Righe(), 1);
    EXPECT_TRUE(AssegnaNumeroMaglia(2, 10));
    EXPECT_EQ(DbSav().scalar("SELECT Formula FROM Tab_3 WHERE Valore = '2'").toString(), "10");
}

TEST_F(NumeriTest, StaleRowsGoExceptForAllStarLoansAndAFullSetLeavesPlayersWithout) {
    for (int i = 0; i < 17; ++i) Giocatore(100 + i, 50, i + 1);
    Giocatore(200, 997, 1);  // lent to the All-Star squad: keeps his number
    Giocatore(201, 60, 1);   // sold
    ASSERT_TRUE(AssegnaNumeroMaglia(200, 21));
    ASSERT_TRUE(AssegnaNumeroMaglia(201, 20));
    PulisciNumeriMaglia();
    EXPECT_EQ(NumeroMaglia(201), 0);
    EXPECT_EQ(NumeroMaglia(200), 21);
    Giocatore(118, 50, 19);  // a nineteenth player finds no number
    // Once 201's 20 is cleared and 200 keeps 21, numbers 4 to 20 are free. That is seventeen
    // numbers for eighteen club players, so 118, last in depth order, gets none.
    EXPECT_EQ(NumeraAutomaticamente(), 17);
    EXPECT_EQ(GiocatoriSenzaNumero(), std::vector<int>{118});
    EXPECT_EQ(Righe(), 18);
}

}  // namespace
