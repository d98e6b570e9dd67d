#pragma once
// Italian display formats, whatever the machine's locale: "." for thousands,
// "," for decimals, money in thousands of euro shown as figure + ".000 €".
#include "platform/base/Data.h"
#include <QString>
#include <optional>

namespace corvana {

QString FormatoNumero(double valore, int decimali = 0);         // "#,##0" → "1.234.567"
QString FormatoSoldi(double migliaia);                          // 1234567 → "1.234.567.000 €"
QString FormatoPercentuale(double frazione, int decimali = 0);  // 0.456 → "46%"
// A stored figure as it stands, without grouping: 8.5 → "8,5", 31 → "31".
QString FormatoValore(double valore);
// A figure the player typed, read in Italian notation whatever the locale:
// digits, grouped by "." in threes or not grouped at all, then optionally
// "," and decimals ("360.000", "360000", "1.234,5"); blanks at the ends are
// ignored. Anything else (a sign, letters, a misplaced point) reads nothing.
std::optional<double> LeggiNumero(const QString& testo);

QString NomeMese(int mese);                  // 12 → "dicembre"
QString NomeGiorno(int giornoSettimana);     // 1 = Sunday → "Domenica"
QString NomeGiorno(const Data& d);           // "Venerdì"
QString DataEstesa(const Data& d);           // "7 dicembre 2007"
QString DataEstesaConGiorno(const Data& d);  // "Venerdì 7 dicembre 2007"

}  // namespace corvana
