#include "platform/db/Valore.h"
#include "platform/base/Numeri.h"

#include <charconv>
#include <optional>
#include <type_traits>

namespace corvana {

namespace {

// The leading number as Qt reads it, on the text's own characters.
double valQt(QStringView t) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && (t[i] == u' ' || t[i] == u'\t')) ++i;
    const qsizetype inizio = i;
    if (i < n && (t[i] == u'-' || t[i] == u'+')) ++i;
    bool cifre = false;
    while (i < n && t[i].isDigit()) {
        ++i;
        cifre = true;
    }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i].isDigit()) {
            ++i;
            cifre = true;
        }
    }
    // A text with no digit before its exponent, such as '-.' or 'abc', reads as 0.
    if (!cifre) return 0.0;
    // The exponent is taken only when a digit follows it, so '3e' and '3e+x' both read as 3.
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (t[j] == u'-' || t[j] == u'+')) ++j;
        if (j < n && t[j].isDigit()) {
            while (j < n && t[j].isDigit()) ++j;
            i = j;
        }
    }
    bool ok = false;
    const double v = t.mid(inizio, i - inizio).toString().toDouble(&ok);
    return ok ? v : 0.0;
}

// The same reading without building a text, for the usual case: the
// characters read are plain ASCII and the number is short. Nothing when
// the text needs Qt's reading (another script, a number out of range).
template <class Car>
std::optional<double> valAscii(const Car* t, qsizetype n) {
    // Characters widen through the unsigned type, so UTF-8 bytes of 0x80 and above never compare
    // as negative.
    const auto car = [&](qsizetype i) { return static_cast<char32_t>(static_cast<std::make_unsigned_t<Car>>(t[i])); };
    bool ascii = true;
    const auto cifra = [&](qsizetype i) {
        const char32_t c = car(i);
        // Any non-ASCII character met where a digit may stand sends the whole text to Qt, even
        // '12€'.
        if (c >= 0x80) ascii = false;
        return c >= U'0' && c <= U'9';
    };
    qsizetype i = 0;
    while (i < n && (car(i) == U' ' || car(i) == U'\t')) ++i;
    const qsizetype inizio = i;
    if (i < n && (car(i) == U'-' || car(i) == U'+')) ++i;
    bool cifre = false;
    while (i < n && cifra(i)) {
        ++i;
        cifre = true;
    }
    if (i < n && car(i) == U'.') {
        ++i;
        while (i < n && cifra(i)) {
            ++i;
            cifre = true;
        }
    }
    if (ascii && !cifre) return 0.0;
    if (ascii && i < n && (car(i) == U'e' || car(i) == U'E')) {
        qsizetype j = i + 1;
        if (j < n && (car(j) == U'-' || car(j) == U'+')) ++j;
        if (j < n && cifra(j)) {
            while (j < n && cifra(j)) ++j;
            i = j;
        }
    }
    // The 40-character cap keeps the span inside testo.
    if (!ascii || i - inizio > 40) return std::nullopt;
    char testo[41];
    qsizetype k = 0;
    for (qsizetype x = inizio; x < i; ++x)
        if (!(x == inizio && car(x) == U'+')) testo[k++] = static_cast<char>(car(x));
    double v = 0;
    const auto [fine, errore] = std::from_chars(testo, testo + k, v);
    // A failed parse, such as an out-of-range '1e999', falls back to Qt.
    if (errore != std::errc() || fine != testo + k) return std::nullopt;
    return v;
}

}  // namespace

double Val(QStringView t) {
    if (const auto v = valAscii(reinterpret_cast<const char16_t*>(t.utf16()), t.size())) return *v;
    return valQt(t);
}

double Val(QUtf8StringView t) {
    if (const auto v = valAscii(t.data(), t.size())) return *v;
    return valQt(QString::fromUtf8(t.data(), t.size()));
}

int64_t Valore::toLong() const {
    switch (tipo()) {
    case Tipo::Intero:
        return std::get<int64_t>(v_);
    case Tipo::Reale:
        return CLng(std::get<double>(v_));
    case Tipo::Testo:
        // Text is read with Val and then rounded, so '2.5x' goes to CLng as 2.5.
        return CLng(Val(std::get<QString>(v_)));
    default:
        return 0;
    }
}

double Valore::toDouble() const {
    switch (tipo()) {
    case Tipo::Intero:
        return static_cast<double>(std::get<int64_t>(v_));
    case Tipo::Reale:
        return std::get<double>(v_);
    case Tipo::Testo:
        return Val(std::get<QString>(v_));
    default:
        return 0.0;
    }
}

QString Valore::toString() const {
    switch (tipo()) {
    case Tipo::Intero:
        return QString::number(std::get<int64_t>(v_));
    case Tipo::Reale:
        // Fifteen significant digits in 'g' form turn 0.1 into "0.1" rather than its full binary
        // expansion.
        return QString::number(std::get<double>(v_), 'g', 15);
    case Tipo::Testo:
        return std::get<QString>(v_);
    default:
        return {};
    }
}

}  // namespace corvana
