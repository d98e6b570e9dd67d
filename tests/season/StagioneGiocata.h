#pragma once
// A season of the generated base at its end, for the
// season end's tests: every play-off and play-out series that decides a
// move written with its winner, and the Serie A cup of the season.
#include "core/Schema.h"
#include "support/FixturePlayoff.h"

#include <QString>
#include <vector>

namespace corvana::test {

// A post-season decided from end to end, every series written with its
// winner. Serie A: A3 beats A1 in the final, A5 and A7 lose the
// semi-finals. A2: A2/3 wins the final. B1: both promoted clubs come from
// B1A (its first wins B1FP, its second the decider). B2 and C1: each group's
// final won by its first (B2) or second (C1). Play-outs: in each group the
// 14th (Casa) and the 10th (Ospiti, the series won by its Casa) lose.
class Stagione {
public:
    // The base's roll of honour and European entries, as a new career copies them.
    explicit Stagione(FixturePlayoff& t) : t_(t) {
        for (const TabellaDiCarriera& t : {TabAlbo, TabCoppe})
            t_.f.sav().exec(QStringLiteral("INSERT INTO %1 SELECT * FROM base.%2").arg(t_.f.tab(t), t.definizione().modello));
    }
    int c(const char* girone, int posizione) { return t_.club(QLatin1String(girone), posizione); }
    void serie(const char* codice, int progr, int casa, int ospiti, int passa) {
        t_.f.inserisci(t_.f.tab(TabSeriePlayoff),
                       {{"Serie", codice}, {"Progr", progr}, {"Casa", casa}, {"Ospiti", ospiti}, {"V", 3}, {"P", 1}, {"Passa", passa}});
    }
    void tabellone() {
        serie("SP", 9, c("A", 1), c("A", 5), c("A", 1));
        serie("SP", 10, c("A", 3), c("A", 7), c("A", 3));
        serie("FP", 11, c("A", 1), c("A", 3), c("A", 3));
        serie("A2FP", 11, c("A2", 2), c("A2", 3), c("A2", 3));
        serie("B1FP", 8, c("B1A", 1), c("B1B", 1), c("B1A", 1));
        serie("B1RP", 8, c("B1A", 2), c("B1B", 2), c("B1A", 2));
        serie("B1XP", 21, c("B1A", 2), c("B1B", 1), c("B1A", 2));
        const char* b2[] = {"B2A", "B2B", "B2C", "B2D"};
        for (int g = 0; g < 4; ++g) serie("B2FP", 10 * g + 11, c(b2[g], 1), c(b2[g], 2), c(b2[g], 1));
        const char* c1[] = {"C1A", "C1B", "C1C", "C1D", "C1E", "C1F", "C1G", "C1H"};
        for (int k = 0; k < 8; ++k) serie("C1FP", 10 * k + 11, c(c1[k], 1), c(c1[k], 2), c(c1[k], 2));
        const char* b[] = {"B1A", "B1B"};
        for (int g = 0; g < 2; ++g) {
            serie("B1O2", 10 * g + 1, c(b[g], 14), c(b[g], 9), c(b[g], 9));
            serie("B1O2", 10 * g + 2, c(b[g], 13), c(b[g], 10), c(b[g], 13));
        }
        for (int g = 0; g < 4; ++g) {
            serie("B2O2", 10 * g + 1, c(b2[g], 14), c(b2[g], 9), c(b2[g], 9));
            serie("B2O2", 10 * g + 2, c(b2[g], 13), c(b2[g], 10), c(b2[g], 13));
        }
    }
    // The Serie A cup of the season: A1 beat A2 in the final, A4 and A3 lost the semi-finals.
    void coppa() {
        t_.f.partita("2008-01-17", "CIS", c("A", 1), c("A", 4), 80, 70);
        t_.f.partita("2008-01-17", "CIS", c("A", 3), c("A", 2), 70, 80);
        t_.f.partita("2008-01-18", "CIF", c("A", 1), c("A", 2), 90, 85);
        t_.f.inserisci(t_.f.tab(TabAlbo), {{"Serie", "CI"}, {"Anno", "2008"}, {"Id", c("A", 1)}});
    }
    // Where every slot's club comes from and goes.
    struct Movimento {
        QString posto;
        int club;
        QString verso;
        bool segnata;
    };
    std::vector<Movimento> attesi() {
        std::vector<Movimento> m{
            {"A2-A.1", c("A2", 1), "A", false},     {"A2-A.2", c("A2", 3), "A", false},     {"B1-A2.1", c("B1A", 1), "A2", false},
            {"B1-A2.2", c("B1A", 2), "A2", false},  {"A-A2.1", c("A", 18), "A2", true},     {"A-A2.2", c("A", 17), "A2", true},
            {"A2-B1.1", c("A2", 16), "B1A", true},  {"A2-B1.2", c("A2", 15), "B1B", true},  {"B1-B2.1", c("B1A", 14), "B2A", true},
            {"B1-B2.2", c("B1A", 10), "B2B", true}, {"B1-B2.3", c("B1B", 14), "B2C", true}, {"B1-B2.4", c("B1B", 10), "B2D", true}};
        const char* b2[] = {"B2A", "B2B", "B2C", "B2D"};
        for (int g = 0; g < 4; ++g) m.push_back({QStringLiteral("B2-B1.%1").arg(g + 1), c(b2[g], 1), g < 2 ? "B1A" : "B1B", false});
        const char* c1[] = {"C1A", "C1B", "C1C", "C1D", "C1E", "C1F", "C1G", "C1H"};
        for (int k = 0; k < 8; ++k) m.push_back({QStringLiteral("C1-B2.%1").arg(k + 1), c(c1[k], 2), b2[k / 2], false});
        for (int g = 0; g < 4; ++g) {
            m.push_back({QStringLiteral("B2-C1.%1").arg(2 * g + 1), c(b2[g], 14), c1[2 * g], false});
            m.push_back({QStringLiteral("B2-C1.%1").arg(2 * g + 2), c(b2[g], 10), c1[2 * g + 1], false});
        }
        return m;
    }

private:
    FixturePlayoff& t_;
};

}  // namespace corvana::test
