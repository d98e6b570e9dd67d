#pragma once
// Calendar checks shared by the base data's tests and the new season's: the
// family of competitions of each code (every date carries one family), and
// the round triggers of the match-day driver, each of which must fall on one
// date that holds only the rows that trigger it.
#include "platform/base/Data.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

namespace corvana::test {

inline QString Famiglia(const QString& s) {
    static const QStringList leghe{"A", "A2", "B1A", "B1B", "B2A", "B2B", "B2C", "B2D"};
    static const QStringList primo{"QP", "A2QP", "B1QP", "B2QP", "C1QP", "B1O1", "B2O1"};
    static const QStringList secondo{"SP", "A2SP", "B1SP", "B2SP", "C1SP", "B1O2", "B2O2"};
    static const QStringList finali{"FP", "A2FP", "B1FP", "B1RP", "B1XP", "B2FP", "C1FP"};
    if (leghe.contains(s)) return "L";
    if (s.size() == 3 && s.startsWith("C1")) return "C1";
    if (primo.contains(s)) return "PO1";
    if (secondo.contains(s)) return "PO2";
    if (finali.contains(s)) return "PO3";
    if (s.startsWith("EU1") || s.startsWith("EU2") || s.startsWith("UL1") || s.startsWith("CBG")) return s.left(3);
    if (s.size() == 4 && s.startsWith('N') && (s[2] == '1' || s[2] == '2')) return s.left(3);
    return s;
}

inline bool Lega(const QString& s) { return Famiglia(s) == "L"; }
inline bool GironeB(const QString& s) { return s.startsWith("B1") || s.startsWith("B2"); }

// A game as the checks read it.
struct RigaCalendario {
    Data data;
    QString serie;
    int gio = 0;
};

// The regular-season triggers T1-T7 and, `conEuropa`, the first European
// cup's round 7 (the All-Star call-up): each on exactly one date, and every
// row of that date one that triggers it.
inline void VerificaInneschi(const std::vector<RigaCalendario>& s, bool conEuropa) {
    using Prova = std::function<bool(const RigaCalendario&)>;
    auto lega = [](const RigaCalendario& g, std::initializer_list<int> a, std::initializer_list<int> a2, bool conB) {
        if (g.serie == "A") return std::find(a.begin(), a.end(), g.gio) != a.end();
        if (g.serie == "A2" || (conB && Lega(g.serie) && GironeB(g.serie))) return std::find(a2.begin(), a2.end(), g.gio) != a2.end();
        return false;
    };
    std::vector<std::pair<const char*, Prova>> inneschi{
        {"T1 european draws", [&](const RigaCalendario& g) { return lega(g, {3}, {3}, true); }},
        {"T3 balancing", [&](const RigaCalendario& g) { return lega(g, {8}, {7}, true); }},
        {"T4 half-way", [&](const RigaCalendario& g) { return lega(g, {17}, {15}, true); }},
        {"T5 play-outs", [&](const RigaCalendario& g) { return lega(g, {31}, {29}, false); }},
        {"T6 play-offs below A", [&](const RigaCalendario& g) { return lega(g, {33}, {30}, true); }},
        {"T7 Serie A play-offs", [&](const RigaCalendario& g) { return lega(g, {34}, {}, false); }},
    };
    if (conEuropa)
        inneschi.push_back({"T2 All-Star call-up", [](const RigaCalendario& g) { return g.serie.startsWith("EU") && g.gio == 7; }});
    for (const auto& [nome, prova] : inneschi) {
        std::set<Data> date;
        for (const RigaCalendario& g : s)
            if (prova(g)) date.insert(g.data);
        ASSERT_EQ(date.size(), 1u) << nome;
        for (const RigaCalendario& g : s)
            if (g.data == *date.begin()) {
                EXPECT_TRUE(prova(g)) << nome << ": " << g.serie.toStdString() << " " << g.gio;
            }
    }
}

}  // namespace corvana::test
