/*
 * Tests the season contracts of the user club, team 30 in career slot 4: the league multipliers,
 * how offers are generated into Sponsor_4, Tecnico_4 and TV_4, the signing rules and the automatic
 * signing of the best offers. Before each test the fixture clears shared state, opens a save in a
 * temporary directory, creates the slot-4 tables and seeds the random generator. Each test then
 * sets the club's league with Serie and, where exact figures matter, scripts the random draws with
 * Draws before generating offers. Refusals are checked through the messages collected by the
 * autopilot.
 */
#include "club/ContrattiStagione.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Schema.h"
#include "platform/base/Casuale.h"
#include "platform/base/Stato.h"

#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

class ContrattiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetStato();
        ctx().DbSalvataggio = Database::apri(dir.filePath("c.sav"), "k", true);
        // Slot 4 is why every table queried below carries the _4 suffix; CreaTabelleCarriera is
        // given the same number.
        ctx().SlotCarriera = 4;
        ctx().IdSquadraUtente = 30;
        CreaTabelleCarriera(DbSav(), 4);
        // The fixed seed keeps offers that are not scripted through Draws the same from run to
        // run.
        ImpostaSeme(7);
    }
    void TearDown() override { ResetStato(); }
    // Leaves a single team row, for team 30 as set in SetUp, so the contract code reads exactly
    // the given league.
    void Serie(const char* s) {
        DbSav().exec("DELETE FROM Squadre_4");
        DbSav().exec("INSERT INTO Squadre_4 (Id, Serie) VALUES (30, ?)", {s});
    }
    // The lambda owns its copy of the queue and is mutable, so each call pops one value; once the
    // queue is empty it keeps returning 0.5, e.g. Draws({0.8}) yields 0.8, 0.5, 0.5 and so on.
    void Draws(std::deque<double> d) {
        ImpostaSorgente([d]() mutable {
            const double x = d.empty() ? 0.5 : d.front();
            if (!d.empty()) d.pop_front();
            return x;
        });
    }
    QTemporaryDir dir;
};

// Values are compared with exact equality; e.g. B2C keeps 0.4 for the technical sponsor but gives
// 0.2 for sponsors and 0 for TV, and EU gives zero to all three.
TEST_F(ContrattiTest, LeagueMultipliers) {
    struct Caso {
        const char* serie;
        double tecnico, sponsor, tv;
    };
    const Caso casi[] = {{"A", 1, 1, 1},       {"A2", 0.8, 0.8, 0.8}, {"B1B", 0.6, 0.6, 0.6},
                         {"B2C", 0.4, 0.2, 0}, {"C1H", 0.2, 0.1, 0},  {"EU", 0, 0, 0}};
    for (const Caso& c : casi) {
        EXPECT_EQ(MoltiplicatoreContratto(Contratto::Tecnico, c.serie), c.tecnico) << c.serie;
        EXPECT_EQ(MoltiplicatoreContratto(Contratto::Sponsor, c.serie), c.sponsor) << c.serie;
        EXPECT_EQ(MoltiplicatoreContratto(Contratto::TV, c.serie), c.tv) << c.serie;
    }
}

TEST_F(ContrattiTest, SponsorPositionFollowsThePremiumBand) {
    Serie("A2");
    // Per offer: league premium, position, cup, play-off, contract, European.
    Draws({0.8, 0.1, 0.5, 0.5, 0.5, 0.5, 0.6, 0.7, 0.5, 0.5, 0.5, 0.5, 0.3, 0.99, 0.5, 0.5, 0.5, 0.5});
    // The 18 draws are three offers of six. Premium draws 0.8, 0.6 and 0.3 give 640, 480 and 240,
    // which is 800 times the draw in A2, and position draws 0.1, 0.7 and 0.99 give positions 1, 8
    // and 14. The remaining five offers run on the fallback 0.5.
    PreparaOfferteSponsor();
    // Restoring straight after the call keeps the scripted queue confined to this one generation.
    RipristinaSorgente();
    struct Atteso {
        int id;
        double camp;
        int pos;
    };
    for (const Atteso& a : {Atteso{0, 640, 1}, Atteso{1, 480, 8}, Atteso{2, 240, 14}}) {
        Cursore q = DbSav().query("SELECT camp_inc, camp_pos FROM Sponsor_4 WHERE Id = ?", {a.id});
        ASSERT_TRUE(q.next());
        EXPECT_NEAR(q["camp_inc"].toDouble(), a.camp, 1e-9) << a.id;
        EXPECT_EQ(q["camp_pos"].toInt(), a.pos) << a.id;
    }
    EXPECT_EQ(DbSav().scalar("SELECT count(*) FROM Sponsor_4").toInt(), 8);
    PreparaOfferteSponsor();  // offers are created only once a season
    EXPECT_EQ(DbSav().scalar("SELECT count(*) FROM Sponsor_4").toInt(), 8);
}

TEST_F(ContrattiTest, ExactlyThreeSponsorsAndThenTheChoiceIsFinal) {
    Serie("C1A");
    PreparaOfferteSponsor();
    EXPECT_LE(DbSav().scalar("SELECT max(base_inc) FROM Sponsor_4").toDouble(), 166);
    // Two Ids, four Ids and a repeated Id are each refused with a message, which is why three
    // messages follow.
    EXPECT_FALSE(FirmaSponsor({1, 2}));
    EXPECT_FALSE(FirmaSponsor({1, 2, 3, 4}));
    EXPECT_FALSE(FirmaSponsor({1, 1, 2}));
    EXPECT_EQ(autopilota().messaggi().size(), 3);
    EXPECT_EQ(autopilota().messaggi()[0].testo, "Attenzione! E' necessario selezionare 3 sponsor!");
    EXPECT_FALSE(SponsorFirmati());
    EXPECT_TRUE(FirmaSponsor({5, 0, 2}));
    EXPECT_TRUE(FirmaSponsor({1, 3, 4}));  // nothing changes once signed
    EXPECT_EQ(DbSav().scalar("SELECT group_concat(Id) FROM (SELECT Id FROM Sponsor_4 WHERE Scelto = 1 ORDER BY Id)").toString(), "0,2,5");
}

TEST_F(ContrattiTest, TechnicalSponsorAndTvRights) {
    Serie("C1A");
    PreparaOfferteTecnico();
    EXPECT_EQ(DbSav().scalar("SELECT count(*) FROM Tecnico_4").toInt(), 5);
    EXPECT_LE(DbSav().scalar("SELECT max(contratto) FROM Tecnico_4").toDouble(), 40);
    EXPECT_TRUE(FirmaTecnico(3));
    // Returns true, yet the row chosen first stays the only one marked.
    EXPECT_TRUE(FirmaTecnico(1));
    EXPECT_EQ(DbSav().scalar("SELECT Id FROM Tecnico_4 WHERE Scelto = 1").toInt(), 3);

    // A C1 club's TV pays nothing for league and cup games; the fifth row appears.
    PreparaOfferteTV();
    EXPECT_EQ(DbSav().scalar("SELECT count(*) FROM TV_4").toInt(), 5);
    // Zero in both columns matches the TV multiplier of 0 that LeagueMultipliers checks for C1
    // leagues.
    EXPECT_EQ(DbSav().scalar("SELECT max(Campionato) + max(ITALIA) FROM TV_4").toDouble(), 0);
    EXPECT_TRUE(FirmaTV(1));
    EXPECT_TRUE(FirmaTV(4));  // TV can be changed at any time
    // Signing 4 marks the row whose TV value is 5 and clears the earlier choice, so exactly one
    // row stays chosen.
    EXPECT_EQ(DbSav().scalar("SELECT group_concat(TV) FROM TV_4 WHERE Scelto = 1").toString(), "5");

    Serie("A");
    // Zeroing the amounts and choices lets the check below see the call fill them again for a
    // Serie A club.
    DbSav().exec("UPDATE TV_4 SET Campionato = 0, PlayOff = 0, Coppe = 0, ITALIA = 0, Scelto = 0");
    PreparaOfferteTV();
    EXPECT_EQ(DbSav()
                  .scalar("SELECT count(*) FROM TV_4 WHERE ITALIA = Campionato AND PlayOff >= Campionato "
                          "AND Coppe >= Campionato AND Campionato > 0")
                  .toInt(),
              5);
}

TEST_F(ContrattiTest, TheCarefulUserSignsEverythingOnce) {
    Serie("B2A");
    FirmaContrattiMigliori();
    EXPECT_TRUE(TecnicoFirmato());
    EXPECT_TRUE(SponsorFirmati());
    EXPECT_TRUE(TVFirmata());
    EXPECT_EQ(DbSav().scalar("SELECT count(*) FROM Sponsor_4 WHERE Scelto = 1").toInt(), 3);
    FirmaContrattiMigliori();
    EXPECT_EQ(DbSav().scalar("SELECT count(*) FROM Sponsor_4 WHERE Scelto = 1").toInt(), 3);
    EXPECT_TRUE(autopilota().messaggi().isEmpty());
}

}  // namespace
