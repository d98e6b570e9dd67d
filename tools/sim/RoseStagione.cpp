/*
 * Gathers one season's squad sizes, level strengths, free-agent pools and reference strengths from
 * the save database into a RoseStagione, and formats them as one line. LeggiRoseStagione reads the
 * squad sizes, calls leggiLivelli for per-level means and target gaps, then queries the pools.
 * RigaStagione adds the run time and the peak memory that MemoriaMassimaMb reads from getrusage.
 */
#include "RoseStagione.h"

#include "career/CreazioneCarriera.h"
#include "core/Contesto.h"
#include "core/SquadreRiservate.h"
#include "league/Classifica.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif

namespace corvana::sim {

namespace {

// Returns 0 for an empty vector instead of dividing by zero.
double media(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

// The strength of the levels: their players' mean, their clubs' gaps to
// their targets, and the A2 clubs below the median B1 club.
void leggiLivelli(RoseStagione& r) {
    Database& db = DbSav();
    std::map<int, double> obiettivi;
    {
        // MERCATO setting rows map a club id (Valore) to its target strength (Formula); for a
        // repeated id, emplace keeps the first.
        Cursore c = db.query(QStringLiteral("SELECT Valore, Formula FROM %1 WHERE Chiave = 'MERCATO'").arg(TabImpostazioni()));
        while (c.next()) obiettivi.emplace(static_cast<int>(Val(c.valore(0).toString())), Val(c.valore(1).toString()));
    }
    // All arrays are indexed by level 0 to 4, from A to C1.
    std::array<double, 5> somme{};
    std::array<long long, 5> giocatori{};
    std::array<std::vector<double>, 5> club;  // each club's mean strength
    std::array<std::vector<double>, 5> scarti;
    Cursore c = db.query(QStringLiteral("SELECT S.Id, S.Serie, sum(G.Forza), count(G.Id) FROM %1 S JOIN %2 G ON G.Squadra = S.Id "
                                        "WHERE S.Serie IN ('%3') GROUP BY S.Id, S.Serie")
                             .arg(TabSquadre(), TabGiocatori(), GironiCampionato().join(QStringLiteral("','"))));
    while (c.next()) {
        const int id = c.valore(0).toInt();
        const int l = LivelloSerie(c.valore(1).toString());  // a league group: 0 A to 4 C1
        const double somma = c.valore(2).toDouble();
        const long long n = c.valore(3).toLong();
        // Levels above 4 are skipped, keeping every index inside the five-slot arrays.
        if (n == 0 || l > 4) continue;
        somme[l] += somma;
        giocatori[l] += n;
        const double m = somma / static_cast<double>(n);
        club[l].push_back(m);
        const auto obiettivo = obiettivi.find(id);
        // The user's club is left out of the gaps; a gap is the club's mean minus its target, e.g.
        // 62 against 60 gives +2.
        if (id != ctx().IdSquadraUtente && obiettivo != obiettivi.end()) scarti[l].push_back(m - obiettivo->second);
    }
    // A level's strength is weighted by players, not by clubs: the sum of all strengths over all
    // players.
    for (size_t l = 0; l < 5; ++l) r.livelli[l] = giocatori[l] > 0 ? somme[l] / static_cast<double>(giocatori[l]) : 0;
    // Gap slots 0 to 2 hold levels 2 to 4, i.e. B1, B2 and C1.
    for (size_t l = 0; l < 3; ++l) r.scarti[l] = media(scarti[l + 2]);
    std::vector<double>& b1 = club[2];
    if (!b1.empty()) {
        std::sort(b1.begin(), b1.end());
        // With an even count, the upper of the two middle clubs is taken, e.g. index 2 of 4.
        const double mediana = b1[b1.size() / 2];
        r.a2SottoB1 = static_cast<int>(std::count_if(club[1].begin(), club[1].end(), [mediana](double m) { return m < mediana; }));
    }
}

}  // namespace

RoseStagione LeggiRoseStagione(int anno) {
    Database& db = DbSav();
    const QString giocatori = TabGiocatori();
    RoseStagione r;
    r.anno = anno;
    std::vector<int> rose;
    {
        // Squad size of every league club, the user's included; a correlated count gives 0 for an
        // empty club.
        Cursore c = db.query(QStringLiteral("SELECT (SELECT count(*) FROM %1 G WHERE G.Squadra = S.Id) FROM %2 S WHERE S.Serie IN ('%3')")
                                 .arg(giocatori, TabSquadre(), GironiCampionato().join(QStringLiteral("','"))));
        while (c.next()) rose.push_back(c.valore(0).toInt());
    }
    std::sort(rose.begin(), rose.end());
    r.club = static_cast<int>(rose.size());
    if (!rose.empty()) {
        r.minimo = rose.front();
        // The same upper-middle median as for B1, e.g. sizes 9, 10, 12, 14 give 12.
        r.mediana = rose[rose.size() / 2];
        r.massimo = rose.back();
        // Clubs at ten players or fewer.
        r.aDieci = static_cast<int>(std::count_if(rose.begin(), rose.end(), [](int n) { return n <= 10; }));
    }
    leggiLivelli(r);
    // Shared clause: a player counts as available when Ritiro is 0 or NULL.
    const QString liberi = QStringLiteral("FROM %1 WHERE Squadra = ? AND (Ritiro = 0 OR Ritiro IS NULL)").arg(giocatori);
    r.pool995 = db.scalar(QStringLiteral("SELECT count(*) ") + liberi, {kSvincolatiNascosti}).toInt();
    r.pool999 = db.scalar(QStringLiteral("SELECT count(*) ") + liberi, {kSvincolatiOfferti}).toInt();
    // The hidden players of the pool are never on the market.
    r.migliorSvincolato = db.scalar(QStringLiteral("SELECT max(Forza) FROM %1 WHERE Squadra IN (%2) AND (Ritiro = 0 OR Ritiro IS NULL) "
                                                   "AND (Nascosto = 0 OR Nascosto IS NULL)")
                                        .arg(giocatori, ElencoSvincolati()))
                              .toDouble();
    // Strength of the tenth strongest player in A, skipping nine with OFFSET 9.
    r.decimoSerieA = db.scalar(QStringLiteral("SELECT G.Forza FROM %1 G JOIN %2 S ON S.Id = G.Squadra WHERE S.Serie = 'A' "
                                              "ORDER BY G.Forza DESC LIMIT 1 OFFSET 9")
                                   .arg(giocatori, TabSquadre()))
                         .toDouble();
    return r;
}

// Time prints "non conclusa" without seconds; the season-end milliseconds are added only when both
// values are present.
QString RigaStagione(const RoseStagione& r, std::optional<double> secondi, double memoriaMb, std::optional<qint64> fineMs) {
    QString tempo = secondi ? QStringLiteral("%1 s").arg(*secondi, 0, 'f', 1) : QStringLiteral("non conclusa");
    if (secondi && fineMs) tempo += QStringLiteral(" (fine stagione %1 ms)").arg(*fineMs);
    const auto intero = [](double x) { return QString::number(std::lround(x)); };
    // A "+" is added only when the rounded value is above zero, e.g. 2.4 prints "+2" and -0.4
    // prints "0".
    const auto segnato = [&](double x) { return (std::lround(x) > 0 ? QStringLiteral("+") : QString()) + intero(x); };
    QStringList livelli, scarti;
    for (double x : r.livelli) livelli << intero(x);
    for (double x : r.scarti) scarti << segnato(x);
    const QString forza = QStringLiteral("forza A/A2/B1/B2/C1 %1 (A-C1 %2, A2 sotto la mediana di B1: %3), "
                                         "scarto dall'obiettivo B1/B2/C1 %4")
                              .arg(livelli.join(u'/'), intero(r.livelli[0] - r.livelli[4]))
                              .arg(r.a2SottoB1)
                              .arg(scarti.join(u'/'));
    // Qt fills placeholders from the lowest number up, so forza, the last arg, fills %14 even
    // though it sits earlier in the text. The second year is (anno + 1) % 100 zero-padded to two
    // digits, so a year ending in 08 prints 09 after the slash.
    return QStringLiteral("Stagione %1/%2: %3 | rose %4/%5/%6 (a 10: %7 su %8) | %14 | svincolati 995: %9, 999: %10 | "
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
        .arg(memoriaMb, 0, 'f', 0)
        .arg(forza);
}

// Peak resident size in MB; ru_maxrss is in bytes on Apple and kilobytes on other Unix systems. It
// returns 0 when getrusage fails or on other platforms.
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
