#pragma once
// A calendar date of the game. Stored as ISO text "YYYY-MM-DD" in the
// database, shown as "dd/mm/yyyy" and in Italian words (Formato.h).
#include <QString>
#include <compare>
#include <optional>

namespace corvana {

class Data {
public:
    Data() = default;  // not a date: valida() is false
    Data(int anno, int mese, int giorno) : a_(anno), m_(mese), g_(giorno) {}

    static std::optional<Data> daIso(QStringView iso);      // "2007-12-07"
    static std::optional<Data> daTesto(QStringView testo);  // "07/12/2007" or "7/12/2007"
    static bool bisestile(int anno);
    static int giorniNelMese(int anno, int mese);

    bool valida() const;
    int anno() const { return a_; }
    int mese() const { return m_; }
    int giorno() const { return g_; }

    QString iso() const;    // "2007-12-07"
    QString testo() const;  // "07/12/2007"

    Data piuGiorni(int n) const;
    Data piuMesi(int n) const;  // the day is kept, or the month's last day
    Data piuAnni(int n) const { return piuMesi(12 * n); }
    int giorniFino(const Data& altra) const { return altra.seriale() - seriale(); }
    // 1 = Sunday … 7 = Saturday, as the game's Weekday counts.
    int giornoSettimana() const;

    auto operator<=>(const Data&) const = default;

private:
    int seriale() const;  // days since 1970-01-01
    static Data daSeriale(int giorni);
    int a_ = 0, m_ = 0, g_ = 0;
};

}  // namespace corvana
