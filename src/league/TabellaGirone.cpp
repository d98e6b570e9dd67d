/*
 * Builds group tables from the calendar in SQL. Each selected set of games becomes a WHERE
 * condition, and dueLati turns that condition into two SELECTs, one for each side. The away SELECT
 * has its columns swapped, and tabella joins the SELECTs with UNION ALL, sums them by club and
 * ranks the clubs. TabellaGirone sums any number of sets into one table, while TabelleGironi reads
 * several groups in one query and splits the rows by their group column. Placeholder values must
 * be bound in the order their ? marks appear, once for each of the two SELECTs.
 */
#include "league/TabellaGirone.h"

#include "core/Contesto.h"

#include <QStringList>

namespace corvana {

// Only serie, anno and soloTra are set, so dal stays invalid and finoGiornata stays 0, and neither
// of them filters.
PartiteGirone PartiteDellAnno(const QString& serie, int anno, std::vector<int> soloTra) {
    PartiteGirone p;
    p.serie = serie;
    p.anno = anno;
    p.soloTra = std::move(soloTra);
    return p;
}

namespace {

// Reads nine columns starting at index `primo`, in the order tabella selects them; `primo` is 1
// when column 0 holds the group.
RigaGirone leggiRiga(const Cursore& c, int primo) {
    RigaGirone g;
    g.id = c.valore(primo).toInt();
    g.squadra = c.valore(primo + 1).toString();
    g.citta = c.valore(primo + 2).toString();
    g.stato = c.valore(primo + 3).toString();
    g.logo = c.valore(primo + 4).toString();
    g.vinte = c.valore(primo + 5).toInt();
    g.perse = c.valore(primo + 6).toInt();
    g.fatti = c.valore(primo + 7).toInt();
    g.subiti = c.valore(primo + 8).toInt();
    return g;
}

// The games `parti` select (each game once from each side: the away team's
// row mirrors the home one), summed by club; with `perGirone` the first
// column is the group and every group has its own lines.
Cursore tabella(const QStringList& parti, const Parametri& p, bool perGirone) {
    // %3 appears in the select list, the grouping and the ordering, so with a group the rows are
    // grouped and sorted by group first and keep their rank within it.
    const QString girone = perGirone ? QStringLiteral("E.Serie, ") : QString();
    return DbSav().query(
        QStringLiteral("SELECT %3S.Id, S.Squadra, S.Citta, S.Stato, S.Logo, SUM(E.V), SUM(E.P), SUM(E.PF), SUM(E.PS) FROM (%1) E "
                       "JOIN %2 S ON S.Id = E.Squadra GROUP BY %3S.Id, S.Squadra, S.Citta, S.Stato, S.Logo "
                       "ORDER BY %3SUM(E.V) DESC, SUM(E.PF) - SUM(E.PS) DESC, S.Id")
            .arg(parti.join(QStringLiteral(" UNION ALL ")), TabSquadre(), girone),
        p);
}

// The second SELECT takes its column names from the first, so Ospiti lands in Squadra and the away
// club's wins, losses and points for and against come from the swapped columns. The condition
// appears twice, so its values must be bound twice.
QStringList dueLati(const QString& condizione) {
    const QString cal = TabCalendario();
    return {QStringLiteral("SELECT Serie, Casa AS Squadra, V, P, PF, PS FROM %1 WHERE %2").arg(cal, condizione),
            QStringLiteral("SELECT Serie, Ospiti, P, V, PS, PF FROM %1 WHERE %2").arg(cal, condizione)};
}

}  // namespace

// Every set's SELECTs are joined in one query, so a club in several sets has one line, and a game
// that two sets both select counts twice. With no sets it returns an empty table without querying.
std::vector<RigaGirone> TabellaGirone(const std::vector<PartiteGirone>& partite) {
    std::vector<RigaGirone> r;
    if (partite.empty()) return r;
    QStringList parti;
    Parametri p;
    for (const PartiteGirone& g : partite) {
        QString condizione = QStringLiteral("Serie = ?");
        Parametri valori{g.serie};
        // The year is bound as text, to compare with the four characters substr takes from Data:
        // 2024 becomes "2024".
        if (g.anno != 0) {
            condizione += QStringLiteral(" AND substr(Data, 1, 4) = ?");
            valori.push_back(QString::number(g.anno));
        }
        if (g.dal.valida()) {
            condizione += QStringLiteral(" AND Data > ?");
            valori.push_back(g.dal.iso());
        }
        if (g.finoGiornata > 0) {
            condizione += QStringLiteral(" AND Gio <= ?");
            valori.push_back(g.finoGiornata);
        }
        // Example: soloTra {3, 5} gives Casa IN (?,?) AND Ospiti IN (?,?), so the ids are appended
        // twice, once for each IN list.
        if (!g.soloTra.empty()) {
            QStringList segni;
            Parametri ids;
            for (int id : g.soloTra) {
                segni << QStringLiteral("?");
                ids.push_back(id);
            }
            condizione += QStringLiteral(" AND Casa IN (%1) AND Ospiti IN (%1)").arg(segni.join(u','));
            valori.insert(valori.end(), ids.begin(), ids.end());
            valori.insert(valori.end(), ids.begin(), ids.end());
        }
        parti << dueLati(condizione);
        // Appended twice to match the condition repeated in the home and away SELECTs. With serie,
        // anno and soloTra {3, 5} that is six values each time, twelve in all.
        p.insert(p.end(), valori.begin(), valori.end());
        p.insert(p.end(), valori.begin(), valori.end());
    }
    Cursore c = tabella(parti, p, false);
    while (c.next()) r.push_back(leggiRiga(c, 0));
    return r;
}

std::vector<std::vector<RigaGirone>> TabelleGironi(const std::vector<QString>& gironi, const Data& dal) {
    std::vector<std::vector<RigaGirone>> r(gironi.size());
    if (gironi.empty()) return r;
    QStringList segni;
    Parametri valori;
    for (const QString& g : gironi) {
        segni << QStringLiteral("?");
        valori.push_back(g);
    }
    // The group names plus dal are then doubled, once for each side's SELECT.
    valori.push_back(dal.iso());
    Parametri p = valori;
    p.insert(p.end(), valori.begin(), valori.end());
    Cursore c = tabella(dueLati(QStringLiteral("Serie IN (%1) AND Data > ?").arg(segni.join(u','))), p, true);
    while (c.next()) {
        const QString girone = c.valore(0).toString();
        // Each row goes to every entry whose name matches it ignoring case. A repeated name
        // therefore gets its own copy, and a name with no rows keeps an empty table. Rows arrive
        // already ranked within their group.
        for (size_t k = 0; k < gironi.size(); ++k)
            if (gironi[k].compare(girone, Qt::CaseInsensitive) == 0) r[k].push_back(leggiRiga(c, 1));
    }
    return r;
}

// Negative values already carry their minus sign from QString::number, so only positive ones get a
// prefix.
QString TestoDifferenza(int d) {
    if (d > 0) return u'+' + QString::number(d);
    if (d < 0) return QString::number(d);
    return {};
}

}  // namespace corvana
