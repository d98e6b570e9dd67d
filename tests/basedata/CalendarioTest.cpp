// The six calendar templates and the season the game lays out from them:
// round robins and home/away balance, the dates of every round, one family
// of competitions per date, each trigger round reachable exactly once, no
// club twice on a date, and the same rules after re-dating to later seasons.
#include "BaseAperta.h"
#include "support/ControlliCalendario.h"

#include "core/Schema.h"
#include "platform/base/Data.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace corvana::test {
namespace {

using Calendari = BaseAperta;

struct Riga {
    Data data;
    int gio = 0;
    QString serie;
    int casa = 0, ospiti = 0;
};

std::vector<Riga> Modello(const QString& tabella) {
    std::vector<Riga> r;
    for (const QStringList& l : Calendari::righe("SELECT Data, Gio, Serie, Casa, Ospiti FROM " + tabella + " ORDER BY rowid"))
        r.push_back({*Data::daIso(l[0]), l[1].toInt(), l[2], l[3].toInt(), l[4].toInt()});
    return r;
}

// Arguments go in day, month, year order but are passed to Data as year, month, day. For example,
// D(7, 10, 2007) becomes Data(2007, 10, 7). Every literal date in the file goes through this swap.
Data D(int g, int m, int a) { return Data(a, m, g); }

// Round dates of the season's design, Serie A and the group templates.
const std::vector<Data>& DateSerieA() {
    // There are 34 dates, one per round of an 18-slot double round robin: 2 × (18 − 1) = 34. Entry
    // k − 1 holds round k, and the callers below rely on that indexing.
    static const std::vector<Data> d{D(7, 10, 2007),  D(14, 10, 2007), D(21, 10, 2007), D(24, 10, 2007), D(28, 10, 2007), D(4, 11, 2007),
                                     D(11, 11, 2007), D(18, 11, 2007), D(25, 11, 2007), D(2, 12, 2007),  D(9, 12, 2007),  D(16, 12, 2007),
                                     D(23, 12, 2007), D(26, 12, 2007), D(30, 12, 2007), D(6, 1, 2008),   D(13, 1, 2008),  D(20, 1, 2008),
                                     D(27, 1, 2008),  D(6, 2, 2008),   D(10, 2, 2008),  D(17, 2, 2008),  D(24, 2, 2008),  D(2, 3, 2008),
                                     D(9, 3, 2008),   D(16, 3, 2008),  D(23, 3, 2008),  D(30, 3, 2008),  D(2, 4, 2008),   D(9, 4, 2008),
                                     D(20, 4, 2008),  D(23, 4, 2008),  D(27, 4, 2008),  D(4, 5, 2008)};
    return d;
}

// Drops Serie A rounds 4, 14, 32 and 34, leaving 30 dates. That is exactly 2 × (16 − 1) rounds for
// the 16-slot template, each still on its Serie A day.
std::vector<Data> DateA2() {
    std::vector<Data> d;
    for (int k = 1; k <= 34; ++k)
        if (k != 4 && k != 14 && k != 32 && k != 34) d.push_back(DateSerieA()[k - 1]);
    return d;
}

// Expected shape of one template table: its slot count, the single Serie code it must carry, and
// the offset its slot numbers start from.
struct Atteso {
    const char* tabella;
    int n;
    const char* serie;
    int base;  // stored slot = base + slot
};
// Templates with base 0 store slots 1..n. Those with base 1000 store 1001..1000+n. For example,
// CALENDARIO14_BASE uses 1001..1014.
const Atteso Modelli[] = {{"CALENDARIO18_BASE", 18, "A", 0},       {"CALENDARIO16_BASE", 16, "CC16", 0},
                          {"CALENDARIO14_BASE", 14, "CC16", 1000}, {"CALENDARIO8_BASE", 8, "EU", 1000},
                          {"CALENDARIO6_BASE", 6, "ULE", 1000},    {"CALENDARIO4_BASE", 4, "EU", 1000}};

// Maps a template table to its expected round dates in round order. Any name not matched earlier
// falls through to the six CALENDARIO4_BASE dates.
std::vector<Data> DateAttese(const QString& tabella) {
    if (tabella == "CALENDARIO18_BASE") return DateSerieA();
    if (tabella == "CALENDARIO16_BASE") return DateA2();
    if (tabella == "CALENDARIO14_BASE") {
        auto d = DateA2();
        // The 14-slot template needs 2 × 13 = 26 rounds, so it takes the first 26 entries of the
        // 16-slot list.
        d.resize(26);
        return d;
    }
    if (tabella == "CALENDARIO8_BASE")
        return {D(25, 10, 2007), D(1, 11, 2007),  D(8, 11, 2007), D(15, 11, 2007), D(22, 11, 2007), D(29, 11, 2007), D(10, 12, 2007),
                D(13, 12, 2007), D(20, 12, 2007), D(3, 1, 2008),  D(10, 1, 2008),  D(23, 1, 2008),  D(30, 1, 2008),  D(7, 2, 2008)};
    if (tabella == "CALENDARIO6_BASE")
        return {D(23, 10, 2007), D(30, 10, 2007), D(6, 11, 2007),  D(13, 11, 2007), D(20, 11, 2007),
                D(27, 11, 2007), D(4, 12, 2007),  D(18, 12, 2007), D(8, 1, 2008),   D(15, 1, 2008)};
    return {D(14, 2, 2008), D(20, 2, 2008), D(28, 2, 2008), D(6, 3, 2008), D(13, 3, 2008), D(20, 3, 2008)};
}

// Every template must have exactly the column names and types of the career table Calendario_, in
// the same order.
TEST_F(Calendari, ColonneRigheECodiciDeiSeiModelli) {
    const DefTabella* cal = TabellaCarriera("Calendario_");
    ASSERT_NE(cal, nullptr);
    QStringList attese;
    for (const Colonna& c : cal->colonne) attese << c.nome + ":" + c.tipo;
    for (const Atteso& m : Modelli) {
        const QString t = QLatin1String(m.tabella);
        QStringList trovate;
        for (const QStringList& r : righe("PRAGMA table_info(" + t + ")")) trovate << r[1] + ":" + r[2];
        EXPECT_EQ(trovate, attese) << m.tabella;
        const int giornate = 2 * (m.n - 1);
        // A double round robin of n slots has 2(n − 1) rounds of n/2 games. For 18 slots that is
        // 34 × 9 = 306 rows; for 4 slots it is 6 × 2 = 12.
        EXPECT_EQ(numero("SELECT COUNT(*) FROM " + t), giornate * m.n / 2) << m.tabella;
        EXPECT_EQ(colonna("SELECT DISTINCT Serie FROM " + t), QStringList{QLatin1String(m.serie)}) << m.tabella;
        // Templates ship unplayed, so every result, viewed flag and MVP field must still be at its
        // zero or null value.
        EXPECT_EQ(numero("SELECT COUNT(*) FROM " + t +
                         " WHERE V<>0 OR P<>0 OR PF<>0 OR PS<>0 OR Vista<>0 "
                         "OR MVP IS NOT NULL OR DesMvp IS NOT NULL"),
                  0)
            << m.tabella;
        // No slot may meet itself, and both slots must lie in base+1..base+n. The four bound
        // parameters fill the placeholders in the order they appear.
        EXPECT_EQ(numero("SELECT COUNT(*) FROM " + t + " WHERE Casa = Ospiti OR Casa NOT BETWEEN ? AND ? OR Ospiti NOT BETWEEN ? AND ?",
                         {m.base + 1, m.base + m.n, m.base + 1, m.base + m.n}),
                  0)
            << m.tabella;
    }
}

TEST_F(Calendari, GironiDiAndataERitornoEquilibratiInCasaEFuori) {
    for (const Atteso& m : Modelli) {
        const auto righe = Modello(QLatin1String(m.tabella));
        // meta is the number of rounds in each half. For 18 slots, rounds 1–17 form the first leg
        // and 18–34 the return leg.
        const int n = m.n, meta = n - 1, giornate = 2 * meta;
        std::map<int, std::vector<Riga>> perGiornata;
        for (const Riga& r : righe) perGiornata[r.gio].push_back(r);
        ASSERT_EQ(static_cast<int>(perGiornata.size()), giornate) << m.tabella;
        EXPECT_EQ(perGiornata.begin()->first, 1);
        EXPECT_EQ(perGiornata.rbegin()->first, giornate);
        // Written round by round.
        for (size_t i = 1; i < righe.size(); ++i) EXPECT_LE(righe[i - 1].gio, righe[i].gio) << m.tabella;
        std::set<std::pair<int, int>> ordinate;
        std::set<std::pair<int, int>> andata, ritorno;
        std::map<int, std::vector<char>> sequenza;  // per slot: 'H' or 'A' by round
        for (const auto& [gio, partite] : perGiornata) {
            EXPECT_EQ(static_cast<int>(partite.size()), n / 2) << m.tabella << " round " << gio;
            std::set<int> slot;
            for (const Riga& r : partite) {
                slot.insert(r.casa);
                slot.insert(r.ospiti);
                // The ordered pair (home, away) may appear only once in the whole season, so each
                // meeting is played once at each ground.
                EXPECT_TRUE(ordinate.insert({r.casa, r.ospiti}).second) << m.tabella << " pair repeated";
                // The unordered pair is stored with the lower slot first, so A–B and B–A count as
                // the same match within a half.
                auto& meta_ = gio <= meta ? andata : ritorno;
                EXPECT_TRUE(meta_.insert({std::min(r.casa, r.ospiti), std::max(r.casa, r.ospiti)}).second)
                    << m.tabella << " pair twice in one half";
                sequenza[r.casa].push_back('H');
                sequenza[r.ospiti].push_back('A');
            }
            EXPECT_EQ(static_cast<int>(slot.size()), n) << m.tabella << " round " << gio;
            if (gio > meta) {
                // Round k + N/2 mirrors round k.
                const auto& specchio = perGiornata.at(gio - meta);
                ASSERT_EQ(specchio.size(), partite.size());
                for (size_t i = 0; i < partite.size(); ++i) {
                    EXPECT_EQ(partite[i].casa, specchio[i].ospiti);
                    EXPECT_EQ(partite[i].ospiti, specchio[i].casa);
                }
            }
        }
        // Because no pair repeats within a half, the first leg covering n(n − 1)/2 pairs proves it
        // is complete. For 18 slots that is 153 pairs.
        EXPECT_EQ(static_cast<int>(andata.size()), n * (n - 1) / 2);
        for (const auto& [slot, seq] : sequenza) {
            ASSERT_EQ(static_cast<int>(seq.size()), giornate);
            // Over the full season each slot hosts exactly meta games, one per opponent.
            EXPECT_EQ(std::count(seq.begin(), seq.end(), 'H'), meta) << m.tabella << " slot " << slot;
            const auto casaAndata = std::count(seq.begin(), seq.begin() + meta, 'H');
            // In the first leg, home games must be within one of half of meta. With meta = 17, a
            // slot hosts 8 or 9 first-leg games; with meta = 3, it hosts 1 or 2.
            EXPECT_LE(std::abs(2 * casaAndata - meta), 1) << m.tabella << " slot " << slot;
            // serie tracks the length of the current run of equal letters. It resets to 1 on each
            // home/away change, so no slot plays more than three straight games at home or away.
            int serie = 1;
            for (size_t i = 1; i < seq.size(); ++i) {
                serie = seq[i] == seq[i - 1] ? serie + 1 : 1;
                EXPECT_LE(serie, 3) << m.tabella << " slot " << slot << " round " << i + 1;
            }
        }
    }
}

TEST_F(Calendari, AbbinamentiDeiModelliDiGirone) {
    // Builds a "round:home-away" token for each game up to the given round, in stored order. The
    // comparisons below therefore fix both the pairings and their row order for the first leg.
    auto testo = [](const QString& t, int giornate) {
        QStringList l;
        for (const Riga& r : Modello(t))
            if (r.gio <= giornate) l << QStringLiteral("%1:%2-%3").arg(r.gio).arg(r.casa).arg(r.ospiti);
        return l.join(' ');
    };
    EXPECT_EQ(testo("CALENDARIO4_BASE", 6),
              "1:1001-1004 1:1002-1003 2:1003-1001 2:1004-1002 3:1001-1002 3:1003-1004 4:1004-1001 4:1003-1002 "
              "5:1001-1003 5:1002-1004 6:1002-1001 6:1004-1003");
    EXPECT_EQ(testo("CALENDARIO6_BASE", 5),
              "1:1001-1006 1:1002-1005 1:1004-1003 2:1005-1001 2:1006-1004 2:1003-1002 3:1001-1004 3:1005-1003 "
              "3:1002-1006 4:1003-1001 4:1004-1002 4:1006-1005 5:1001-1002 5:1003-1006 5:1005-1004");
    EXPECT_EQ(testo("CALENDARIO8_BASE", 7),
              "1:1001-1008 1:1002-1007 1:1006-1003 1:1004-1005 2:1007-1001 2:1008-1006 2:1005-1002 2:1003-1004 "
              "3:1001-1006 3:1007-1005 3:1004-1008 3:1002-1003 4:1005-1001 4:1006-1004 4:1003-1007 4:1008-1002 "
              "5:1001-1004 5:1005-1003 5:1002-1006 5:1007-1008 6:1003-1001 6:1004-1002 6:1008-1005 6:1006-1007 "
              "7:1001-1002 7:1003-1008 7:1007-1004 7:1005-1006");
}

TEST_F(Calendari, DateDelleGiornateEAnni) {
    for (const Atteso& m : Modelli) {
        const QString t = QLatin1String(m.tabella);
        const auto attese = DateAttese(t);
        std::map<int, std::set<Data>> perGiornata;
        // Dates are collected into a set per round, so a round whose games carry two different
        // dates shows up as a set of size two.
        for (const Riga& r : Modello(t)) perGiornata[r.gio].insert(r.data);
        ASSERT_EQ(perGiornata.size(), attese.size()) << m.tabella;
        for (const auto& [gio, date] : perGiornata) {
            ASSERT_EQ(date.size(), 1u) << m.tabella << " round " << gio;
            // attese is indexed by gio − 1. This is valid because the size check above and the
            // round-numbering test fix the rounds as 1..N.
            EXPECT_EQ(*date.begin(), attese[gio - 1]) << m.tabella << " round " << gio << ": " << date.begin()->testo().toStdString();
            const Data d = *date.begin();
            // No template date is 29 February. The re-dating test later moves each day and month
            // to other years and requires the result to stay a valid date.
            EXPECT_FALSE(d.mese() == 2 && d.giorno() == 29);
            EXPECT_TRUE(d > D(1, 9, 2007) && d < D(1, 8, 2008));
            if (t == "CALENDARIO4_BASE") {
                EXPECT_EQ(d.anno(), 2008);
            } else {
                EXPECT_TRUE((d.anno() == 2007 && d.mese() >= 9) || (d.anno() == 2008 && d.mese() <= 7)) << m.tabella;
            }
            if (t == "CALENDARIO16_BASE") {
                EXPECT_FALSE(d.mese() == 3 && d.giorno() == 1);
            }
        }
        // Each round's date must be strictly later than the previous round's.
        for (auto it = std::next(perGiornata.begin()); it != perGiornata.end(); ++it)
            EXPECT_LT(*std::prev(it)->second.begin(), *it->second.begin()) << m.tabella;
    }
    EXPECT_EQ(Modello("CALENDARIO18_BASE").front().data.anno(), 2007);
}

// ---- the season as the game lays it out --------------------------------------

struct Gara {
    Data data;
    QString serie;
    int gio = 0;
    int casa = 0, ospiti = 0;  // clubs, 0 where the game's own draw decides
    bool daModello = false;    // re-dated by the template rule
};

// Club ids of one series from SQUADRE_BASE, sorted by id. Slot k of a template is dealt to the
// k-th entry.
std::vector<int> Club(const QString& serie) {
    std::vector<int> r;
    for (const QString& id : Calendari::colonna("SELECT Id FROM SQUADRE_BASE WHERE Serie = ? ORDER BY Id", {serie}))
        r.push_back(id.toInt());
    return r;
}

// The first season: the templates dealt onto the base clubs (in id order; the
// game deals at random, which changes no date) and every fixed-date
// competition with every game it may hold.
std::vector<Gara> Stagione() {
    std::vector<Gara> s;
    // Adds every template row up to round fino, with the date moved by giorni days. The default of
    // 99 keeps all rounds.
    auto modello = [&](const QString& t, const QString& serie, const std::vector<int>& club, int base, int giorni, int fino = 99) {
        for (const Riga& r : Modello(t)) {
            if (r.gio > fino) continue;
            // Slot v maps to club index v − base − 1. For example, slot 1003 with base 1000 maps
            // to index 2. at() stops the test if a group has fewer clubs than slots.
            auto id = [&](int v) { return club.at(v - base - 1); };
            s.push_back({r.data.piuGiorni(giorni), serie, r.gio, id(r.casa), id(r.ospiti), true});
        }
    };
    modello("CALENDARIO18_BASE", "A", Club("A"), 0, 0);
    modello("CALENDARIO16_BASE", "A2", Club("A2"), 0, 0);
    for (const char* g : {"B1A", "B1B", "B2A", "B2B", "B2C", "B2D"}) modello("CALENDARIO14_BASE", g, Club(g), 1000, 0);
    // The eight C1 groups reuse the 16-slot template one day earlier than A2. Their dates
    // therefore never coincide with A2's.
    for (QChar g : QStringLiteral("ABCDEFGH")) modello("CALENDARIO16_BASE", "C1" + QString(g), Club("C1" + QString(g)), 0, -1);
    std::vector<int> eur, ule;
    for (const QString& id : Calendari::colonna("SELECT Id FROM COPPE_BASE WHERE Compet='EUR' ORDER BY rowid")) eur.push_back(id.toInt());
    for (const QString& id : Calendari::colonna("SELECT Id FROM COPPE_BASE WHERE Compet='ULE' ORDER BY rowid")) ule.push_back(id.toInt());
    // The three EU1 groups take consecutive slices of eight EUR cup ids (0–7, 8–15, 16–23), so
    // COPPE_BASE must list at least 24 EUR rows.
    for (int g = 0; g < 3; ++g)
        modello("CALENDARIO8_BASE", "EU1" + QString(QChar('A' + g)), {eur.begin() + 8 * g, eur.begin() + 8 * g + 8}, 1000, 0);
    for (int g = 0; g < 9; ++g)
        modello("CALENDARIO6_BASE", "UL1" + QString(QChar('A' + g)), {ule.begin() + 6 * g, ule.begin() + 6 * g + 6}, 1000, 0);
    // The four EU2 groups, named D to G, take slices of four from the start of the same EUR list,
    // covering its first 16 ids.
    for (int g = 0; g < 4; ++g)
        modello("CALENDARIO4_BASE", "EU2" + QString(QChar('D' + g)), {eur.begin() + 4 * g, eur.begin() + 4 * g + 4}, 1000, 0);

    // Adds one row per code on each listed date. With giocoPerGara, the k-th date becomes round k;
    // otherwise every row gets the fixed round gio. Clubs stay 0 and daModello stays false.
    auto fisse = [&](const QStringList& codici, std::initializer_list<Data> date, bool giocoPerGara = true, int gio = 1) {
        int k = 0;
        for (const Data& d : date) {
            ++k;
            for (const QString& c : codici) s.push_back({d, c, giocoPerGara ? k : gio});
        }
    };
    const int a = 2007, b = 2008;
    fisse({"FRIE"}, {D(13, 9, a), D(15, 9, a), D(16, 9, a), D(28, 9, a), D(30, 9, a)});
    fisse({"CBEL"}, {D(18, 9, a), D(19, 9, a), D(20, 9, a)});
    fisse({"CBGA", "CBGB", "CBGC", "CBGD"}, {D(22, 9, a), D(23, 9, a), D(24, 9, a)});
    // The semi-final day is recorded as round 3 of the cup, not as round 1.
    fisse({"CBSE"}, {D(25, 9, a)}, false, 3);
    fisse({"CBFI"}, {D(26, 9, a)});
    // The Supercup is the only fixed-date row given clubs, so the same-day clash test also covers
    // it.
    s.push_back({D(2, 10, a), "SUP", 1, 10, 18});
    fisse({"STAR"}, {D(11, 12, a)});
    // Index 16 is Serie A round 17. The three cup finals days follow it at +3, +4 and +5 days,
    // which is 16–18 January 2008 with the dates above.
    const Data d17 = DateSerieA()[16];
    fisse({"CIQ"}, {d17.piuGiorni(3)}, false, 0);
    fisse({"CIS"}, {d17.piuGiorni(4)}, false, 0);
    fisse({"CIF"}, {d17.piuGiorni(5)}, false, 0);
    fisse({"ULP16"}, {D(24, 1, b), D(31, 1, b)});
    fisse({"A24S"}, {D(2, 2, b)}, false, 0);
    fisse({"A24F"}, {D(3, 2, b)}, false, 0);
    fisse({"ULP8"}, {D(21, 2, b), D(7, 3, b)});
    fisse({"EUQU"}, {D(5, 4, b), D(11, 4, b), D(13, 4, b)});
    fisse({"ULP4"}, {D(16, 4, b)});
    fisse({"ULP2"}, {D(17, 4, b)});
    fisse({"ULP1"}, {D(18, 4, b)});
    fisse({"EUF2"}, {D(28, 4, b)}, false, 0);
    fisse({"EUF1"}, {D(30, 4, b)}, false, 0);
    fisse({"B1O1", "B2O1"}, {D(6, 5, b), D(8, 5, b), D(12, 5, b)});
    fisse({"A2QP", "B1QP", "B2QP", "C1QP"}, {D(15, 5, b), D(17, 5, b), D(19, 5, b)});
    // A2's quarter-final series runs to five games, while the other three series have three.
    // Rounds 4 and 5 are therefore appended separately.
    s.push_back({D(21, 5, b), "A2QP", 4});
    s.push_back({D(23, 5, b), "A2QP", 5});
    fisse({"QP"}, {D(16, 5, b), D(18, 5, b), D(20, 5, b), D(22, 5, b), D(24, 5, b)});
    fisse({"A2SP", "B1SP", "B2SP", "B1O2", "B2O2"}, {D(25, 5, b), D(27, 5, b), D(29, 5, b), D(31, 5, b), D(2, 6, b)});
    fisse({"C1SP"}, {D(25, 5, b), D(27, 5, b), D(29, 5, b)});
    fisse({"SP"}, {D(26, 5, b), D(28, 5, b), D(30, 5, b), D(1, 6, b), D(3, 6, b)});
    fisse({"A2FP", "B2FP", "C1FP"}, {D(4, 6, b), D(6, 6, b), D(8, 6, b), D(10, 6, b), D(12, 6, b)});
    fisse({"B1FP", "B1RP"}, {D(4, 6, b), D(6, 6, b)});
    fisse({"B1XP"}, {D(8, 6, b), D(10, 6, b)});
    fisse({"FP"}, {D(5, 6, b), D(7, 6, b), D(9, 6, b), D(11, 6, b), D(13, 6, b), D(15, 6, b), D(17, 6, b)});
    return s;
}

// The summer tournament before the season that starts in year y.
void AggiungiNazionali(std::vector<Gara>& s, int y, const QString& formula) {
    // Adds n consecutive days starting from day g0 of month m0 of year y, with round k + 1 on the
    // k-th day, one row per code.
    auto giorni = [&](const QStringList& codici, int g0, int m0, int n) {
        for (int k = 0; k < n; ++k)
            for (const QString& c : codici) s.push_back({D(g0, m0, y).piuGiorni(k), c, k + 1});
    };
    if (formula == "EURO") {
        giorni({"NE1A", "NE1B", "NE1C", "NE1D"}, 1, 9, 3);
        giorni({"NE2E", "NE2F"}, 4, 9, 3);
        giorni({"NEQU"}, 7, 9, 1);
        giorni({"NESE"}, 8, 9, 1);
        giorni({"NEFI"}, 9, 9, 1);
    } else if (formula == "MOND") {
        giorni({"NM1A", "NM1B", "NM1C", "NM1D"}, 30, 8, 5);
        giorni({"NMOT"}, 5, 9, 1);
        giorni({"NMQU"}, 6, 9, 1);
        giorni({"NMSE"}, 8, 9, 1);
        giorni({"NMFI"}, 9, 9, 1);
    } else {
        giorni({"NO1A", "NO1B"}, 30, 8, 5);
        giorni({"NOQU"}, 6, 9, 1);
        giorni({"NOSE"}, 8, 9, 1);
        giorni({"NOFI"}, 9, 9, 1);
    }
}

// Dates that carry more than one family, as readable text.
QStringList DateMiste(const std::vector<Gara>& s) {
    // Maps each date to the set of families played on it. Because std::set keeps the names
    // ordered, the joined text is the same on every run.
    std::map<Data, std::set<QString>> fam;
    for (const Gara& g : s) fam[g.data].insert(Famiglia(g.serie));
    QStringList r;
    for (const auto& [d, f] : fam)
        if (f.size() > 1) r << d.testo() + ": " + QStringList(f.begin(), f.end()).join('+');
    return r;
}

TEST_F(Calendari, UnaSolaFamigliaPerDataENessunaGaraDiCampionatoDopoIlSeiMaggio) {
    const auto s = Stagione();
    EXPECT_EQ(DateMiste(s), QStringList{});
    for (const Gara& g : s) {
        const QString f = Famiglia(g.serie);
        // Families that must finish before 6 May 2008. From that day on, only the play-off and
        // summer competitions may use the calendar.
        if (f == "L" || f == "C1" || f.startsWith("EU") || f.startsWith("UL") || f.startsWith("CB") || f == "CIQ" || f == "CIS" ||
            f == "CIF" || f == "A24S" || f == "A24F" || f == "SUP" || f == "STAR") {
            EXPECT_LT(g.data, D(6, 5, 2008)) << g.serie.toStdString();
        }
    }
}

TEST_F(Calendari, OgniGiornataDiInnescoCadeSuUnaSolaDataConSoleRigheCheLaInnescano) {
    const auto s = Stagione();
    std::vector<RigaCalendario> righe;
    // Reduces each game to its date, code and round, the three fields VerificaInneschi receives.
    for (const Gara& g : s) righe.push_back({g.data, g.serie, g.gio});
    VerificaInneschi(righe, true);
    auto esiste = [&](std::function<bool(const Gara&)> p) { return std::any_of(s.begin(), s.end(), p); };
    // These Serie A rounds must be present in the laid-out season.
    for (int k : {3, 8, 17, 31, 33, 34}) EXPECT_TRUE(esiste([&](const Gara& g) { return g.serie == "A" && g.gio == k; })) << k;
    for (int k : {3, 7, 15, 29, 30}) EXPECT_TRUE(esiste([&](const Gara& g) { return g.serie == "A2" && g.gio == k; })) << k;
    for (int k : {3, 7, 15}) EXPECT_TRUE(esiste([&](const Gara& g) { return g.serie == "B2C" && g.gio == k; })) << k;
    // No row that satisfies both Lega and GironeB may reach round 27.
    EXPECT_FALSE(esiste([](const Gara& g) { return Lega(g.serie) && GironeB(g.serie) && g.gio >= 27; }));
}

TEST_F(Calendari, FasiCompleteEOrdineDelleFasi) {
    const auto s = Stagione();
    // Sorted set of the distinct dates of games matching p.
    auto date = [&](std::function<bool(const Gara&)> p) {
        std::set<Data> r;
        for (const Gara& g : s)
            if (p(g)) r.insert(g.data);
        return r;
    };
    auto una = [&](std::function<bool(const Gara&)> p, const char* cosa) {
        const auto d = date(p);
        EXPECT_EQ(d.size(), 1u) << cosa;
        // When the predicate matches no game, the failed expectation is reported and a default
        // Data is returned, so the empty set is never dereferenced.
        return d.empty() ? Data() : *d.begin();
    };
    auto giornataA = [&](int k) { return una([k](const Gara& g) { return g.serie == "A" && g.gio == k; }, "Serie A round"); };
    // Each phase's last round on one date, shared with nobody else.
    for (const auto& [prefisso, ultima] :
         std::vector<std::pair<QString, int>>{{"EU1", 14}, {"EU2", 6}, {"UL1", 10}, {"ULP16", 2}, {"ULP8", 2}}) {
        const Data d = una([&](const Gara& g) { return g.serie.startsWith(prefisso) && g.gio == ultima; }, "phase end");
        for (const Gara& g : s)
            if (g.data == d) {
                EXPECT_TRUE(g.serie.startsWith(prefisso)) << prefisso.toStdString() << " " << g.serie.toStdString();
            }
    }
    for (int k : {1, 4}) {
        const Data d = una([k](const Gara& g) { return Famiglia(g.serie) == "C1" && g.gio == k; }, "C1 round");
        for (const Gara& g : s)
            if (g.data == d) {
                EXPECT_EQ(Famiglia(g.serie), "C1");
            }
    }
    auto primaData = [&](std::function<bool(const Gara&)> p) { return *date(p).begin(); };
    auto ultimaData = [&](std::function<bool(const Gara&)> p) { return *date(p).rbegin(); };
    const Data a3 = giornataA(3);
    // The European and UL groups start only after Serie A round 3 has been played.
    EXPECT_LT(a3, primaData([](const Gara& g) { return g.serie.startsWith("UL1") || g.serie.startsWith("EU1"); }));
    for (const Gara& g : s)
        if (g.serie.startsWith("EU1")) {
            // With the 8-slot dates, EU1 rounds 1–9 fall in 2007 and rounds 10–14 fall in 2008.
            EXPECT_EQ(g.data.anno(), g.gio <= 9 ? 2007 : 2008) << g.gio;
        }
    const Data eu7 = una([](const Gara& g) { return g.serie.startsWith("EU1") && g.gio == 7; }, "EU1 round 7");
    const Data star = D(11, 12, 2007);
    EXPECT_LT(eu7, star);
    // With the dates above, EU1 round 7 falls on 10 December 2007. Serie A has ten dates before
    // it, and none between it and the 11 December STAR day.
    EXPECT_GE(date([&](const Gara& g) { return g.serie == "A" && g.data < eu7; }).size(), 9u);
    EXPECT_TRUE(date([&](const Gara& g) { return g.serie == "A" && g.data > eu7 && g.data < star; }).empty());
    // The last UL1 group day must be in January 2008, before the first ULP16 date of 24 January,
    // and Serie A must already have played in 2008 before it.
    const Data ul10 = ultimaData([](const Gara& g) { return g.serie.startsWith("UL1"); });
    EXPECT_EQ(ul10.anno(), 2008);
    EXPECT_EQ(ul10.mese(), 1);
    EXPECT_LT(ul10, D(24, 1, 2008));
    EXPECT_FALSE(date([&](const Gara& g) { return g.serie == "A" && g.data >= D(1, 1, 2008) && g.data < ul10; }).empty());
    const Data a17 = giornataA(17);
    EXPECT_EQ(a17.anno(), 2008);
    EXPECT_EQ(a17.mese(), 1);
    EXPECT_LT(a17, D(2, 2, 2008));
    // On the three days after Serie A round 17, only codes beginning with CI may be played.
    for (int k = 3; k <= 5; ++k)
        for (const Gara& g : s)
            if (g.data == a17.piuGiorni(k)) {
                EXPECT_TRUE(g.serie.startsWith("CI")) << g.serie.toStdString();
            }
    const Data eu14 = una([](const Gara& g) { return g.serie.startsWith("EU1") && g.gio == 14; }, "EU1 14");
    const Data eu2primo = primaData([](const Gara& g) { return g.serie.startsWith("EU2"); });
    const Data eu2ultimo = ultimaData([](const Gara& g) { return g.serie.startsWith("EU2"); });
    EXPECT_LT(eu14, eu2primo);
    EXPECT_LT(eu2primo, eu2ultimo);
    EXPECT_LT(eu2ultimo, D(5, 4, 2008));
    // Both Lega and GironeB must finish before Serie A round 31, and round 31 itself before 6 May.
    const Data ultimaB = ultimaData([](const Gara& g) { return Lega(g.serie) && GironeB(g.serie); });
    EXPECT_LT(ultimaB, giornataA(31));
    EXPECT_LT(giornataA(31), D(6, 5, 2008));
    EXPECT_LT(giornataA(33), D(15, 5, 2008));
    EXPECT_LT(giornataA(34), D(16, 5, 2008));
    EXPECT_GT(primaData([](const Gara& g) { return Lega(g.serie); }), D(2, 10, 2007));
    EXPECT_GT(primaData([](const Gara& g) { return Famiglia(g.serie) == "C1" || g.serie.startsWith("EU") || g.serie.startsWith("UL"); }),
              D(2, 10, 2007));
    // Between the half-way day and the next Serie A round: no league, play-off or Supercup day.
    const Data a18 = giornataA(18);
    for (const Gara& g : s)
        if (g.data > a17 && g.data < a18) {
            const QString f = Famiglia(g.serie);
            EXPECT_TRUE(f != "L" && !f.startsWith("PO") && f != "SUP") << g.serie.toStdString();
        }
}

TEST_F(Calendari, PrimoGiornoDiOgniMeseENoveGarePerCodice) {
    const auto s = Stagione();
    // Keyed by (year, month), holding the earliest game date of that month in the season.
    std::map<std::pair<int, int>, Data> primo;
    for (const Gara& g : s) {
        const auto k = std::make_pair(g.data.anno(), g.data.mese());
        if (!primo.count(k) || g.data < primo[k]) primo[k] = g.data;
    }
    for (const auto& [mese, d] : primo) {
        // July to September are skipped, so only the first game day of October through June must
        // avoid FRIE, STAR and CB codes.
        if (mese.second >= 7 && mese.second <= 9) continue;
        for (const Gara& g : s)
            if (g.data == d) {
                EXPECT_TRUE(g.serie != "FRIE" && g.serie != "STAR" && !g.serie.startsWith("CB")) << d.testo().toStdString();
            }
    }
    // Counts template games per date and code. A full Serie A round has 9 games, the largest count
    // any template produces.
    std::map<std::pair<Data, QString>, int> conta;
    for (const Gara& g : s)
        if (g.daModello) ++conta[{g.data, g.serie}];
    for (const auto& [k, n] : conta) EXPECT_LE(n, 9) << k.second.toStdString() << " " << k.first.testo().toStdString();
}

TEST_F(Calendari, ConIClubDistribuitiNessunClubGiocaDueVolteLoStessoGiorno) {
    std::map<Data, std::multiset<int>> perData;
    for (const Gara& g : Stagione()) {
        // Only rows with clubs take part: the dealt template games and the Supercup. Fixed-date
        // rows have casa 0.
        if (!g.casa) continue;
        // Every dealt slot must have become a club id below 1000. The template's own slot numbers
        // must never reach the season, and neither must its CC16 code.
        EXPECT_LT(g.casa, 1000);
        EXPECT_LT(g.ospiti, 1000);
        EXPECT_NE(g.serie, "CC16");
        perData[g.data].insert(g.casa);
        perData[g.data].insert(g.ospiti);
    }
    for (const auto& [d, club] : perData)
        for (int c : club) EXPECT_EQ(club.count(c), 1u) << "club " << c << " on " << d.testo().toStdString();
}

TEST_F(Calendari, LeStagioniSuccessiveRidatateTengonoLeRegole) {
    const auto base = Stagione();
    QHash<int, QString> nazio;
    // Reads the summer tournament formula for each year from Tab_Base rows keyed NAZIO, with
    // Valore as the year.
    for (const QStringList& r : righe("SELECT Valore, Formula FROM Tab_Base WHERE Chiave='NAZIO'")) nazio.insert(r[0].toInt(), r[1]);
    for (int y = 2008; y <= 2060; ++y) {
        std::vector<Gara> s;
        for (const Gara& g : base) {
            // Templates: the year of the template season moves to y, the next to y + 1 (the C1
            // shift is already applied); the game's own dates keep day and month the same way.
            const int anno = g.data.anno() == 2007 ? y : y + 1;
            // A 29 February would not exist in most target years, so the templates must never
            // contain one.
            if (g.data.mese() == 2 && g.data.giorno() == 29) ADD_FAILURE() << "29 February in the templates";
            Gara n = g;
            n.data = Data(anno, g.data.mese(), g.data.giorno());
            ASSERT_TRUE(n.data.valida()) << y << " " << g.data.testo().toStdString();
            s.push_back(n);
        }
        // The order of all dates is unchanged.
        std::map<Data, Data> nuova;
        // Maps each original date to its new date. Equal original dates always map to the same new
        // date, so repeated keys overwrite with the same value.
        for (size_t i = 0; i < s.size(); ++i) nuova[base[i].data] = s[i].data;
        // Consecutive keys are in original order, so strictly increasing new dates show that
        // re-dating keeps every relative order.
        for (auto it = std::next(nuova.begin()); it != nuova.end(); ++it)
            EXPECT_LT(std::prev(it)->second, it->second) << y << " " << it->first.testo().toStdString();
        // Every year from 2008 to 2060 needs a NAZIO row, because the summer tournament is added
        // before checking that each date has one family.
        ASSERT_TRUE(nazio.contains(y)) << y;
        AggiungiNazionali(s, y, nazio.value(y));
        EXPECT_EQ(DateMiste(s), QStringList{}) << y;
    }
}

// The templates are dated in the template season 2007-08: a shipped Anno.txt
// may only say so.
TEST(AnnoModello, NessunAnnoTxtOppureLaStagioneDeiModelli) {
    // Anno.txt is optional. Without the file the test passes at once.
    QFile f(QStringLiteral(CORVANA_GAME_DIR "/DATA/Anno.txt"));
    if (!f.exists()) return;
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splits on LF or CRLF and drops empty lines. value() returns an empty string for a missing
    // line, so a short file fails the comparison rather than crashing.
    const QStringList righe = QString::fromUtf8(f.readAll()).split(QRegularExpression("\\r?\\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(righe.value(0).trimmed(), "01/09/2007");
    EXPECT_EQ(righe.value(1).trimmed(), "2007");
}

}  // namespace
}  // namespace corvana::test
