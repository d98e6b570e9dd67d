#include "market/TrattativeInCorso.h"

#include "core/Contesto.h"

namespace corvana {

QSet<int> GiocatoriInTrattativa() {
    QSet<int> r;
    Cursore c = DbSav().query(QStringLiteral("SELECT Giocatore1, Giocatore2 FROM %1").arg(Tab(QStringLiteral("Mercato_"))));
    while (c.next()) {
        r.insert(c.valore(0).toInt());
        r.insert(c.valore(1).toInt());
    }
    r.remove(0);  // no player given in exchange
    return r;
}

bool InTrattativa(int idGiocatore) {
    return !DbSav()
                .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Giocatore1 = ? OR Giocatore2 = ? LIMIT 1").arg(Tab(QStringLiteral("Mercato_"))),
                        {idGiocatore, idGiocatore})
                .isEmpty();
}

}  // namespace corvana
