/*
 * Sells merchandise out of a stock ledger. Each row of the merchandise table adds (C) or removes
 * (R) a quantity of one of four articles, and CalcolaGiacenza sums them. VendiMerchandising splits
 * the buyers at random over the articles, caps each sale at the stock and books the takings.
 */
#include "aftermath/Merchandising.h"

#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/News.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"

#include <algorithm>
#include <array>

namespace corvana {

double PrezzoArticolo(int tipo) {
    switch (tipo) {
    case 1:
        return 10;
    case 2:
        return 7;
    case 3:
        return 40;
    case 4:
        return 15;
    default:
        return 0;
    }
}

double CalcolaGiacenza(int tipo) {
    // Rows with any other sign add nothing to the stock.
    const Valore v = DbSav().scalar(QStringLiteral("SELECT SUM(CASE WHEN Segno = 'C' THEN Qta WHEN Segno = 'R' THEN -Qta ELSE 0 END) "
                                                   "FROM %1 WHERE Tipo = ?")
                                        .arg(TabMerch()),
                                    {QString::number(tipo)});
    return v.toDouble();
}

namespace {
double giacenzaTotale() {
    double t = 0;
    for (int k = 1; k <= 4; ++k) t += CalcolaGiacenza(k);
    return t;
}
}  // namespace

void VendiMerchandising(double acquirenti) {
    Database& db = DbSav();
    Transazione t(db);
    std::array<double, 4> d{};
    double somma = 0;
    for (double& x : d) {
        x = Rnd() * 1000;
        somma += x;
    }
    const double prima = giacenzaTotale();
    for (int k = 1; k <= 4; ++k) {
        const double quota = somma > 0 ? d[k - 1] / somma : 0.0;
        // The quantity is truncated: 104.4 buyers with a share of 0.25 buy 26 of that article.
        double qta = static_cast<double>(Fix(quota * acquirenti));
        // Never more than the store holds, and never a negative sale.
        qta = std::max(0.0, std::min(qta, CalcolaGiacenza(k)));
        const double importo = PrezzoArticolo(k) * qta;
        // A sale row is written even when the quantity is 0.
        db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Segno, Qta, Importo) VALUES (?, 'R', ?, ?)").arg(TabMerch()),
                {QString::number(k), qta, importo});
        RegistraMovimento(QStringLiteral("Vendita Merchandising"), importo / 1000);
    }
    // The warning fires only when this sale emptied a store that still held stock, so an already
    // empty store does not repeat it.
    if (prima != 0 && giacenzaTotale() == 0)
        InserisciNews(
            15, QStringLiteral("Ordini Merchandising"),
            QStringLiteral("E' necessario ordinare la produzione di nuovo Merchandising, in quanto le scorte in magazzino sono terminate"),
            QStringLiteral("Direzione Marketing"));
    t.conferma();
}

}  // namespace corvana
