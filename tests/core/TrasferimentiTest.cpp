/*
 * Checks that a transfer is dated the first day of a month and that RegistraTrasferimento writes
 * one row with that date into the season's transfers table. The month is the latest played
 * calendar game's, or the earliest game's when none is played. With no calendar it is the season's
 * start, and once the context's current date is set it is that date's month.
 */
#include "core/Trasferimenti.h"
#include "core/Contesto.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

TEST(Trasferimenti, MeseDellUltimaGaraGiocata) {
    FixtureCarriera f;
    EXPECT_EQ(DataTrasferimento().iso(), "2007-10-01");  // latest played: 14 October
    // A later played game moves the date to the first of its month, which the row read below must
    // carry.
    f.partita("2008-03-30", "A", 3, 4, 81, 79);
    RegistraTrasferimento(7, 4, 3, 850.5);
    Cursore c = f.sav().query("SELECT Data, Gioc, Da, A, Cifra FROM Trasferimenti_7");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c["Data"].toString(), "2008-03-01");
    EXPECT_EQ(c["Gioc"].toInt(), 7);
    EXPECT_EQ(c["Da"].toInt(), 4);
    EXPECT_EQ(c["A"].toInt(), 3);
    EXPECT_DOUBLE_EQ(c["Cifra"].toDouble(), 850.5);
    EXPECT_FALSE(c.next());
}

TEST(Trasferimenti, PrimaDelleGareEFuoriCalendario) {
    FixtureCarriera f;
    // Zeroing every score leaves no game played, so the date falls back to the month of the
    // earliest game.
    f.sav().exec("UPDATE Calendario_7 SET PF = 0, PS = 0");
    EXPECT_EQ(DataTrasferimento().iso(), "2007-09-01");  // the earliest game: 20 September
    f.sav().exec("DELETE FROM Calendario_7");
    EXPECT_EQ(DataTrasferimento().iso(), "2007-09-01");  // no calendar: the season's start
    ctx().DataCorrente = Data(2007, 11, 15);
    EXPECT_EQ(DataTrasferimento().iso(), "2007-11-01");
    // A zero amount still writes a row, found below by its date and ids.
    RegistraTrasferimento(19, 999, 3, 0);
    EXPECT_EQ(f.conta(TabTrasferimenti(7), "Data = '2007-11-01' AND Gioc = 19 AND Da = 999 AND A = 3"), 1);
}

}  // namespace
