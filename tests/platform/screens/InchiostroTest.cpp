// The one ink of the game and of the tools that draw its pictures
// (platform/gui/Inchiostro.h), against the tests' own measure of contrast
// (support/Leggibilita.h).
#include "platform/gui/Inchiostro.h"
#include "support/Leggibilita.h"

#include <QColor>
#include <gtest/gtest.h>
#include <utility>

using namespace corvana;

namespace {

// On every ground of a grid over the colours (each channel in steps of
// 15), of the two inks given, white and black or the pictures' light and
// dark ones, the ink chosen is the one that stands out more from it, and
// the game's contrast ratio is the tests' own; of white and black, the one
// chosen stands out at 4.5:1 and more, the ratio body text asks.
TEST(Inchiostro, OfTwoInksTheOneThatStandsOutMoreFromEveryGround) {
    const std::pair<QColor, QColor> coppie[] = {{Qt::white, Qt::black}, {QColor(0xF3, 0xEF, 0xE6), QColor(0x1B, 0x22, 0x2C)}};
    int fondi = 0;
    for (int r = 0; r <= 255; r += 15)
        for (int g = 0; g <= 255; g += 15)
            for (int b = 0; b <= 255; b += 15) {
                const QColor fondo(r, g, b);
                ++fondi;
                for (const auto& [chiaro, scuro] : coppie) {
                    const QColor scelto = InchiostroLeggibile(fondo, chiaro, scuro);
                    const QColor altro = scelto == chiaro ? scuro : chiaro;
                    ASSERT_TRUE(scelto == chiaro || scelto == scuro) << fondo.name().toStdString();
                    ASSERT_GE(test::Contrasto(fondo, scelto), test::Contrasto(fondo, altro))
                        << scelto.name().toStdString() << " on " << fondo.name().toStdString() << " rather than "
                        << altro.name().toStdString();
                    ASSERT_NEAR(RapportoDiContrasto(fondo, chiaro), test::Contrasto(fondo, chiaro), 1e-9) << fondo.name().toStdString();
                }
                ASSERT_GE(test::Contrasto(fondo, InchiostroLeggibile(fondo)), 4.5) << fondo.name().toStdString();
            }
    EXPECT_EQ(fondi, 18 * 18 * 18);
}

}  // namespace
