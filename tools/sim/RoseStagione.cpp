#include "RoseStagione.h"

#include "core/Contesto.h"
#include "league/Classifica.h"

#include <algorithm>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

namespace corvana::sim {

RoseStagione LeggiRoseStagione(int anno) {
    Database& db = DbSav();
    const QString giocatori = Tab(QStringLiteral("Giocatori_"));
    RoseStagione r;
    r.anno = anno;
    std::vector<int> rose;
    {
        Cursore c = db.query(QStringLiteral("SELECT (SELECT count(*) FROM %1 G WHERE G.Squadra = S.Id) FROM %2 S WHERE S.Serie IN ('%3')")
                                 .arg(giocatori, Tab(QStringLiteral("Squadre_")), GironiCampionato().join(QStringLiteral("','"))));
        while (c.next()) rose.push_back(c.valore(0).toInt());
    }
    std::sort(rose.begin(), rose.end());
    r.club = static_cast<int>(rose.size());
    if (!rose.empty()) {
        r.minimo = rose.front();
        r.mediana = rose[rose.size() / 2];
        r.massimo = rose.back();
        r.aDieci = static_cast<int>(std::count_if(rose.begin(), rose.end(), [](int n) { return n <= 10; }));
    }
    const QString liberi = QStringLiteral("FROM %1 WHERE Squadra = ? AND (Ritiro = 0 OR Ritiro IS NULL)").arg(giocatori);
    r.pool995 = db.scalar(QStringLiteral("SELECT count(*) ") + liberi, {995}).toInt();
    r.pool999 = db.scalar(QStringLiteral("SELECT count(*) ") + liberi, {999}).toInt();
    // The hidden players of the pool are never on the market.
    r.migliorSvincolato =
        db.scalar(QStringLiteral("SELECT max(Forza) FROM %1 WHERE Squadra IN (995, 999) AND (Ritiro = 0 OR Ritiro IS NULL) "
                                 "AND (Nascosto = 0 OR Nascosto IS NULL)")
                      .arg(giocatori))
            .toDouble();
    r.decimoSerieA = db.scalar(QStringLiteral("SELECT G.Forza FROM %1 G JOIN %2 S ON S.Id = G.Squadra WHERE S.Serie = 'A' "
                                              "ORDER BY G.Forza DESC LIMIT 1 OFFSET 9")
                                   .arg(giocatori, Tab(QStringLiteral("Squadre_"))))
                         .toDouble();
    return r;
}

QString RigaStagione(const RoseStagione& r, std::optional<double> secondi, double memoriaMb, std::optional<qint64> fineMs) {
    QString tempo = secondi ? QStringLiteral("%1 s").arg(*secondi, 0, 'f', 1) : QStringLiteral("non conclusa");
    if (secondi && fineMs) tempo += QStringLiteral(" (fine stagione %1 ms)").arg(*fineMs);
    return QStringLiteral("Stagione %1/%2: %3 | rose %4/%5/%6 (a 10: %7 su %8) | svincolati 995: %9, 999: %10 | "
                          "miglior svincolato %11, decimo di A %12 | memoria max %13 MB")
        .arg(r.anno)
        .arg((r.anno + 1) % 100, 2, 10, QLatin1Char('0'))
        .arg(tempo)
        .arg(r.minimo)
        .arg(r.mediana)
        .arg(r.massimo)
        .arg(r.aDieci)
        .arg(r.club)
        .arg(r.pool995)
        .arg(r.pool999)
        .arg(r.migliorSvincolato, 0, 'f', 0)
        .arg(r.decimoSerieA, 0, 'f', 0)
        .arg(memoriaMb, 0, 'f', 0);
}

double MemoriaMassimaMb() {
#if defined(__unix__) || defined(__APPLE__)
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) != 0) return 0;
#if defined(__APPLE__)
    return static_cast<double>(u.ru_maxrss) / (1024.0 * 1024.0);  // bytes
#else
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes
#endif
#else
    return 0;
#endif
}

}  // namespace corvana::sim
