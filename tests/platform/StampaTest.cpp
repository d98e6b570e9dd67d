// A failing check shows the game's texts and values as what they hold: the
// printers of support/Stampa.h reach every test source without its
// including them, and tell apart what compares different.
#include "platform/db/Valore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

using namespace corvana;

namespace {

TEST(Stampa, TextsAndValuesPrintAsWhatTheyHold) {
    QStringList quaranta;
    for (int i = 1; i <= 40; ++i) quaranta << QString::number(i);
    struct Caso {
        const char* nome;
        std::string stampato, atteso;
    };
    const Caso casi[] = {
        {"a text, quotes and line ends escaped", testing::PrintToString(QStringLiteral("Città \"Nuova\"\n")), "\"Città \\\"Nuova\\\"\\n\""},
        {"a list of texts", testing::PrintToString(QStringList{"uno", "è"}), "{ \"uno\", \"è\" }"},
        {"an empty list", testing::PrintToString(QStringList{}), "{}"},
        {"bytes, the unprintable ones by number", testing::PrintToString(QByteArray("ab\x01\xff", 4)), "\"ab\\x01\\xFF\""},
        {"Empty", testing::PrintToString(Valore()), "Empty"},
        {"Null", testing::PrintToString(Valore::null()), "Null"},
        {"a whole number", testing::PrintToString(Valore(3)), "3"},
        {"a real number with no fraction, apart from the whole one", testing::PrintToString(Valore(3.0)), "3.0"},
        {"a real number", testing::PrintToString(Valore(2.5)), "2.5"},
        {"a text value", testing::PrintToString(Valore(QStringLiteral("3"))), "\"3\""},
    };
    for (const Caso& c : casi) EXPECT_EQ(c.stampato, c.atteso) << c.nome;
    // every text of a long list, where GoogleTest's own printer stops at 32
    const std::string lungo = testing::PrintToString(quaranta);
    EXPECT_NE(lungo.find("\"40\" }"), std::string::npos) << lungo;
}

}  // namespace
