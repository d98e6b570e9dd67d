#include "league/Classifica.h"
#include "core/Contesto.h"

#include <QHash>
#include <map>
#include <vector>

namespace corvana {

const QStringList& GironiCampionato() {
    static const QStringList g{"A", "A2", "B1A", "B1B", "B2A", "B2B", "B2C", "B2D", "C1A", "C1B", "C1C", "C1D", "C1E", "C1F", "C1G", "C1H"};
    return g;
}

bool SerieCampionato(const QString& serie) { return GironiCampionato().contains(serie, Qt::CaseInsensitive); }

void ImpostaEsitiCalendario() {
    Database& db = DbSav();
    const QString cal = TabCalendario();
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
    const QString sq = TabSquadre();
    const QString cal = TabCalendario();
    Transazione t(db, Transazione::Annidata::Unita);
    ImpostaEsitiCalendario();

    // Only the league games of the date count into the league tables: the
    // day's results go to the league rows of the clubs that played them,
    // each row found from its club's games.
    const QString gironi = QStringLiteral("'") + GironiCampionato().join(QStringLiteral("','")) + u'\'';
    struct Somme {
        // Wins and losses at home and away, points for and against at home and away.
        Valore vinte{0}, vinteF{0}, perse{0}, perseF{0}, pf{0}, pff{0}, ps{0}, psf{0};
    };
    std::map<int64_t, Somme> righe;  // by rowid
    for (const bool casa : {true, false}) {
        Cursore c =
            db.query(QStringLiteral("SELECT S.rowid, SUM(C.V = 1), SUM(C.P = 1), SUM(C.PF), SUM(C.PS) FROM %2 C JOIN %4 S ON S.Id = C.%1 "
                                    "WHERE C.Data = ? AND C.Serie IN (%3) AND S.Serie IN (%3) GROUP BY S.rowid")
                         .arg(casa ? QStringLiteral("Casa") : QStringLiteral("Ospiti"), cal, gironi, sq),
                     {ctx().DataCorrente.iso()});
        while (c.next()) {
            Somme& s = righe[c.valore(0).toLong()];
            auto somma = [&](int i) { return c.valore(i).isNull() ? Valore(0) : c.valore(i); };
            if (casa) {
                s.vinte = somma(1), s.perse = somma(2), s.pf = somma(3), s.ps = somma(4);
            } else {
                s.perseF = somma(1), s.vinteF = somma(2), s.psf = somma(3), s.pff = somma(4);
            }
        }
    }
    const QString somme = QStringLiteral("UPDATE %1 SET Vinte = Vinte + ?, VinteF = VinteF + ?, Perse = Perse + ?, PERSEF = PERSEF + ?, "
                                         "PF = PF + ?, PFF = PFF + ?, PS = PS + ?, PSF = PSF + ? WHERE rowid = ?")
                              .arg(sq);
    for (const auto& [riga, s] : righe)
        db.exec(somme, {s.vinte, s.vinteF, s.perse, s.perseF, s.pf, s.pff, s.ps, s.psf, static_cast<long long>(riga)});

    // Every group's clubs in standing order, read in one walk of the clubs.
    QHash<QString, std::vector<std::pair<Valore, Valore>>> ordini;  // by group: id, stored place
    {
        Cursore q = db.query(QStringLiteral("SELECT Serie, Id, Posizione FROM %1 WHERE Serie IN (%2) "
                                            "ORDER BY Serie, Vinte + VinteF DESC, (PF + PFF) - (PS + PSF) DESC, Id")
                                 .arg(sq, gironi));
        while (q.next()) ordini[ChiaveNocase(q.valore(0).toString())].emplace_back(q.valore(1), q.valore(2));
    }
    const QString posto = QStringLiteral("UPDATE %1 SET Posizione = ? WHERE Id = ?").arg(sq);
    for (const QString& girone : GironiCampionato()) {
        int posizione = 0;
        for (const auto& [id, prima] : ordini.value(ChiaveNocase(girone))) {
            ++posizione;
            if (prima.tipo() == Valore::Tipo::Intero && prima.toLong() == posizione) continue;
            db.exec(posto, {posizione, id});
        }
    }
    t.conferma();
}

}  // namespace corvana
