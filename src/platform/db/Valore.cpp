#include "platform/db/Valore.h"
#include "platform/base/Numeri.h"

namespace corvana {

double Val(QStringView t) {
    qsizetype i = 0;
    const qsizetype n = t.size();
    while (i < n && (t[i] == u' ' || t[i] == u'\t')) ++i;
    const qsizetype inizio = i;
    if (i < n && (t[i] == u'-' || t[i] == u'+')) ++i;
    bool cifre = false;
    while (i < n && t[i].isDigit()) { ++i; cifre = true; }
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && t[i].isDigit()) { ++i; cifre = true; }
    }
    if (!cifre) return 0.0;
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

int64_t Valore::toLong() const {
    switch (tipo()) {
    case Tipo::Intero: return std::get<int64_t>(v_);
    case Tipo::Reale: return CLng(std::get<double>(v_));
    case Tipo::Testo: return CLng(Val(std::get<QString>(v_)));
    default: return 0;
    }
}

double Valore::toDouble() const {
    switch (tipo()) {
    case Tipo::Intero: return static_cast<double>(std::get<int64_t>(v_));
    case Tipo::Reale: return std::get<double>(v_);
    case Tipo::Testo: return Val(std::get<QString>(v_));
    default: return 0.0;
    }
}

QString Valore::toString() const {
    switch (tipo()) {
    case Tipo::Intero: return QString::number(std::get<int64_t>(v_));
    case Tipo::Reale: return QString::number(std::get<double>(v_), 'g', 15);
    case Tipo::Testo: return std::get<QString>(v_);
    default: return {};
    }
}

}  // namespace corvana
