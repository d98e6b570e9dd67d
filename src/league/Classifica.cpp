#include "league/Classifica.h"
#include "core/Contesto.h"

#include <array>
#include <unordered_set>
#include <vector>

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
    // A win or a defeat for every decided game of the day still without
    // either, found through the calendar's index by date. Results are written
    // with their flags, so earlier days have none left.
    db.exec(QStringLiteral("UPDATE %1 SET V = CASE WHEN PF > PS THEN 1 ELSE V END, P = CASE WHEN PS > PF THEN 1 ELSE P END "
                           "WHERE Data = ? AND V = 0 AND P = 0 AND (PF > PS OR PS > PF)")
                .arg(cal),
            {ctx().DataCorrente.iso()});
}

void AggiornaClassifica() {
    Database& db = DbSav();
    const QString sq = Tab(QStringLiteral("Squadre_"));
    const QString cal = Tab(QStringLiteral("Calendario_"));
    Transazione t(db, Transazione::Annidata::Unita);
    ImpostaEsitiCalendario();

    // Only the league games of the date count into the league tables: the
    // day's results go to the clubs that played them. Every league row is
    // read once with its counters as the day leaves them (a club that did
    // not play keeps its own), in standing order: group, total wins, points
    // difference, club id.
    const QString gironi = QStringLiteral("'") + GironiCampionato().join(QStringLiteral("','")) + u'\'';
    const auto somma = [](const char* campo) {
        return QStringLiteral("CASE WHEN D.Squadra IS NULL THEN S.%1 ELSE S.%1 + COALESCE(D.%1, 0) END AS %1").arg(QLatin1String(campo));
    };
    QStringList campi;
    for (const char* c : {"Vinte", "VinteF", "Perse", "PERSEF", "PF", "PFF", "PS", "PSF"}) campi << somma(c);
    Cursore q = db.query(
        QStringLiteral("SELECT * FROM (SELECT S.rowid AS Riga, S.Id AS Id, S.Serie AS Serie, S.Posizione AS Posizione, D.Squadra IS NOT NULL AS Giocato, %4 "
                       "FROM %1 S LEFT JOIN (SELECT Squadra, SUM(Vinte) AS Vinte, SUM(VinteF) AS VinteF, SUM(Perse) AS Perse, SUM(PERSEF) AS PERSEF, "
                       "SUM(PF) AS PF, SUM(PFF) AS PFF, SUM(PS) AS PS, SUM(PSF) AS PSF FROM ("
                       "SELECT Casa AS Squadra, SUM(V = 1) AS Vinte, 0 AS VinteF, SUM(P = 1) AS Perse, 0 AS PERSEF, SUM(PF) AS PF, 0 AS PFF, "
                       "SUM(PS) AS PS, 0 AS PSF FROM %2 WHERE Data = ?1 AND Serie IN (%3) GROUP BY Casa UNION ALL "
                       "SELECT Ospiti, 0, SUM(P = 1), 0, SUM(V = 1), 0, SUM(PS), 0, SUM(PF) FROM %2 WHERE Data = ?1 AND Serie IN (%3) GROUP BY Ospiti) "
                       "GROUP BY Squadra) D ON D.Squadra = S.Id WHERE S.Serie IN (%3)) "
                       "ORDER BY Serie, Vinte + VinteF DESC, (PF + PFF) - (PS + PSF) DESC, Id")
            .arg(sq, cal, gironi, campi.join(QStringLiteral(", "))),
        {ctx().DataCorrente.iso()});
    struct Riga {
        Valore id;
        int64_t riga;
        bool giocato;
        int posizione;
        bool nuovaPosizione;
        std::array<Valore, 8> somme;  // Vinte, VinteF, Perse, PERSEF, PF, PFF, PS, PSF
    };
    std::vector<Riga> righe;
    QString girone;
    int posizione = 0;
    while (q.next()) {
        const QString serie = ChiaveNocase(q.valore(2).toString());
        posizione = serie == girone ? posizione + 1 : 1;
        girone = serie;
        const Valore prima = q.valore(3);
        Riga r{q.valore(1), q.valore(0).toLong(), q.valore(4).toLong() != 0, posizione,
               !(prima.tipo() == Valore::Tipo::Intero && prima.toLong() == posizione), {}};
        for (size_t k = 0; k < r.somme.size(); ++k) r.somme[k] = q.valore(5 + static_cast<int>(k));
        righe.push_back(std::move(r));
    }

    // A club's place goes to every row of its id; a club with one row gets
    // its counters and its place in one write.
    std::unordered_set<int64_t> condivisi;
    {
        Cursore c = db.query(QStringLiteral("SELECT Id FROM %1 GROUP BY Id HAVING count(*) > 1").arg(sq));
        while (c.next()) condivisi.insert(c.valore(0).toLong());
    }
    const QString somme = QStringLiteral("UPDATE %1 SET Vinte = ?, VinteF = ?, Perse = ?, PERSEF = ?, PF = ?, PFF = ?, PS = ?, PSF = ?").arg(sq);
    for (const Riga& r : righe) {
        const bool perId = r.nuovaPosizione && condivisi.count(r.id.toLong()) > 0;
        const bool posto = r.nuovaPosizione && !perId;
        if (r.giocato) {
            Parametri p(r.somme.begin(), r.somme.end());
            if (posto) p.push_back(r.posizione);
            p.push_back(static_cast<long long>(r.riga));
            db.exec(somme + (posto ? QStringLiteral(", Posizione = ? WHERE rowid = ?") : QStringLiteral(" WHERE rowid = ?")), p);
        } else if (posto) {
            db.exec(QStringLiteral("UPDATE %1 SET Posizione = ? WHERE rowid = ?").arg(sq), {r.posizione, static_cast<long long>(r.riga)});
        }
        if (perId) db.exec(QStringLiteral("UPDATE %1 SET Posizione = ? WHERE Id = ?").arg(sq), {r.posizione, r.id});
    }
    t.conferma();
}

}  // namespace corvana
