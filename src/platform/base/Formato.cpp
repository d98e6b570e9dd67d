/*
 * Turns numbers and dates into Italian display text and reads typed figures back; FormatoSoldi and
 * FormatoPercentuale build on FormatoNumero, and the date strings build on the month and weekday
 * names.
 */
#include "platform/base/Formato.h"

#include <QRegularExpression>
#include <cmath>

namespace corvana {

QString FormatoNumero(double valore, int decimali) {
    if (!std::isfinite(valore)) return QStringLiteral("-");
    const double f = std::pow(10.0, decimali);
    // Display rounding: half away from zero, as a written figure is read.
    const double arrotondato = std::round(std::abs(valore) * f);
    // A value that rounds to zero shows no minus sign: -0.004 with two decimals rounds to 0 and
    // gives "0,00".
    const bool negativo = valore < 0 && arrotondato != 0;
    const QString cifre = QString::number(arrotondato, 'f', 0);
    // The rounded value holds every digit as a whole number, and its last `decimali` digits are
    // the decimals: 1234.567 with 2 decimals rounds to 123457, split into "1234" and "57".
    QString intera = decimali > 0 ? cifre.left(std::max<qsizetype>(0, cifre.size() - decimali)) : cifre;
    QString dec = decimali > 0 ? cifre.right(decimali).rightJustified(decimali, u'0') : QString();
    if (intera.isEmpty()) intera = QStringLiteral("0");
    QString r;
    for (qsizetype i = 0; i < intera.size(); ++i) {
        // A point goes before each digit that has a multiple of three digits after it, so "1234"
        // becomes "1.234".
        if (i > 0 && (intera.size() - i) % 3 == 0) r += u'.';
        r += intera[i];
    }
    if (decimali > 0) r += u',' + dec;
    return negativo ? u'-' + r : r;
}

QString FormatoValore(double valore) {
    if (!std::isfinite(valore)) return QStringLiteral("-");
    // Up to 15 significant digits with no grouping, and only the decimal point turned into a
    // comma.
    return QString::number(valore, 'g', 15).replace(u'.', u',');
}

QString FormatoSoldi(double migliaia) { return FormatoNumero(migliaia) + QStringLiteral(".000 €"); }

QString FormatoPercentuale(double frazione, int decimali) { return FormatoNumero(frazione * 100.0, decimali) + u'%'; }

std::optional<double> LeggiNumero(const QString& testo) {
    static const QRegularExpression forma(QStringLiteral("^(\\d{1,3}(?:\\.\\d{3})+|\\d+)(?:,(\\d+))?$"));
    const QRegularExpressionMatch m = forma.match(testo.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    QString cifre = m.captured(1).remove(u'.');
    if (m.hasCaptured(2)) cifre += u'.' + m.captured(2);
    bool ok = false;
    const double v = cifre.toDouble(&ok);  // the C locale: "." is the decimal point
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString NomeMese(int mese) {
    static const char* const nomi[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                       "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    // A month outside 1 to 12 gives an empty string, as a day outside 1 to 7 does below.
    return mese >= 1 && mese <= 12 ? QString::fromUtf8(nomi[mese - 1]) : QString();
}

QString NomeGiorno(int g) {
    static const char* const nomi[] = {"Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"};
    return g >= 1 && g <= 7 ? QString::fromUtf8(nomi[g - 1]) : QString();
}

QString NomeGiorno(const Data& d) { return d.valida() ? NomeGiorno(d.giornoSettimana()) : QString(); }

QString DataEstesa(const Data& d) {
    if (!d.valida()) return {};
    return QStringLiteral("%1 %2 %3").arg(d.giorno()).arg(NomeMese(d.mese())).arg(d.anno());
}

QString DataEstesaConGiorno(const Data& d) {
    if (!d.valida()) return {};
    return NomeGiorno(d) + u' ' + DataEstesa(d);
}

}  // namespace corvana
