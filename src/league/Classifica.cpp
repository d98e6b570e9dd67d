#include "league/Classifica.h"
#include "core/Contesto.h"

namespace corvana {

const QStringList& GironiCampionato() {
    static const QStringList g{"A",   "A2",  "B1A", "B1B", "B2A", "B2B", "B2C", "B2D",
                               "C1A", "C1B", "C1C", "C1D", "C1E", "C1F", "C1G", "C1H"};
    return g;
}

bool SerieCampionato(const QString& serie) { return GironiCampionato().contains(serie, Qt::CaseInsensitive); }

void ImpostaEsitiCalendario() {
    Database& db = DbSav();
    const QString cal = Tab(QStringLiteral("Calendario_"));
    db.exec(QStringLiteral("UPDATE %1 SET V = 1 WHERE PF > PS AND V = 0 AND P = 0").arg(cal));
    db.exec(QStringLiteral("UPDATE %1 SET P = 1 WHERE PS > PF AND V = 0 AND P = 0").arg(cal));
}

void AggiornaClassifica() {
    Database& db = DbSav();
    const QString sq = Tab(QStringLiteral("Squadre_"));
    const QString cal = Tab(QStringLiteral("Calendario_"));
    Transazione t(db);
    ImpostaEsitiCalendario();

    // Only the league games of the date count into the league tables.
    const QString gironi = QStringLiteral("'") + GironiCampionato().join(QStringLiteral("','")) + u'\'';
    const QString giorno = QStringLiteral("FROM %1 c WHERE c.Data = ?1 AND c.Serie IN (%2) AND ").arg(cal, gironi);
    auto somma = [&](const QString& espr, const QString& lato, const QString& condizione) {
        return QStringLiteral("(SELECT IFNULL(SUM(%1), 0) %2 c.%3 = %4.Id%5)")
            .arg(espr, giorno, lato, sq, condizione.isEmpty() ? QString() : QStringLiteral(" AND ") + condizione);
    };
    db.exec(QStringLiteral("UPDATE %1 SET Vinte = Vinte + %2, VinteF = VinteF + %3, Perse = Perse + %4, "
                           "PERSEF = PERSEF + %5, PF = PF + %6, PFF = PFF + %7, PS = PS + %8, PSF = PSF + %9 "
                           "WHERE Serie IN (%10)")
                .arg(sq, somma("1", "Casa", "c.V = 1"), somma("1", "Ospiti", "c.P = 1"), somma("1", "Casa", "c.P = 1"),
                     somma("1", "Ospiti", "c.V = 1"), somma("c.PF", "Casa", {}), somma("c.PS", "Ospiti", {}),
                     somma("c.PS", "Casa", {}), somma("c.PF", "Ospiti", {}))
                .arg(gironi),
            {ctx().DataCorrente.iso()});

    for (const QString& girone : GironiCampionato()) {
        Cursore q = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? "
                                            "ORDER BY Vinte + VinteF DESC, (PF + PFF) - (PS + PSF) DESC, Id")
                                 .arg(sq),
                             {girone});
        int posizione = 0;
        while (q.next())
            db.exec(QStringLiteral("UPDATE %1 SET Posizione = ? WHERE Id = ?").arg(sq), {++posizione, q["Id"]});
    }
    t.conferma();
}

}  // namespace corvana
