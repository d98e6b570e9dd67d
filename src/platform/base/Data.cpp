/*
 * Implements the date value: leap-year and month-length rules, parsing from ISO and day/month/year
 * text, formatting back, and arithmetic done by converting to a day count since 1970-01-01 and
 * back. The parsers build a Data and reject it through valida(), so every range check lives there.
 */
#include "platform/base/Data.h"

#include <QStringList>

namespace corvana {

bool Data::bisestile(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

int Data::giorniNelMese(int a, int m) {
    static constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returning zero for an out-of-range month makes valida() fail, so valida needs no separate
    // month check.
    if (m < 1 || m > 12) return 0;
    return m == 2 && bisestile(a) ? 29 : giorni[m - 1];
}

bool Data::valida() const { return a_ >= 1 && a_ <= 9999 && g_ >= 1 && g_ <= giorniNelMese(a_, m_); }

std::optional<Data> Data::daIso(QStringView t) {
    t = t.trimmed();
    // Characters after the tenth are ignored. Only the two dashes and the three numbers are
    // checked.
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-') return std::nullopt;
    bool o1 = false, o2 = false, o3 = false;
    const Data d(t.mid(0, 4).toInt(&o1), t.mid(5, 2).toInt(&o2), t.mid(8, 2).toInt(&o3));
    if (!o1 || !o2 || !o3 || !d.valida()) return std::nullopt;
    return d;
}

std::optional<Data> Data::daTesto(QStringView t) {
    const auto parti = t.trimmed().split(u'/');
    // The year must be exactly four characters, while the day and month may have one or two, so
    // 7/12/2007 parses.
    if (parti.size() != 3 || parti[2].size() != 4) return std::nullopt;
    bool o1 = false, o2 = false, o3 = false;
    const Data d(parti[2].toInt(&o3), parti[1].toInt(&o2), parti[0].toInt(&o1));
    if (!o1 || !o2 || !o3 || !d.valida()) return std::nullopt;
    return d;
}

QString Data::iso() const {
    return QStringLiteral("%1-%2-%3").arg(a_, 4, 10, QLatin1Char('0')).arg(m_, 2, 10, QLatin1Char('0')).arg(g_, 2, 10, QLatin1Char('0'));
}

QString Data::testo() const {
    return QStringLiteral("%1/%2/%3").arg(g_, 2, 10, QLatin1Char('0')).arg(m_, 2, 10, QLatin1Char('0')).arg(a_, 4, 10, QLatin1Char('0'));
}

// Days from civil (proleptic Gregorian), after H. Hinnant's algorithm.
int Data::seriale() const {
    // Years are counted from March so that February falls last. For 1970-01-01 this gives y=1969,
    // doy=306 and doe=135080, so the result is 584388+135080-719468 = 0.
    const int y = a_ - (m_ <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m_ + (m_ > 2 ? -3 : 9)) + 2) / 5 + g_ - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Data Data::daSeriale(int z) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y = yoe + era * 400;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp + (mp < 10 ? 3 : -9);
    return Data(y + (m <= 2 ? 1 : 0), m, d);
}

Data Data::piuGiorni(int n) const { return daSeriale(seriale() + n); }

Data Data::piuMesi(int n) const {
    int totale = a_ * 12 + (m_ - 1) + n;
    // For 31/01/2007 plus one month, totale gives February 2007 and the day is clamped to 28.
    const int a = totale / 12, m = totale % 12 + 1;
    return Data(a, m, std::min(g_, giorniNelMese(a, m)));
}

int Data::giornoSettimana() const {
    // 1970-01-01 was a Thursday (5 in the 1 = Sunday count).
    const int s = seriale();
    // The +7 lifts the negative remainders of dates before 1970. Serial 0 gives (0+7+4)%7+1 = 5.
    return ((s % 7) + 7 + 4) % 7 + 1;
}

}  // namespace corvana
