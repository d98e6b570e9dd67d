/*
 * Builds one INSERT … SELECT that copies template rows into the calendar in the calendar table's
 * own column order. It rewrites the series, date and club columns and copies every other column as
 * it stands.
 */
#include "league/ModelloGirone.h"

#include "core/Contesto.h"
#include "core/Schema.h"

#include <QStringList>

namespace corvana {

QString SqlCopiaModelloGirone(const QString& modello, int posti, const QString& dove) {
    const QStringList nomi = TabCalendario.definizione().nomiColonne();
    QString casi;
    // With posti 4 this yields " WHEN 1001 THEN ?3 … WHEN 1004 THEN ?6": slot k maps to parameter
    // k+2, after ?1 and ?2, and any other club value becomes 0.
    for (int k = 1; k <= posti; ++k) casi += QStringLiteral(" WHEN %1 THEN ?%2").arg(1000 + k).arg(k + 2);
    QStringList sel;
    for (const QString& n : nomi) {
        if (n.compare(QLatin1String("Serie"), Qt::CaseInsensitive) == 0) sel << QStringLiteral("?1");
        else if (n.compare(QLatin1String("Data"), Qt::CaseInsensitive) == 0)
            sel << QStringLiteral("date(?2, '+' || CAST(Gio - 1 AS INTEGER) || ' day')");
        else if (n.compare(QLatin1String("Casa"), Qt::CaseInsensitive) == 0 || n.compare(QLatin1String("Ospiti"), Qt::CaseInsensitive) == 0)
            sel << QStringLiteral("CASE %1%2 ELSE 0 END").arg(n, casi);
        else sel << n;
    }
    // Rows go in by Val(Gio) and then template rowid, keeping the template's order within a round.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5 ORDER BY Val(Gio), rowid")
        .arg(TabCalendario(), nomi.join(u','), sel.join(u','), modello, dove);
}

}  // namespace corvana
