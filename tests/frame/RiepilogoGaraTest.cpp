/*
 * Checks the box score formatting helpers and the colour marks of the player table. Percentages
 * round to whole numbers, and the cases with zero attempts or a zero divisor return defined
 * strings. EvidenzeRiga marks each column of a row by that column's own thresholds.
 */
#include "frame/RiepilogoGara.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

TEST(RiepilogoGara, PercentagesAndRatiosNeverDivideByZero) {
    // 2 of 3 is 66.7% and rounds to 67%; 1 of 8 is 12.5% and rounds up to 13%.
    EXPECT_EQ(PercentualeRiepilogo(2, 3), QStringLiteral("67%"));
    EXPECT_EQ(PercentualeRiepilogo(0, 5), QStringLiteral("0%"));
    EXPECT_EQ(PercentualeRiepilogo(1, 8), QStringLiteral("13%"));
    EXPECT_EQ(PercentualeRiepilogo(0, 0), QStringLiteral("0"));  // no attempt: as the live box score, no percent sign
    EXPECT_EQ(RapportoPalle(10, 3), QStringLiteral("3.3"));
    EXPECT_EQ(RapportoPalle(7, 0), QStringLiteral("700.0"));
    EXPECT_EQ(RapportoPalle(0, 0), QStringLiteral("0.0"));
    EXPECT_EQ(RapportoFalli(12, 0), QStringLiteral("0"));
    EXPECT_EQ(RapportoFalli(9, 6), QStringLiteral("1.5"));
    // 650 and 700 both give an empty bar; 750 gives 200.
    EXPECT_EQ(LarghezzaForzaMvp(700), 0);
    EXPECT_EQ(LarghezzaForzaMvp(650), 0);
    EXPECT_EQ(LarghezzaForzaMvp(750), 200);
}

TEST(RiepilogoGara, MarksOfThePlayerTable) {
    using V = std::array<double, NumeroColonne>;
    // Builds a row of zeros, sets only the listed columns and returns the marks for the whole row.
    auto riga = [](std::initializer_list<std::pair<int, double>> f) {
        V v{};
        for (auto [c, x] : f) v[static_cast<size_t>(c)] = x;
        return EvidenzeRiga(v);
    };
    struct Caso {
        const char* nome;
        std::initializer_list<std::pair<int, double>> figure;
        int colonna;
        Evidenza attesa;
    };
    // The thresholds are exact. Three of three two-pointers marks the attempts column green, while
    // two of two leaves the makes column unmarked. No makes on 4 attempts is red but on 3 is not.
    // 20 points or 20 valuation is green and 19 is not, and a valuation of -1 is red.
    const Caso casi[] = {
        {"2p 3/3", {{cS2, 3}, {cT2, 3}}, cT2, Evidenza::Verde},
        {"2p 2/2", {{cS2, 2}, {cT2, 2}}, cS2, Evidenza::Nessuna},
        {"2p 0/4", {{cT2, 4}}, cS2, Evidenza::Rossa},
        {"2p 0/3", {{cT2, 3}}, cT2, Evidenza::Nessuna},
        {"2p 0/0", {}, cS2, Evidenza::Nessuna},
        {"3p 3/3", {{cS3, 3}, {cT3, 3}}, cS3, Evidenza::Verde},
        {"3p 0/4", {{cT3, 4}}, cT3, Evidenza::Rossa},
        {"tl 6/6", {{cTLS, 6}, {cTLT, 6}}, cTLT, Evidenza::Verde},
        {"tl 5/5", {{cTLS, 5}, {cTLT, 5}}, cTLS, Evidenza::Nessuna},
        {"tl 0/4", {{cTLT, 4}}, cTLS, Evidenza::Rossa},
        {"pt 20", {{cPT, 20}}, cPT, Evidenza::Verde},
        {"pt 19", {{cPT, 19}}, cPT, Evidenza::Nessuna},
        {"assist 6", {{cA, 6}}, cA, Evidenza::Verde},
        {"rimbalzi 10", {{cRI, 10}}, cRI, Evidenza::Verde},
        {"recuperi 4", {{cPR, 4}}, cPR, Evidenza::Verde},
        {"perse 4", {{cPP, 4}}, cPP, Evidenza::Rossa},
        {"stoppate 3", {{cST, 3}}, cST, Evidenza::Verde},
        {"falli subiti 5", {{cFS, 5}}, cFS, Evidenza::Verde},
        {"falli fatti 5", {{cF, 5}}, cF, Evidenza::Rossa},
        {"val 20", {{cVAL, 20}}, cVAL, Evidenza::Verde},
        {"val 19", {{cVAL, 19}}, cVAL, Evidenza::Nessuna},
        {"val 0", {}, cVAL, Evidenza::Nessuna},
        {"val -1", {{cVAL, -1}}, cVAL, Evidenza::Rossa},
        {"minuti 40", {{cMIN, 40}}, cMIN, Evidenza::Nessuna},
    };
    // Each case checks only its one column; the marks of the other columns are not tested.
    for (const Caso& k : casi) EXPECT_EQ(riga(k.figure)[static_cast<size_t>(k.colonna)], k.attesa) << k.nome;
}

}  // namespace
