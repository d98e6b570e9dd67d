#pragma once
// How a failing check prints the game's text types: a QString as the text it
// holds, in quotes (not as the two bytes of each of its characters, which
// GoogleTest would show for a container of QChar), a QStringList as every one
// of its texts, a QByteArray as its bytes in quotes, a Valore as its state and
// value. GoogleTest finds a PrintTo by argument-dependent lookup in the
// namespace of the type: the global one for Qt's types, corvana for Valore.
//
// Every test source is compiled with this header included first (see
// tests/CMakeLists.txt): a test program whose sources printed one type two
// ways would print it either way, whichever the linker kept.
#include "platform/db/Valore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <ostream>

namespace corvana::test::stampa {

// The text between quotes, its quotes, backslashes and control characters
// escaped; anything else as UTF-8.
inline void Testo(const QString& testo, std::ostream* os) {
    std::string r = "\"";
    for (const char c : testo.toStdString()) {
        switch (c) {
        case '"':
            r += "\\\"";
            break;
        case '\\':
            r += "\\\\";
            break;
        case '\n':
            r += "\\n";
            break;
        case '\r':
            r += "\\r";
            break;
        case '\t':
            r += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\x%02X", static_cast<unsigned>(c));
                r += esc;
            } else {
                r += c;
            }
        }
    }
    *os << r << '"';
}

}  // namespace corvana::test::stampa

inline void PrintTo(const QString& testo, std::ostream* os) { corvana::test::stampa::Testo(testo, os); }

// Every text, however many (GoogleTest cuts a container at 32 elements).
inline void PrintTo(const QStringList& testi, std::ostream* os) {
    *os << '{';
    for (qsizetype i = 0; i < testi.size(); ++i) {
        *os << (i ? ", " : " ");
        PrintTo(testi[i], os);
    }
    *os << (testi.isEmpty() ? "}" : " }");
}

// Printable ASCII as it is, any other byte as \xNN.
inline void PrintTo(const QByteArray& dati, std::ostream* os) {
    std::string r = "\"";
    for (const char c : dati) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            r += '\\';
            r += c;
        } else if (b >= 0x20 && b < 0x7F) {
            r += c;
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", static_cast<unsigned>(b));
            r += esc;
        }
    }
    *os << r << '"';
}

namespace corvana {

// Empty and Null by name, a whole number as it is, a real number always with
// its point (3.0 is not the whole 3: the two compare different), a text in quotes.
inline void PrintTo(const Valore& v, std::ostream* os) {
    switch (v.tipo()) {
    case Valore::Tipo::Empty:
        *os << "Empty";
        return;
    case Valore::Tipo::Null:
        *os << "Null";
        return;
    case Valore::Tipo::Intero:
        *os << v.toLong();
        return;
    case Valore::Tipo::Reale: {
        QString n = QString::number(v.toDouble(), 'g', 17);
        if (!n.contains(u'.') && !n.contains(u'e') && !n.contains(u'n') && !n.contains(u'i')) n += QStringLiteral(".0");
        *os << n.toStdString();
        return;
    }
    case Valore::Tipo::Testo:
        test::stampa::Testo(v.toString(), os);
        return;
    }
}

// A season end's step by its name and stored number ("Formazione (17)"):
// declared here, so that every test source prints it the same way, and
// written in Stampa.cpp, beside the game's list of the steps.
enum class PassoFineStagione : int;
void PrintTo(PassoFineStagione passo, std::ostream* os);

}  // namespace corvana
