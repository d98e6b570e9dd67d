/*
 * Builds the statistics-leader rankings. Ambito classifies a competition code, and filtroSquadre
 * turns it into an SQL condition on the clubs table aliased q. costruisciTabella recreates the
 * temp table TmpMigliori with one row of figures per player. The two ranking functions then query
 * that table joined to the clubs, filtered and ordered by the category's ratio, keeping ten rows.
 * The player ranking takes its games threshold from the live figures before the table is rebuilt.
 * Every ranking call drops and recreates TmpMigliori, so the table holds only the latest call's
 * competition.
 */
#include "stats/ClassificheMigliori.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "platform/db/Database.h"
#include "stats/FigureStatistiche.h"

#include <QStringList>
#include <cmath>

namespace corvana {

const std::array<CategoriaMigliori, 10>& CategorieMigliori() {
    // Only the first three entries set Tentati, so tiro() is true for indexes 0 to 2 and every
    // other category divides by games.
    static const std::array<CategoriaMigliori, 10> c{{
        {"Tiri da 2 Punti", {"s", "t", "%"}, "Best_2.gif", "S2", "T2"},
        {"Tiri da 3 Punti", {"s", "t", "%"}, "Best_3.gif", "S3", "T3"},
        {"Tiri Liberi", {"s", "t", "%"}, "Best_tl.gif", "TLS", "TLT"},
        {"Punti Realizzati", {"Pts", "Pg", "Ppg"}, "Best_pt.gif", "PT", nullptr},
        {"Assist", {"As", "Pg", "Apg"}, "Best_a.gif", "A", nullptr},
        {"Falli Commessi", {"Fc", "Pg", "Fpg"}, "Best_f.gif", "F", nullptr},
        {"Rimbalzi", {"Ri", "Pg", "Rpg"}, "Best_ri.gif", "RI", nullptr},
        {"Valutazione", {"Val", "Pg", "Vpg"}, "Best_v.gif", "VAL", nullptr},
        {"Palle Recuperate", {"Pr", "Pg", "Rpg"}, "Best_pr.gif", "PR", nullptr},
        {"Stoppate", {"St", "Pg", "Spg"}, "Best_st.gif", "ST", nullptr},
    }};
    return c;
}

AmbitoMigliori Ambito(const QString& serie) {
    if (serie == QLatin1String("NAZ")) return AmbitoMigliori::Nazionale;
    // startsWith accepts group codes such as "B1A", while "A" and "A2" must match exactly, so "A3"
    // falls through to Nessuno.
    if (serie == QLatin1String("A") || serie == QLatin1String("A2") || serie.startsWith(QLatin1String("B1")) ||
        serie.startsWith(QLatin1String("B2")) || serie.startsWith(QLatin1String("C1")))
        return AmbitoMigliori::Campionato;
    if (serie == QLatin1String("EUR") || serie == QLatin1String("ULE")) return AmbitoMigliori::Coppa;
    return AmbitoMigliori::Nessuno;
}

int QualificatoreMigliori(int massimoPartite) {
    // nearbyint follows the default rounding mode, round half to even: 7 / 2.0 = 3.5 becomes 4,
    // and 5 / 2.0 = 2.5 becomes 2.
    return static_cast<int>(std::nearbyint(massimoPartite / 2.0));  // ties to even
}

namespace {

// The first unplayed game of the national tournament, or the latest one.
QString primaPartitaNazionale(bool soloDaGiocare) {
    const QString cal = TabCalendario();
    // The unplayed branch takes the earliest game whose PF is 0, and the other takes the latest
    // game of any kind; rowid breaks ties between games on the same date.
    Cursore c = DbSav().query(soloDaGiocare ? QStringLiteral("SELECT Serie, Data FROM %1 WHERE Serie LIKE 'N%' AND PF = 0 "
                                                             "ORDER BY Data, rowid LIMIT 1")
                                                  .arg(cal)
                                            : QStringLiteral("SELECT Serie, Data FROM %1 WHERE Serie LIKE 'N%' "
                                                             "ORDER BY Data DESC, rowid DESC LIMIT 1")
                                                  .arg(cal));
    // Series and date travel in one "Serie|Data" string, or an empty string when there is no
    // national game; callers split it with section or take left(2).
    return c.next() ? c[QStringLiteral("Serie")].toString() + u'|' + c[QStringLiteral("Data")].toString() : QString();
}

// The year of the running national tournament: its next game's, else its last game's.
QString annoTorneo() {
    QString p = primaPartitaNazionale(true);
    if (p.isEmpty()) p = primaPartitaNazionale(false);
    // section takes the part after '|', and its first four characters serve as the year; with no
    // national game at all the result is "".
    return p.section(u'|', 1).left(4);
}

// The clubs of a competition, as a condition on the club table `q` and its values.
struct Filtro {
    QString sql;
    Parametri valori;
};

Filtro filtroSquadre(const QString& serie) {
    switch (Ambito(serie)) {
    case AmbitoMigliori::Campionato:
        // A league or group ranks the clubs registered under that very series code.
        return {QStringLiteral("q.Serie = ?"), {serie}};
    case AmbitoMigliori::Nazionale: {
        // The teams that play the tournament.
        const QString cal = TabCalendario();
        const QString anno = annoTorneo();
        // %1 occurs twice and arg fills both; the year is bound twice because each half of the
        // UNION has its own placeholder.
        return {QStringLiteral("q.Id IN (SELECT Casa FROM %1 WHERE Serie LIKE 'N%' AND substr(Data, 1, 4) = ? "
                               "UNION SELECT Ospiti FROM %1 WHERE Serie LIKE 'N%' AND substr(Data, 1, 4) = ?)")
                    .arg(cal),
                {anno, anno}};
    }
    case AmbitoMigliori::Coppa:
        // A cup ranks the clubs listed for that competition in the cups table.
        return {QStringLiteral("q.Id IN (SELECT Id FROM %1 WHERE Compet = ?)").arg(TabCoppe()), {serie}};
    case AmbitoMigliori::Nessuno:
        break;
    }
    // Only Nessuno reaches here, and both public rankings reject it first, so the empty condition
    // is never spliced after a WHERE.
    return {};
}

// Takes a by value so the caller's list stays untouched; b's values go after a's, matching the
// order of the placeholders in the joined condition.
Parametri unisci(Parametri a, const Parametri& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// TmpMigliori: one row per player with his name, nationality, current club
// and this season's figures of the competition's kind. A league adds the
// archived stints of this season in that very league (rows written when a
// player changed club; the season-end copies are not added, as the live
// figures still hold them).
void costruisciTabella(const QString& serie) {
    Database& db = DbSav();
    // Cup figures come from their own table and take the place of the league figures; only a
    // league adds archived stints.
    const bool coppa = Ambito(serie) == AmbitoMigliori::Coppa;
    QStringList campi, somme;
    for (const QString& s : ColonneSommate()) {
        // In a league, a null on either side counts as 0, so a player without stints keeps his
        // live figure (PT 120 + null gives 120).
        campi << (coppa ? QStringLiteral("IFNULL(c.%1, 0) AS %1").arg(s)
                        : QStringLiteral("IFNULL(g.%1, 0) + IFNULL(s.%1, 0) AS %1").arg(s));
        somme << QStringLiteral("SUM(%1) AS %1").arg(s);
    }
    const QString anagrafica = QStringLiteral("g.Id AS Id, g.Squadra AS Squadra, g.Cognome AS Cognome, g.Nome AS Nome, "
                                              "g.Stato AS Stato, g.Nascita AS Nascita, ");
    // Dropping first lets CREATE ... AS run, and keeps rows of another competition from being
    // reused.
    db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.TmpMigliori"));
    if (coppa) {
        // The inner join keeps only players who have a cup row.
        db.exec(QStringLiteral("CREATE TEMP TABLE TmpMigliori AS SELECT %1%2 FROM %3 c JOIN %4 g ON g.Id = c.Id")
                    .arg(anagrafica, campi.join(QStringLiteral(", ")), TabGiocatoriCoppe(), TabGiocatori()));
        return;
    }
    // The LEFT JOIN keeps every player, and the subquery folds all of his archived rows for this
    // series and season into one, so two moves within the league both add up; AnnoUltimaData gives
    // the season year.
    db.exec(QStringLiteral("CREATE TEMP TABLE TmpMigliori AS SELECT %1%2 FROM %3 g LEFT JOIN "
                           "(SELECT Id, %4 FROM %5 WHERE Serie = ? AND Anno = ? GROUP BY Id) s ON s.Id = g.Id")
                .arg(anagrafica, campi.join(QStringLiteral(", ")), TabGiocatori(), somme.join(QStringLiteral(", ")), TabGiocatoriStorico()),
            {serie, AnnoUltimaData()});
}

// The most games of a player of the competition, before any archived stint.
int massimoPartite(const QString& serie, const Filtro& f) {
    const bool coppa = Ambito(serie) == AmbitoMigliori::Coppa;
    const QString sql =
        coppa ? QStringLiteral("SELECT MAX(c.PG) FROM %1 c JOIN %2 g ON g.Id = c.Id JOIN %3 q ON q.Id = g.Squadra WHERE ")
                    .arg(TabGiocatoriCoppe(), TabGiocatori(), TabSquadre())
              : QStringLiteral("SELECT MAX(g.PG) FROM %1 g JOIN %2 q ON q.Id = g.Squadra WHERE ").arg(TabGiocatori(), TabSquadre());
    // The filter's condition is appended after WHERE, and its values are the only bound
    // parameters; only live PG is read, since the stints are added later by costruisciTabella.
    return DbSav().scalar(sql + f.sql, f.valori).toInt();  // Null: nobody has played
}

// The club's name and logo and the three figures of a ranked row.
void cifre(RigaMigliori& r, const Cursore& c, const CategoriaMigliori& cat) {
    // trimmed removes the trailing space when the club has no town.
    r.NomeSquadra = (c[QStringLiteral("NomeSq")].toString() + u' ' + c[QStringLiteral("Citta")].toString()).trimmed();
    r.Logo = c[QStringLiteral("Logo")].toString();
    r.Uno = c[QStringLiteral("Uno")].toDouble();
    r.Due = c[QStringLiteral("Due")].toDouble();
    r.Tre = c[QStringLiteral("Tre")].toDouble();
    // The first two figures are written as whole numbers by truncation; for shots the ratio is
    // multiplied by 100, so 0.778 is written "77,8", while per-game ratios such as 15.3 stay as
    // they are.
    r.TestoUno = QString::number(static_cast<long long>(r.Uno));
    r.TestoDue = QString::number(static_cast<long long>(r.Due));
    r.TestoTre = UnDecimale(cat.tiro() ? r.Tre * 100.0 : r.Tre);
}

}  // namespace

QString TitoloMigliori(const QString& serie) {
    if (serie == QLatin1String("A")) return QStringLiteral("Serie A - ");
    if (serie == QLatin1String("A2")) return QStringLiteral("Serie A2 - ");
    if (serie == QLatin1String("EUR")) return QStringLiteral("Coppa dei Club Europei - ");
    if (serie == QLatin1String("ULE")) return QStringLiteral("Trofeo Continentale - ");
    if (serie == QLatin1String("NAZ")) {
        const QString codice = primaPartitaNazionale(true).left(2);
        if (codice == QLatin1String("NE")) return QStringLiteral("Campionato Europeo - ");
        if (codice == QLatin1String("NM")) return QStringLiteral("Campionato Mondiale - ");
        if (codice == QLatin1String("NO")) return QStringLiteral("Torneo Olimpico - ");
        return {};
    }
    if (Ambito(serie) == AmbitoMigliori::Campionato && serie.size() == 3)
        return QStringLiteral("Serie %1 Girone %2 - ").arg(serie.left(2), serie.right(1));
    return {};
}

ClassificaMigliori ClassificaGiocatori(const QString& serie, int categoria) {
    ClassificaMigliori r;
    // Checks both the competition kind and the category index before indexing the ten-entry array.
    if (Ambito(serie) == AmbitoMigliori::Nessuno || categoria < 0 || categoria > 9) return r;
    const CategoriaMigliori& cat = CategorieMigliori()[static_cast<size_t>(categoria)];
    const Filtro f = filtroSquadre(serie);
    // Most games 7 gives qualifier 4, so only players with more than 4 games (t.PG > 4) are
    // ranked.
    r.Qualificatore = QualificatoreMigliori(massimoPartite(serie, f));
    costruisciTabella(serie);

    const QString fatti = QLatin1String(cat.Fatti);
    const QString base = cat.tiro() ? QLatin1String(cat.Tentati) : QStringLiteral("PG");
    // Values are bound in this order: the filter's values, then the qualifier, then for shots the
    // qualifier again.
    QString condizione = f.sql + QStringLiteral(" AND t.PG > ?");
    Parametri valori = unisci(f.valori, {r.Qualificatore});
    if (cat.tiro()) {
        // Shots also need more than twice the qualifier in attempts, so qualifier 4 means more
        // than 8. The > 0 test keeps the division in Tre away from zero when the qualifier is 0;
        // in the other categories, PG > qualifier already does that.
        condizione += QStringLiteral(" AND t.%1 > 0 AND t.%1 > 2 * ?").arg(base);
        valori.push_back(r.Qualificatore);
    }
    Cursore c =
        DbSav().query(QStringLiteral("SELECT t.Id, t.Cognome, t.Nome, t.Stato, t.Nascita, t.Squadra, q.Squadra AS NomeSq, q.Citta, q.Logo, "
                                     "t.%1 AS Uno, t.%2 AS Due, 1.0 * t.%1 / t.%2 AS Tre "
                                     "FROM temp.TmpMigliori t JOIN %3 q ON q.Id = t.Squadra WHERE %4 "
                                     "ORDER BY Tre DESC%5, t.Id LIMIT 10")
                          .arg(fatti, base, TabSquadre(), condizione, cat.tiro() ? QStringLiteral(", Uno DESC") : QString()),
                      valori);
    while (c.next()) {
        RigaMigliori x;
        x.Id = c[QStringLiteral("Id")].toInt();
        x.Nome = (c[QStringLiteral("Cognome")].toString() + u' ' + c[QStringLiteral("Nome")].toString()).trimmed();
        x.Stato = c[QStringLiteral("Stato")].toString();
        // The country of birth is kept only when it is recorded and differs from the nationality;
        // otherwise Nascita stays "".
        if (DueBandiere(x.Stato, c[QStringLiteral("Nascita")])) x.Nascita = c[QStringLiteral("Nascita")].toString();
        x.Squadra = c[QStringLiteral("Squadra")].toInt();
        cifre(x, c, cat);
        r.Righe.push_back(std::move(x));
    }
    return r;
}

ClassificaMigliori ClassificaSquadre(const QString& serie, int categoria) {
    ClassificaMigliori r;
    if (Ambito(serie) == AmbitoMigliori::Nessuno || categoria < 0 || categoria > 9) return r;
    const CategoriaMigliori& cat = CategorieMigliori()[static_cast<size_t>(categoria)];
    const Filtro f = filtroSquadre(serie);
    costruisciTabella(serie);

    // Shots: made over attempted of the club's players; the others: their
    // total over the most games of any of them. Archived stints count for
    // the player's club of today.
    const QString fatti = QLatin1String(cat.Fatti);
    const QString uno = QStringLiteral("SUM(t.%1)").arg(fatti);
    // With players on 30 and 12 games and 900 points in all, a club scores 900 / 30 = 30.0.
    const QString due = cat.tiro() ? QStringLiteral("SUM(t.%1)").arg(QLatin1String(cat.Tentati)) : QStringLiteral("MAX(t.PG)");
    // This test drops single player rows before grouping, so a club appears only if some row
    // passes, and Due is then never 0.
    const QString riga = cat.tiro() ? QStringLiteral("t.%1 > 0").arg(QLatin1String(cat.Tentati)) : QStringLiteral("t.PG > 0");
    Cursore c = DbSav().query(
        QStringLiteral("SELECT t.Squadra AS Id, %1 AS Uno, %2 AS Due, 1.0 * %1 / %2 AS Tre, q.Squadra AS NomeSq, q.Citta, q.Stato, q.Logo "
                       "FROM temp.TmpMigliori t JOIN %3 q ON q.Id = t.Squadra WHERE %4 AND %5 "
                       "GROUP BY t.Squadra ORDER BY Tre DESC%6, t.Squadra LIMIT 10")
            .arg(uno, due, TabSquadre(), f.sql, riga, cat.tiro() ? QStringLiteral(", Uno DESC") : QString()),
        f.valori);
    while (c.next()) {
        RigaMigliori x;
        // Id and Squadra both carry the club id, and Nascita stays empty.
        x.Id = x.Squadra = c[QStringLiteral("Id")].toInt();
        x.Stato = c[QStringLiteral("Stato")].toString();
        cifre(x, c, cat);
        // Takes the club's name and town that cifre built, so the name column shows the club.
        x.Nome = x.NomeSquadra;
        r.Righe.push_back(std::move(x));
    }
    return r;
}

}  // namespace corvana
