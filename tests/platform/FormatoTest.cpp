/*
 * Tests the Italian formatting of numbers, money, percentages and dates, the reading of typed
 * figures and dates, the choice of round chart-axis steps, the rounding and saturating
 * conversions, and the seeded random source. Each test calls the library with fixed inputs and
 * compares the result with expected strings or numbers. The locale test changes the process-wide
 * QLocale default and puts it back when it ends. The random test seeds the source, then replaces
 * it, then restores it, and its calls depend on that order.
 */
#include "platform/base/Formato.h"
#include "platform/base/Casuale.h"
#include "platform/base/Data.h"
#include "platform/base/Numeri.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace corvana;

TEST(Formato, ItalianNumbersAndMoney) {
    EXPECT_EQ(FormatoSoldi(1234567), QStringLiteral("1.234.567.000 €"));
    EXPECT_EQ(FormatoSoldi(0), QStringLiteral("0.000 €"));
    EXPECT_EQ(FormatoSoldi(-1500), QStringLiteral("-1.500.000 €"));
    EXPECT_EQ(FormatoNumero(999), "999");
    EXPECT_EQ(FormatoNumero(1000), "1.000");
    EXPECT_EQ(FormatoNumero(1234.567, 2), "1.234,57");
    // Both 0.4 and -0.4 round to 0, and no minus sign is kept for a negative that rounds to zero.
    EXPECT_EQ(FormatoNumero(0.4), "0");
    EXPECT_EQ(FormatoNumero(-0.4), "0");
    // The fraction is scaled by 100 and rounded, so 0.456 becomes 46%.
    EXPECT_EQ(FormatoPercentuale(0.456), "46%");
    EXPECT_EQ(FormatoValore(8.5), "8,5");
    EXPECT_EQ(FormatoValore(31), "31");
    EXPECT_EQ(FormatoValore(-2), "-2");
    // Unlike FormatoNumero, FormatoValore adds no thousands point, so 1040 stays 1040.
    EXPECT_EQ(FormatoValore(1040), "1040");
}

TEST(Numeri, ChartAxesTakeRoundSteps) {
    struct Caso {
        double minimo, massimo;
        int limite;
        double basso, alto, passo;
        int divisioni;
    };
    // Each row gives a range and a division limit, then the expected bounds, step and division
    // count. For -3..27 with limit 7, the step 5 widens the range to -5..30, which is seven
    // divisions; with limit 1, 0..10 becomes a single step of 10.
    const Caso casi[] = {
        {0, 28, 7, 0, 30, 5, 6},          {-3, 27, 7, -5, 30, 5, 7},   {0, 20, 7, 0, 20, 5, 4},  {0, 1000, 8, 0, 1000, 200, 5},
        {0, 11000, 8, 0, 12000, 2000, 6}, {0, 0.7, 8, 0, 0.7, 0.1, 7}, {0, 10, 1, 0, 10, 10, 1},
    };
    for (const Caso& c : casi) {
        const ScalaTonda s = ScalaSuPassiTondi(c.minimo, c.massimo, c.limite);
        SCOPED_TRACE(testing::Message() << c.minimo << ".." << c.massimo);
        EXPECT_NEAR(s.minimo, c.basso, 1e-9);
        EXPECT_NEAR(s.massimo, c.alto, 1e-9);
        EXPECT_NEAR(s.passo, c.passo, 1e-9);
        EXPECT_EQ(s.divisioni, c.divisioni);
    }
}

TEST(Formato, TypedFiguresReadInItalianNotationOnly) {
    // whatever the machine's locale
    const QLocale prima;
    for (const QLocale::Language lingua : {QLocale::Italian, QLocale::English, QLocale::German, QLocale::French}) {
        QLocale::setDefault(QLocale(lingua));
        // ASSERT ends the test here, so the dereference on the next line never reads an empty
        // optional.
        ASSERT_TRUE(LeggiNumero(QStringLiteral("1.234,5")).has_value()) << lingua;
        EXPECT_DOUBLE_EQ(*LeggiNumero(QStringLiteral("1.234,5")), 1234.5) << lingua;
        EXPECT_FALSE(LeggiNumero(QStringLiteral("1,234.5")).has_value()) << lingua;
    }
    QLocale::setDefault(prima);
    // A point separates groups of three digits and a comma marks the decimals; spaces around the
    // figure are accepted.
    const std::pair<const char*, double> buone[] = {{"360.000", 360000}, {"360000", 360000},    {" 1.234,5 ", 1234.5}, {"0", 0},
                                                    {"12,75", 12.75},    {"1.000.000", 1000000}};
    for (const auto& [testo, valore] : buone) {
        ASSERT_TRUE(LeggiNumero(QString::fromUtf8(testo)).has_value()) << testo;
        EXPECT_DOUBLE_EQ(*LeggiNumero(QString::fromUtf8(testo)), valore) << testo;
    }
    // signs, letters, a point where no thousands are, an English decimal point
    for (const char* testo : {"", "-5", "+5", "abc", "12a", "3600.5", "1,234.5", "1.23", "12.3456", ",5", "1..000", "1e6"})
        EXPECT_FALSE(LeggiNumero(QString::fromUtf8(testo)).has_value()) << testo;
}

TEST(Formato, ItalianDates) {
    const Data d(2007, 12, 7);
    EXPECT_EQ(DataEstesa(d), QStringLiteral("7 dicembre 2007"));
    EXPECT_EQ(NomeGiorno(d), QStringLiteral("Venerdì"));
    EXPECT_EQ(DataEstesaConGiorno(Data(2007, 9, 1)), QStringLiteral("Sabato 1 settembre 2007"));
    EXPECT_EQ(NomeMese(8), "agosto");
    // A default-constructed Data formats as an empty string.
    EXPECT_EQ(DataEstesa(Data()), "");
}

TEST(Data, ParsesConvertsAndCounts) {
    EXPECT_EQ(Data::daTesto(u"07/12/2007"), Data(2007, 12, 7));
    EXPECT_EQ(Data::daTesto(u"7/12/2007"), Data(2007, 12, 7));
    EXPECT_EQ(Data::daIso(u"2008-02-29"), Data(2008, 2, 29));
    // 2007 is not a leap year, so the date is rejected and the result tests false.
    EXPECT_FALSE(Data::daIso(u"2007-02-29"));
    EXPECT_FALSE(Data::daTesto(u"31/04/2008"));
    EXPECT_FALSE(Data::daTesto(u"domani"));
    EXPECT_EQ(Data(2007, 12, 7).iso(), "2007-12-07");
    EXPECT_EQ(Data(2007, 12, 7).testo(), "07/12/2007");
    EXPECT_EQ(Data(2007, 12, 31).piuGiorni(1), Data(2008, 1, 1));
    EXPECT_EQ(Data(2008, 3, 1).piuGiorni(-1), Data(2008, 2, 29));
    // One year after 29 February lands on 28 February, because 2009 has no 29th.
    EXPECT_EQ(Data(2008, 2, 29).piuAnni(1), Data(2009, 2, 28));
    // The span covers 29 February 2008, which gives 366 days.
    EXPECT_EQ(Data(2007, 9, 1).giorniFino(Data(2008, 9, 1)), 366);
    EXPECT_EQ(Data(2007, 12, 7).giornoSettimana(), 6);  // Friday
    EXPECT_LT(Data(2007, 12, 7), Data(2008, 1, 1));
}

TEST(Numeri, RoundingFollowsTheGameRules) {
    struct Caso {
        double x;
        int cint;
        long long intero;
        long long fix;
    };
    // CInt rounds halves to even (2.5 to 2, 3.5 to 4), Int floors (-2.5 to -3), and Fix truncates
    // toward zero (-2.5 to -2).
    const Caso casi[] = {{2.5, 2, 2, 2},  {3.5, 4, 3, 3},   {-2.5, -2, -3, -2}, {-0.5, 0, -1, 0},
                         {7.49, 7, 7, 7}, {41, 41, 41, 41}, {-6, -6, -6, -6}};
    for (const Caso& c : casi) {
        EXPECT_EQ(CInt(c.x), c.cint) << c.x;
        EXPECT_EQ(Int(c.x), c.intero) << c.x;
        EXPECT_EQ(Fix(c.x), c.fix) << c.x;
    }
    // Whole numbers, the signed zero and numbers beyond any whole type keep their value.
    EXPECT_TRUE(std::signbit(ArrotondaPari(-0.0)));
    // 1e19 is beyond long long, yet it comes back unchanged.
    EXPECT_EQ(ArrotondaPari(1e19 + 0.0), 1e19);
    EXPECT_EQ(ArrotondaPari(-4503599627370497.0), -4503599627370497.0);
    // The input is exactly halfway, so it rounds to the even 4503599627370496.
    EXPECT_EQ(CLng(4503599627370495.5), 4503599627370496LL);
    EXPECT_TRUE(std::isnan(ArrotondaPari(std::nan(""))));
    // Halves go to the even last digit: 0.125 gives 0.12, while 0.375 gives 0.38.
    EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Round(0.375, 2), 0.38);
    // A zero divisor gives 0 rather than infinity or NaN.
    EXPECT_EQ(Rapporto(3, 0), 0.0);
}

// A figure read from a typed or stored text may be any double: each
// conversion gives the nearest end of its range, and 0 for not a number.
TEST(Numeri, FiguresBeyondTheRangeSaturate) {
    constexpr long long lMax = std::numeric_limits<long long>::max(), lMin = std::numeric_limits<long long>::min();
    constexpr int iMax = std::numeric_limits<int>::max(), iMin = std::numeric_limits<int>::min();
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    struct Caso {
        double x;
        int cint;
        long long clng, intero, fix;
    };
    // 2147483647.5 rounds half-even to 2147483648, so CInt saturates at iMax while CLng keeps the
    // value. -2147483648.5 rounds to -2147483648, but Int floors it to -2147483649.
    const Caso casi[] = {
        {9.3e18, iMax, lMax, lMax, lMax},  // thirty typed digits and more
        {1e30, iMax, lMax, lMax, lMax},
        {-1e30, iMin, lMin, lMin, lMin},
        {inf, iMax, lMax, lMax, lMax},
        {-inf, iMin, lMin, lMin, lMin},
        {nan, 0, 0, 0, 0},
        {2147483647.4, iMax, 2147483647LL, 2147483647LL, 2147483647LL},
        {2147483647.5, iMax, 2147483648LL, 2147483647LL, 2147483647LL},
        {-2147483648.5, iMin, -2147483648LL, -2147483649LL, -2147483648LL},
        {3e9, iMax, 3000000000LL, 3000000000LL, 3000000000LL},
        {-9223372036854775808.0, iMin, lMin, lMin, lMin},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(CInt(c.x), c.cint) << c.x;
        EXPECT_EQ(CLng(c.x), c.clng) << c.x;
        EXPECT_EQ(Int(c.x), c.intero) << c.x;
        EXPECT_EQ(Fix(c.x), c.fix) << c.x;
    }
}

TEST(Casuale, SeededRunsRepeatAndLaterRandomizeChangesNothing) {
    ImpostaSeme(42);
    std::vector<double> prima;
    for (int i = 0; i < 5; ++i) prima.push_back(Rnd());
    ImpostaSeme(42);
    Randomize();  // a reseed from the clock after seeding is a no-op
    // Reseeding with 42 replays the first five draws exactly.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Rnd(), prima[static_cast<size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        const double r = Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    // The stub returns a value just below 1, and Casuale(10) then gives 9, not 10.
    ImpostaSorgente([] { return 0.9999999; });
    EXPECT_EQ(Casuale(10), 9);
    // Puts the default source back so later tests do not draw from the stub.
    RipristinaSorgente();
}
