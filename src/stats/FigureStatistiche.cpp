/*
 * Shared helpers for the statistics screens: one-decimal formatting through FormatoNumero, flag
 * paths, a scroll limit and the season year taken from the calendar.
 */
#include "stats/FigureStatistiche.h"

#include "core/Contesto.h"
#include "platform/base/Formato.h"

#include <QStringList>

namespace corvana {

const QStringList& ColonneSommate() {
    static const QStringList c{"PG",  "MINU", "PT", "VAL", "T2", "S2", "T3", "S3", "TLT",
                               "TLS", "A",    "RI", "PR",  "PP", "F",  "FS", "ST", "VOTO"};
    return c;
}

// The partite > 0 test avoids dividing by zero; 95 points over 12 games gives "7,9".
QString MediaPartita(double totale, double partite) { return partite > 0 ? FormatoNumero(totale / partite, 1) : QString(); }

QString UnDecimale(double valore) { return FormatoNumero(valore, 1); }

QString ImmagineBandiera(const QString& codice) {
    return codice.isEmpty() ? QString() : QStringLiteral("GRAPHICS\\FLAGS\\") + codice + QStringLiteral(".ICO");
}

bool DueBandiere(const QString& stato, const Valore& nascita) {
    return !nascita.vuoto() && !nascita.toString().isEmpty() && nascita.toString() != stato;
}

// With 25 rows shown 10 at a time, the first row is at most 15; a list shorter than a page gives
// 0.
int MassimoScorrimento(int n, int pagina) { return n > pagina ? n - pagina : 0; }

int AnnoUltimaData() {
    const QString d = DbSav().scalar(QStringLiteral("SELECT MAX(Data) FROM %1").arg(TabCalendario())).toString();
    // The first four characters of the latest date are taken as the year.
    return d.left(4).toInt();
}

}  // namespace corvana
