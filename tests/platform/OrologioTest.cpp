// The game's clock (platform/base/Orologio.h): the system's until a test
// sets it; a set clock stands still and moves only as the test moves it,
// and moving the system's clock leaves it the system's.
#include "platform/base/Orologio.h"
#include "platform/base/Stato.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

TEST(Orologio, ASetClockStandsStillAndMovesOnlyAsTheTestMovesIt) {
    ResetStato();
    EXPECT_FALSE(AdessoImpostato());
    AvanzaAdesso(5);
    EXPECT_FALSE(AdessoImpostato()) << "moving the system's clock set it";

    const QDateTime ora(QDate(2008, 7, 1), QTime(23, 59, 59));
    ImpostaAdesso(ora);
    ASSERT_TRUE(AdessoImpostato());
    EXPECT_EQ(Adesso(), ora);
    EXPECT_EQ(Adesso(), ora) << "a set clock moved on its own";
    AvanzaAdesso(1);
    EXPECT_EQ(Adesso(), QDateTime(QDate(2008, 7, 2), QTime(0, 0)));

    ImpostaAdesso(std::nullopt);
    EXPECT_FALSE(AdessoImpostato());
    ImpostaAdesso(ora);
    ResetStato();
    EXPECT_FALSE(AdessoImpostato()) << "the reset left the test's clock";
}

}  // namespace
}  // namespace corvana
