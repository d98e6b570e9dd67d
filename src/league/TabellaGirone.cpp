#include "league/TabellaGirone.h"

#include "core/Contesto.h"

#include <QStringList>

namespace corvana {

PartiteGirone PartiteDellAnno(const QString& serie, int anno, std::vector<int> soloTra) {
    PartiteGirone p;
    p.serie = serie;
    p.anno = anno;
    p.soloTra = std::move(soloTra);
    return p;
}

std::vector<RigaGirone> TabellaGirone(const std::vector<PartiteGirone>& partite) {
    std::vector<RigaGirone> r;
    if (partite.empty()) return r;
    const QString cal = Tab(QStringLiteral("Calendario_"));
    // Each game once from each side: the away team's row mirrors the home one.
    QStringList parti;
    Parametri p;
    for (const PartiteGirone& g : partite) {
        QString condizione = QStringLiteral("Serie = ?");
        Parametri valori{g.serie};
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
        parti << QStringLiteral("SELECT Casa AS Squadra, V, P, PF, PS FROM %1 WHERE %2").arg(cal, condizione)
              << QStringLiteral("SELECT Ospiti, P, V, PS, PF FROM %1 WHERE %2").arg(cal, condizione);
        p.insert(p.end(), valori.begin(), valori.end());
        p.insert(p.end(), valori.begin(), valori.end());
    }
    Cursore c = DbSav().query(QStringLiteral("SELECT S.Id, S.Squadra, S.Citta, S.Stato, S.Logo, SUM(E.V), SUM(E.P), SUM(E.PF), SUM(E.PS) FROM (%1) E "
                                             "JOIN %2 S ON S.Id = E.Squadra GROUP BY S.Id, S.Squadra, S.Citta, S.Stato, S.Logo "
                                             "ORDER BY SUM(E.V) DESC, SUM(E.PF) - SUM(E.PS) DESC, S.Id")
                                  .arg(parti.join(QStringLiteral(" UNION ALL ")), Tab(QStringLiteral("Squadre_"))),
                              p);
    while (c.next()) {
        RigaGirone g;
        g.id = c.valore(0).toInt();
        g.squadra = c.valore(1).toString();
        g.citta = c.valore(2).toString();
        g.stato = c.valore(3).toString();
        g.logo = c.valore(4).toString();
        g.vinte = c.valore(5).toInt();
        g.perse = c.valore(6).toInt();
        g.fatti = c.valore(7).toInt();
        g.subiti = c.valore(8).toInt();
        r.push_back(g);
    }
    return r;
}

QString TestoDifferenza(int d) {
    if (d > 0) return u'+' + QString::number(d);
    if (d < 0) return QString::number(d);
    return {};
}

}  // namespace corvana
