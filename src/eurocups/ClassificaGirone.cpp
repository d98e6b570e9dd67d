#include "eurocups/ClassificaGirone.h"

#include "core/Contesto.h"
#include "prematch/InfoPrePartita.h"

namespace corvana {

Data DataInizioStagione() { return InizioStagioneConfronto(DbSav()); }

std::vector<RigaGirone> ClassificaGirone(const QString& serie, const Data& dal, int finoGiornata) {
    // Each game once from each side: the away club's row mirrors the home one.
    Cursore c = DbSav().query(
        QStringLiteral("SELECT S.Id, S.Squadra, S.Citta, S.Stato, S.Logo, SUM(E.V), SUM(E.P), SUM(E.PF), SUM(E.PS) FROM ("
                       " SELECT Casa AS Club, V, P, PF, PS FROM %1 WHERE Serie = ?1 AND Data > ?2 AND (?3 = 0 OR Gio <= ?3)"
                       " UNION ALL"
                       " SELECT Ospiti, P, V, PS, PF FROM %1 WHERE Serie = ?1 AND Data > ?2 AND (?3 = 0 OR Gio <= ?3)"
                       ") E JOIN %2 S ON S.Id = E.Club GROUP BY S.Id, S.Squadra, S.Citta, S.Stato, S.Logo "
                       "ORDER BY SUM(E.V) DESC, SUM(E.PF) - SUM(E.PS) DESC, S.Id")
            .arg(Tab(QStringLiteral("Calendario_")), Tab(QStringLiteral("Squadre_"))),
        {serie, dal.iso(), finoGiornata});
    std::vector<RigaGirone> r;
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

std::vector<RigaGirone> ClassificaGirone(const QString& serie) { return ClassificaGirone(serie, DataInizioStagione()); }

}  // namespace corvana
