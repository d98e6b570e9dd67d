/*
 * Builds the strength ranking of one league or group. SerieInizialeForza picks the series the
 * screen opens on, and CaricaForza names the table and its bands. CaricaForza then reads each
 * club's sum and count of Forza over its fit, uninjured first twelve, turns them into a strength
 * through ForzaClub, and keeps at most eighteen rows, strongest first.
 */
#include "league/ForzaSquadre.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "platform/db/Database.h"

#include <algorithm>
#include <cmath>

namespace corvana {

QString SerieInizialeForza(const QString& serieUtente) {
    QString s = serieUtente;
    // Any code beginning with A2 collapses to plain A2 before the match; a code matching none of
    // the four opening choices opens on A.
    if (s.startsWith(QLatin1String("A2"), Qt::CaseInsensitive)) s = QStringLiteral("A2");
    static const QStringList aperture{"A", "A2", "B1A", "B1B"};
    for (const QString& a : aperture)
        if (s.compare(a, Qt::CaseInsensitive) == 0) return a;
    return QStringLiteral("A");
}

// Example: a sum of 540 over 12 players gives 45, while a sum of 300 over 8 players gives 30, not
// 37.5, because a short roster is still divided by ten.
double ForzaClub(double somma, int conteggio) { return conteggio > 10 ? somma / conteggio : somma / 10; }

VistaForza CaricaForza(const QString& serie) {
    VistaForza v;
    v.Serie = serie.toUpper();
    const QString gruppo = v.Serie.right(1);
    if (v.Serie == QLatin1String("A")) {
        v.Titolo = QStringLiteral("Serie A");
        v.Fascia17 = true;
    } else if (v.Serie == QLatin1String("A2")) {
        v.Titolo = QStringLiteral("Serie A2");
    } else if (QStringList{"B1A", "B1B", "B2A", "B2B", "B2C", "B2D"}.contains(v.Serie) ||
               (v.Serie.size() == 3 && v.Serie.startsWith(QLatin1String("C1")) && gruppo >= QLatin1String("A") &&
                gruppo <= QLatin1String("H"))) {
        v.Titolo = QStringLiteral("Serie %1 Girone %2").arg(v.Serie.left(2), gruppo);
    }
    v.Fascia15 = !v.Titolo.isEmpty();

    // Posiz < 13 keeps the first twelve places, Forma <> 0 the fit players and a null DATAINF the
    // uninjured; the sum order set here is the tie order the stable sort keeps.
    Cursore c = DbSav().query(QStringLiteral("SELECT S.Id, SUM(G.Forza), COUNT(G.Forza) FROM %1 S JOIN %2 G ON G.Squadra = S.Id "
                                             "WHERE G.Posiz < 13 AND G.Forma <> 0 AND G.DATAINF IS NULL AND S.Serie = ? "
                                             "GROUP BY S.Id ORDER BY 2 DESC, S.Id")
                                  .arg(TabSquadre(), TabGiocatori()),
                              {serie});
    while (c.next()) {
        RigaForza r;
        r.Id = c.valore(0).toInt();
        r.Nome = LeggiNomeCompletoSquadra(r.Id).toString();
        r.Forza = ForzaClub(c.valore(1).toDouble(), c.valore(2).toInt());
        // Halves go up: a strength of 44.5 shows as 45, and 44.4 as 44.
        r.Mostrata = static_cast<int>(std::floor(r.Forza + 0.5));
        v.Righe.push_back(r);
    }
    // Strongest first as numbers; equal strengths keep the order of their sums.
    std::stable_sort(v.Righe.begin(), v.Righe.end(), [](const RigaForza& a, const RigaForza& b) { return a.Forza > b.Forza; });
    // With more than eighteen clubs, only the first eighteen after sorting stay.
    if (v.Righe.size() > 18) v.Righe.resize(18);
    return v;
}

}  // namespace corvana
