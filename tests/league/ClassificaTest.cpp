#include "league/Classifica.h"
#include "core/Contesto.h"
#include "core/Schema.h"
#include "platform/base/Stato.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

class ClassificaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStato();
        ctx().DbSalvataggio = Database::apri(dir.filePath("c.sav"), "k", true);
        ctx().SlotCarriera = 7;
        CreaTabelleCarriera(DbSav(), 7);
        // Serie A: 10, 11, 12, 13; A2: 20, 21; a foreign club 600.
        for (auto [id, serie] : {std::pair{10, "A"}, {11, "A"}, {12, "A"}, {13, "A"}, {20, "A2"}, {21, "A2"}, {600, "EU"}})
            DbSav().exec("INSERT INTO Squadre_7 (Id, Serie, Vinte, Perse, VinteF, PERSEF, PF, PS, PFF, PSF, Posizione) "
                         "VALUES (?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                         {id, serie});
    }
    void TearDown() override { ResetStato(); }
    void Gara(const char* data, const char* serie, int casa, int ospiti, int pf, int ps) {
        DbSav().exec("INSERT INTO Calendario_7 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista) "
                     "VALUES (?, 1, ?, ?, ?, 0, 0, ?, ?, 0)",
                     {data, serie, casa, ospiti, pf, ps});
    }
    int Campo(int id, const char* campo) { return DbSav().cerca(TabSquadre(7), id, campo).toInt(); }
    QTemporaryDir dir;
};

TEST_F(ClassificaTest, ALeagueDayCountsWinsPointsAndPositions) {
    Gara("2007-10-07", "A", 10, 11, 81, 77);
    Gara("2007-10-07", "A", 12, 13, 70, 90);
    Gara("2007-10-07", "CIQ", 20, 21, 99, 60);  // a cup game of the same date is not a league game
    Gara("2007-10-14", "A", 11, 10, 0, 0);      // not played yet
    // A second row of club 10 outside the leagues takes no league sums.
    DbSav().exec("INSERT INTO Squadre_7 (Id, Serie, Vinte, Perse, VinteF, PERSEF, PF, PS, PFF, PSF, Posizione) "
                 "VALUES (10, 'EU', 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    ctx().DataCorrente = Data(2007, 10, 7);
    AggiornaClassifica();
    EXPECT_EQ(DbSav().scalar("SELECT Vinte + PF FROM Squadre_7 WHERE Id = 10 AND Serie = 'EU'").toInt(), 0);

    EXPECT_EQ(DbSav().scalar("SELECT V FROM Calendario_7 WHERE Casa = 10 AND PF = 81").toInt(), 1);
    EXPECT_EQ(DbSav().scalar("SELECT P FROM Calendario_7 WHERE Casa = 10 AND PF = 81").toInt(), 0);
    EXPECT_EQ(DbSav().scalar("SELECT P FROM Calendario_7 WHERE Casa = 12").toInt(), 1);
    // Cup rows get their flags too, but count nothing in the league tables.
    EXPECT_EQ(DbSav().scalar("SELECT V FROM Calendario_7 WHERE Serie = 'CIQ'").toInt(), 1);
    EXPECT_EQ(Campo(20, "Vinte"), 0);
    EXPECT_EQ(Campo(20, "PF"), 0);

    struct Atteso {
        int id, vinte, perse, vintef, persef, pf, ps, pff, psf, posizione;
    };
    const Atteso attesi[] = {
        {10, 1, 0, 0, 0, 81, 77, 0, 0, 2},
        {11, 0, 0, 0, 1, 0, 0, 77, 81, 3},
        {12, 0, 1, 0, 0, 70, 90, 0, 0, 4},
        {13, 0, 0, 1, 0, 0, 0, 90, 70, 1},
    };
    for (const Atteso& a : attesi) {
        EXPECT_EQ(Campo(a.id, "Vinte"), a.vinte) << a.id;
        EXPECT_EQ(Campo(a.id, "Perse"), a.perse) << a.id;
        EXPECT_EQ(Campo(a.id, "VinteF"), a.vintef) << a.id;
        EXPECT_EQ(Campo(a.id, "PERSEF"), a.persef) << a.id;
        EXPECT_EQ(Campo(a.id, "PF"), a.pf) << a.id;
        EXPECT_EQ(Campo(a.id, "PS"), a.ps) << a.id;
        EXPECT_EQ(Campo(a.id, "PFF"), a.pff) << a.id;
        EXPECT_EQ(Campo(a.id, "PSF"), a.psf) << a.id;
        EXPECT_EQ(Campo(a.id, "Posizione"), a.posizione) << a.id;
    }
    // Level clubs of a group get distinct positions, by club id.
    EXPECT_EQ(Campo(20, "Posizione"), 1);
    EXPECT_EQ(Campo(21, "Posizione"), 2);
    EXPECT_EQ(Campo(600, "Posizione"), 0);  // outside the leagues: untouched
    // A place goes to every row of the club's id.
    EXPECT_EQ(DbSav().scalar("SELECT Posizione FROM Squadre_7 WHERE Id = 10 AND Serie = 'EU'").toInt(), 2);
}

TEST_F(ClassificaTest, WinsRankAboveDifferenceAndEarlierUnflaggedGamesAreNotCounted) {
    Gara("2007-10-07", "A", 10, 11, 60, 59);   // 10: one win, +1
    Gara("2007-10-07", "A", 12, 13, 120, 60);  // 12: one win, +60
    Gara("2007-10-01", "A", 13, 10, 100, 50);  // played earlier, never counted
    ctx().DataCorrente = Data(2007, 10, 7);
    AggiornaClassifica();
    EXPECT_EQ(Campo(12, "Posizione"), 1);
    EXPECT_EQ(Campo(10, "Posizione"), 2);
    EXPECT_EQ(Campo(13, "Vinte"), 0);

    Gara("2007-10-14", "A", 11, 12, 80, 70);
    ctx().DataCorrente = Data(2007, 10, 14);
    AggiornaClassifica();
    EXPECT_EQ(Campo(11, "Vinte"), 1);
    EXPECT_EQ(Campo(12, "PERSEF"), 1);
    EXPECT_EQ(Campo(12, "Vinte"), 1);  // the earlier day is not counted twice
    // A club that did not play keeps its counters and may still move.
    EXPECT_EQ(Campo(12, "Posizione"), 1);
    EXPECT_EQ(Campo(11, "Posizione"), 2);
    EXPECT_EQ(Campo(10, "Posizione"), 3);
    EXPECT_EQ(Campo(10, "Vinte"), 1);
    EXPECT_EQ(Campo(10, "PF"), 60);
}

}  // namespace
