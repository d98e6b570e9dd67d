/*
 * Checks three writers of the settings table Tab_7. CreaSchemi seeds the tactical schemes only
 * when none exist. AggiornaSerieRisultati stores the user's current run of wins or defeats under
 * 'SER_V' or 'SER_N', working back from the newest played game. RegistraRecord raises a stored
 * record and never lowers it. Each test prepares rows through the fixture, calls the function and
 * reads Tab_7 back.
 */
#include "core/Contesto.h"
#include "core/Record.h"
#include "core/Schemi.h"
#include "platform/base/Data.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

class SchemiRecord : public ::testing::Test {
protected:
    // Returns the Valore of the first row with that key, or an empty string when there is none.
    QString record(const char* chiave) { return f.valore("SELECT Valore FROM Tab_7 WHERE Chiave = ?", {chiave}).toString(); }
    FixtureCarriera f;
};

TEST_F(SchemiRecord, SchemiCreatiUnaVolta) {
    CreaSchemi();
    // A second call must add nothing: the count of exactly 11 below proves the seeding ran only
    // once.
    CreaSchemi();
    Cursore c = f.sav().query("SELECT Valore, Formula, Descr FROM Tab_7 WHERE Chiave = 'SCHEMA' ORDER BY rowid");
    const QStringList nomi{"Uomo", "2-3", "3-2", "Box", "Pressing", "Due", "Tre", "Contropiede", "Isolamento", "Pick", "Riposo"};
    int i = 0;
    while (c.next()) {
        ASSERT_LT(i, nomi.size());
        EXPECT_EQ(c["Valore"].toString(), QString::number(i));
        EXPECT_EQ(c["Formula"].toString(), nomi[i]);
        EXPECT_EQ(c["Descr"].toString(), "50");
        ++i;
    }
    EXPECT_EQ(i, 11);
}

TEST_F(SchemiRecord, UnSoloSchemaEsistenteNonSiCompleta) {
    // A single existing scheme is enough to stop the seeding, and its own Descr of 63 is kept.
    f.impostazione("SCHEMA", "4", "Pressing", "63");
    CreaSchemi();
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'SCHEMA'"), 1);
    EXPECT_EQ(f.valore("SELECT Descr FROM Tab_7 WHERE Chiave = 'SCHEMA'").toString(), "63");
}

TEST_F(SchemiRecord, SerieDiRisultati) {
    // Results of the user's club, newest first: V win, P defeat, D level,
    // F a friendly win, A a game of other clubs (ignored).
    struct Caso {
        const char* esiti;
        const char* chiave;
        int conta;
    };
    // Traced for "PDPV": the newest game is P, the level D is passed over, the next P makes two,
    // and V ends the run, so SER_N is 2. Friendlies and other clubs' games are skipped the same
    // way, so "FFPV" gives SER_N 1 and "AVAV" gives SER_V 2.
    const Caso casi[]{{"VVPV", "SER_V", 2}, {"PDPV", "SER_N", 2}, {"V", "SER_V", 1},  {"DDPPPV", "SER_N", 3}, {"FFPV", "SER_N", 1},
                      {"AVAV", "SER_V", 2}, {"", nullptr, 0},     {"DD", nullptr, 0}, {"FF", nullptr, 0}};
    for (const Caso& c : casi) {
        f.sav().exec("DELETE FROM Calendario_7");
        f.sav().exec("DELETE FROM Tab_7 WHERE Chiave IN ('SER_V', 'SER_N')");
        const QString esiti = c.esiti;
        Data giorno(2008, 3, 1);
        // Each game is three days before the one at the previous index, so index 0 is the newest.
        for (int i = 0; i < esiti.size(); ++i, giorno = giorno.piuGiorni(-3)) {
            const bool casa = i % 2 == 0;  // home and away in turn
            const int noi = 3, loro = 4;
            const int h = casa ? noi : loro, o = casa ? loro : noi;
            const QChar e = esiti[i];
            // Against the opponent's 80, the user scores 90 for a win, 70 for a defeat and 80 for
            // a level.
            const int nostri = (e == u'V' || e == u'F') ? 90 : e == u'P' ? 70 : 80;
            const int pf = casa ? nostri : 80, ps = casa ? 80 : nostri;
            // A game between clubs 21 and 443 does not involve the user's club 3.
            if (e == u'A') f.partita(giorno.iso(), "A", 21, 443, 60, 90);
            else f.partita(giorno.iso(), e == u'F' ? "FRIE" : "A", h, o, pf, ps);
        }
        // This later game has no score, so it must not count as the newest result.
        f.partita("2008-04-01", "A", 3, 4);  // unplayed: not counted
        AggiornaSerieRisultati();
        // With no counted win or defeat, neither key may be written.
        if (c.chiave == nullptr) {
            EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave IN ('SER_V', 'SER_N')"), 0) << c.esiti;
        } else {
            EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave IN ('SER_V', 'SER_N')"), 1) << c.esiti;
            EXPECT_EQ(record(c.chiave), QString::number(c.conta)) << c.esiti;
        }
    }
}

// Each call keeps the larger of the stored and the given value, in a single row and without a
// Formula.
TEST_F(SchemiRecord, IlRecordCresceSoltanto) {
    RegistraRecord(7, "SER_V");
    EXPECT_EQ(record("SER_V"), "7");
    EXPECT_TRUE(f.valore("SELECT Formula FROM Tab_7 WHERE Chiave = 'SER_V'").isNull());
    RegistraRecord(5, "SER_V");
    EXPECT_EQ(record("SER_V"), "7");
    RegistraRecord(7, "SER_V");
    EXPECT_EQ(record("SER_V"), "7");
    RegistraRecord(8, "SER_V");
    EXPECT_EQ(record("SER_V"), "8");
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'SER_V'"), 1);

    // A stored value that is not a number reads as 0.
    f.impostazione("SER_N", "tanti");
    // Because the stored text reads as 0, any positive value replaces it.
    RegistraRecord(3, "SER_N");
    EXPECT_EQ(record("SER_N"), "3");
}

}  // namespace
