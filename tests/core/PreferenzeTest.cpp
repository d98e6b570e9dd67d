/*
 * Checks how the options the user turned off are kept as rows of Tab_7 under the key 'BATCH', one
 * code per row. SalvaPreferenze rewrites those rows from a set of codes. CaricaPreferenze reads
 * them back into the flags that preferenze() returns. LeggiOpzioniSpente returns the known codes
 * stored. The tests seed rows directly, run the calls in turn and read the rows back in storage
 * order.
 */
#include "core/Preferenze.h"
#include "../frame/FixtureFrame.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

// The career starts and ends from the process state as it started.
class Preferenze : public ::testing::Test {
protected:
    // Reading by rowid returns the rows in the order they were written, so the tests can check the
    // saved order.
    QStringList righe() {
        QStringList r;
        auto cur = c.db().query("SELECT Valore FROM Tab_7 WHERE Chiave = 'BATCH' ORDER BY rowid");
        while (cur.next()) r << cur["Valore"].toString();
        return r;
    }
    // Writes a raw row without going through SalvaPreferenze, so the tests can plant stale,
    // unknown or duplicate values.
    void riga(const char* v) { c.db().exec("INSERT INTO Tab_7 (Chiave, Valore) VALUES ('BATCH', ?)", {v}); }
    test::CarrieraFrame c;
};

TEST_F(Preferenze, NewCareerRowRoundTrips) {
    riga("RIGE");
    CaricaPreferenze();
    EXPECT_TRUE(preferenze().RigenerazioneSpenta);
    EXPECT_FALSE(preferenze().SaltoDisattivato);
    SalvaPreferenze(LeggiOpzioniSpente());
    EXPECT_EQ(righe(), QStringList{"RIGE"});
}

TEST_F(Preferenze, SavedInTheScreensOrderAndLoadedIntoTheFlags) {
    SalvaPreferenze({"UL", "EU", "ELABB", "RSA1", "FEC"});
    // The rows follow the screen's order, neither the order given nor the set's sorted order (EU,
    // ELABB, FEC, RSA1, UL).
    EXPECT_EQ(righe(), (QStringList{"RSA1", "ELABB", "EU", "UL", "FEC"}));
    CaricaPreferenze();
    const FlagPreferenze& f = preferenze();
    EXPECT_TRUE(f.NascondiRSA1 && f.SaltoDisattivato && f.NascondiEU && f.NascondiUL && f.NascondiFEC);
    EXPECT_FALSE(f.NascondiRSALTRI || f.NascondiCOB || f.RigenerazioneSpenta || f.NascondiPLC1);
}

TEST_F(Preferenze, EverythingTickedLeavesNoRow) {
    riga("EU");
    riga("NAZIO");
    // Saving an empty set leaves no 'BATCH' row, so nothing is hidden on the next load.
    SalvaPreferenze({});
    EXPECT_TRUE(righe().isEmpty());
    CaricaPreferenze();
    EXPECT_FALSE(preferenze().NascondiEU);
}

TEST_F(Preferenze, UnknownLowerCaseAndDuplicateRows) {
    riga("eu");  // not a code: ignored
    riga("XYZ");
    riga("COB");
    riga("COB");    // a duplicate means the same as one row
    riga("NAZIO");  // read elsewhere, sets no flag
    const auto spente = LeggiOpzioniSpente();
    EXPECT_EQ(spente, (std::set<QString>{"COB", "NAZIO"}));
    CaricaPreferenze();
    EXPECT_TRUE(preferenze().NascondiCOB);
    EXPECT_FALSE(preferenze().NascondiEU);
    SalvaPreferenze(spente);
    EXPECT_EQ(righe(), (QStringList{"NAZIO", "COB"}));  // the stray rows are gone
}

TEST_F(Preferenze, OtherSettingsRowsAreLeftAlone) {
    // A row under another key must survive the delete-and-rewrite of the 'BATCH' rows.
    c.db().exec("INSERT INTO Tab_7 (Chiave, Valore, Formula) VALUES ('SCHEMA', '1', 'Uomo')");
    SalvaPreferenze({"PLA1"});
    EXPECT_EQ(c.db().scalar("SELECT COUNT(*) FROM Tab_7 WHERE Chiave = 'SCHEMA'").toInt(), 1);
}

}  // namespace
