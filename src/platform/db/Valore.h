#pragma once
// A field value as the game reads it from the database. Empty (no row) and
// Null (a row whose field holds nothing) are different states: callers test
// them apart. Empty and Null read as 0 in arithmetic and "" as text.
#include <QString>
#include <QUtf8StringView>
#include <cstdint>
#include <variant>

namespace corvana {

class Valore {
public:
    enum class Tipo { Empty, Null, Intero, Reale, Testo };

    Valore() = default;  // Empty
    Valore(int v) : v_(static_cast<int64_t>(v)) {}
    Valore(long v) : v_(static_cast<int64_t>(v)) {}
    Valore(long long v) : v_(static_cast<int64_t>(v)) {}
    Valore(unsigned v) : v_(static_cast<int64_t>(v)) {}
    Valore(bool v) : v_(static_cast<int64_t>(v ? 1 : 0)) {}
    Valore(double v) : v_(v) {}
    Valore(const QString& v) : v_(v) {}
    Valore(const char* v) : v_(QString::fromUtf8(v)) {}
    Valore(QLatin1String v) : v_(QString(v)) {}
    Valore(QStringView v) : v_(v.toString()) {}
    static Valore null() {
        Valore x;
        x.v_ = NullT{};
        return x;
    }

    Tipo tipo() const { return static_cast<Tipo>(v_.index()); }
    bool isEmpty() const { return tipo() == Tipo::Empty; }
    bool isNull() const { return tipo() == Tipo::Null; }
    // Empty or Null: nothing to read.
    bool vuoto() const { return isEmpty() || isNull(); }
    bool isNumero() const { return tipo() == Tipo::Intero || tipo() == Tipo::Reale; }

    // Whole number, rounding half to even as the game's CLng does; text is
    // read by its leading number (Val).
    int64_t toLong() const;
    int toInt() const { return static_cast<int>(toLong()); }
    double toDouble() const;
    bool toBool() const { return toDouble() != 0.0; }
    QString toString() const;

    bool operator==(const Valore& o) const { return v_ == o.v_; }

private:
    struct EmptyT {
        bool operator==(const EmptyT&) const = default;
    };
    struct NullT {
        bool operator==(const NullT&) const = default;
    };
    std::variant<EmptyT, NullT, int64_t, double, QString> v_;
};

// The leading number of a text, as the game's Val reads it: blanks skipped,
// "12abc" → 12, "3.5" → 3.5, "abc" → 0. The decimal separator is the point.
double Val(QStringView testo);
double Val(QUtf8StringView testo);

}  // namespace corvana
