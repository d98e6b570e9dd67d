/*
 * Builds the simulator's season-end report and its checks of the new season from the save
 * database. Istantanea must run before the season end changes anything, because
 * RapportoFineStagione measures promotions, relegations and new retirements against that snapshot.
 * AnomalieNuovaStagione reads only the database and returns one line per failed expectation, so an
 * empty list means every check passed. Both use livello to rank league codes, and
 * AnomalieNuovaStagione uses dimensioni for the expected league sizes.
 */
#include "Stagioni.h"

#include "LettureSim.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "league/Classifica.h"
#include "season/FineStagione.h"

#include <cmath>
#include <map>

namespace corvana::sim {

namespace {

QString nomeCompleto(int id) { return LeggiNomeCompletoSquadra(id).toString().trimmed(); }

// The level of a league code: 1 Serie A to 5 C1; 0 for anything else.
int livello(const QString& serie) {
    if (serie == QLatin1String("A")) return 1;
    if (serie == QLatin1String("A2")) return 2;
    // Codes from "B1" on are matched by prefix, so every code that starts with "B1" gets level 3;
    // "A" and "A2" must match exactly.
    if (serie.startsWith(QLatin1String("B1"))) return 3;
    if (serie.startsWith(QLatin1String("B2"))) return 4;
    if (serie.startsWith(QLatin1String("C1"))) return 5;
    return 0;
}

// The clubs each league code must hold.
const std::map<QString, int>& dimensioni() {
    static const std::map<QString, int> d = [] {
        std::map<QString, int> m;
        // Level 1 gets 18 clubs, levels 2 and 5 get 16, and every other code gets 14. The map is
        // built once, on the first call, from GironiCampionato, so later changes to that list are
        // not seen.
        for (const QString& g : GironiCampionato()) m[g] = livello(g) == 1 ? 18 : livello(g) == 5 || livello(g) == 2 ? 16 : 14;
        return m;
    }();
    return d;
}

}  // namespace

IstantaneaStagione Istantanea() {
    IstantaneaStagione s;
    Cursore c = DbSav().query(QStringLiteral("SELECT Id, Serie FROM %1 ORDER BY Id").arg(TabSquadre()));
    while (c.next())
        if (livello(c.valore(1).toString()) != 0) s.serie.insert(c.valore(0).toInt(), c.valore(1).toString());
    // This is the baseline that the report subtracts to count only this season's retirements.
    s.ritirati = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Ritiro = 1").arg(TabGiocatori()));
    return s;
}

QStringList RapportoFineStagione(const IstantaneaStagione& prima, int anno) {
    QStringList r;
    Database& db = DbSav();
    r << QStringLiteral("Fine della stagione %1:").arg(anno);
    // The season's titles: the Supercup is entered under the year it began.
    Cursore albo =
        db.query(QStringLiteral(
                     "SELECT Serie, Id FROM %1 WHERE rowid > (SELECT count(*) FROM base.ALBO_BASE) AND Serie NOT LIKE 'X\\_%' ESCAPE '\\' "
                     "AND ((Serie <> 'SUP' AND Anno = ?) OR (Serie = 'SUP' AND Anno = ?)) ORDER BY rowid")
                     .arg(TabAlbo()),
                 {QString::number(anno), QString::number(anno - 1)});
    // Only albo rows whose rowid is above the base table's row count are read, and series starting
    // with "X_" are excluded. For anno 2025 this lists the 2025 titles plus the Supercup entered
    // under 2024.
    QStringList titoli;
    while (albo.next()) titoli << QStringLiteral("%1 %2").arg(albo.valore(0).toString(), nomeCompleto(albo.valore(1).toInt()));
    r << QStringLiteral("  Titoli: ") + (titoli.isEmpty() ? QStringLiteral("(nessuno)") : titoli.join(QStringLiteral("; ")));

    // Who moved between the levels, by the level they reached.
    QStringList promosse, retrocesse;
    Cursore sq = db.query(QStringLiteral("SELECT Id, Serie FROM %1 ORDER BY Id").arg(TabSquadre()));
    while (sq.next()) {
        const int id = sq.valore(0).toInt();
        const QString ora = sq.valore(1).toString();
        const QString allora = prima.serie.value(id);
        // Clubs missing from the snapshot are skipped, and so are moves within one level, such as
        // a switch between two codes starting with "B1".
        if (allora.isEmpty() || livello(ora) == livello(allora)) continue;
        // A lower level number is higher up, so A2 (2) to A (1) goes to promosse.
        const QString riga = QStringLiteral("%1 (%2 -> %3)").arg(nomeCompleto(id), allora, ora);
        (livello(ora) < livello(allora) ? promosse : retrocesse) << riga;
    }
    r << QStringLiteral("  Promosse (%1): %2").arg(promosse.size()).arg(promosse.join(QStringLiteral(", ")));
    r << QStringLiteral("  Retrocesse (%1): %2").arg(retrocesse.size()).arg(retrocesse.join(QStringLiteral(", ")));

    // For each cup, the Italian entrants are listed in rowid order next to the cup's total entrant
    // count.
    for (const char* coppa : {"EUR", "ULE"}) {
        QStringList italiane;
        Cursore c = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Compet = ? AND Ita = 1 ORDER BY rowid").arg(TabCoppe()),
                             {QLatin1String(coppa)});
        while (c.next()) italiane << nomeCompleto(c.valore(0).toInt());
        r << QStringLiteral("  Italiane in %1 (%2 squadre in tutto): %3")
                 .arg(QLatin1String(coppa))
                 .arg(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Compet = ?").arg(TabCoppe()), {QLatin1String(coppa)}))
                 .arg(italiane.join(QStringLiteral(", ")));
    }
    // The current retired count minus the snapshot gives this season's retirements.
    r << QStringLiteral("  Ritiri: %1")
             .arg(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Ritiro = 1").arg(TabGiocatori())) - prima.ritirati);
    // Only transfers dated 1 August of anno are counted as summer moves.
    r << QStringLiteral("  Trasferimenti estivi: %1")
             .arg(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Data = ?").arg(TabTrasferimenti()), {Data(anno, 8, 1).iso()}));
    return r;
}

QStringList AnomalieNuovaStagione(int anno) {
    QStringList r;
    Database& db = DbSav();
    const StatoFineStagione s = LeggiStatoFineStagione();
    // This flags a missing state, a rollover still in progress or one for another year, and it
    // shows the step reached as an integer.
    if (!s.esiste || s.inCorso() || s.anno != anno)
        r << QStringLiteral("fine stagione %1 non conclusa (passo %2)").arg(anno).arg(static_cast<int>(s.fatto));

    // League sizes and squads.
    for (const auto& [serie, n] : dimensioni()) {
        const int squadre = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ?").arg(TabSquadre()), {serie});
        if (squadre != n) r << QStringLiteral("%1 con %2 squadre invece di %3").arg(serie).arg(squadre).arg(n);
    }
    Cursore rose = db.query(QStringLiteral("SELECT S.Id, (SELECT count(*) FROM %1 G WHERE G.Squadra = S.Id) AS n FROM %2 S ORDER BY S.Id")
                                .arg(TabGiocatori(), TabSquadre()));
    while (rose.next()) {
        const int n = rose.valore(1).toInt(), id = rose.valore(0).toInt();
        // Each club's Serie is looked up one at a time. Clubs outside the leagues are ignored, and
        // a squad of 10 to 18 players inclusive passes.
        const QString serie = db.cerca(TabSquadre(), id, QStringLiteral("Serie")).toString();
        if (livello(serie) != 0 && (n < 10 || n > 18)) r << QStringLiteral("club %1 (%2) con %3 giocatori").arg(id).arg(serie).arg(n);
    }
    if (const int prestiti = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE SqPrestito <> 0").arg(TabGiocatori())); prestiti > 0)
        r << QStringLiteral("%1 giocatori ancora in prestito").arg(prestiti);
    Cursore soldi = db.query(QStringLiteral("SELECT Id, Soldi FROM %1 ORDER BY Id").arg(TabSquadre()));
    // A null value, a non-finite value or a magnitude above 1e9 is reported.
    while (soldi.next())
        if (soldi.valore(1).isNull() || !std::isfinite(soldi.valore(1).toDouble()) || std::abs(soldi.valore(1).toDouble()) > 1e9)
            r << QStringLiteral("soldi fuori misura: club %1").arg(soldi.valore(0).toInt());
    Cursore forza = db.query(QStringLiteral("SELECT Id, Forza FROM %1 WHERE Ritiro = 0 OR Ritiro IS NULL ORDER BY Id").arg(TabGiocatori()));
    while (forza.next()) {
        const double f = forza.valore(1).toDouble();
        // Only active players are checked (Ritiro 0 or null), and a strength from 100 to 1500
        // passes.
        if (forza.valore(1).isNull() || !std::isfinite(f) || f < 100 || f > 1500)
            r << QStringLiteral("forza fuori misura: giocatore %1").arg(forza.valore(0).toInt());
    }

    // The new season's calendar: every league whole, nothing left of the templates.
    const QString cal = TabCalendario();
    for (const auto& [serie, n] : dimensioni()) {
        // In a double round robin each club hosts every other club once, so 18 clubs give 306 rows
        // and 14 give 182.
        const int attese = n * (n - 1);
        const int righe = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE PF = 0 AND Serie = ?").arg(cal), {serie});
        if (righe != attese) r << QStringLiteral("calendario %1: %2 partite invece di %3").arg(serie).arg(righe).arg(attese);
    }
    // Team ids of 1000 or more and the series 'CC16' are counted as template placeholders.
    if (const int segnaposto =
            conta(QStringLiteral("SELECT count(*) FROM %1 WHERE PF = 0 AND (Casa >= 1000 OR Ospiti >= 1000 OR Serie = 'CC16')").arg(cal));
        segnaposto > 0)
        r << QStringLiteral("%1 partite con un segnaposto del modello").arg(segnaposto);
    // Exactly one Supercup row is expected.
    if (const int supercoppe = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE PF = 0 AND Serie = 'SUP'").arg(cal)); supercoppe != 1)
        r << QStringLiteral("%1 supercoppe in calendario").arg(supercoppe);
    if (conta(QStringLiteral("SELECT count(*) FROM %1 WHERE PF = 0 AND Serie = 'CBEL' AND Data = ?").arg(cal), {Data(anno, 9, 18).iso()}) ==
        0)
        r << QStringLiteral("nessun primo turno della coppa di serie B il 18/09/%1").arg(anno);
    // The allowed window runs from 1 August of anno to 31 July of the next year.
    const int fuori = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE PF = 0 AND (Data < ? OR Data > ?)").arg(cal),
                            {Data(anno, 8, 1).iso(), Data(anno + 1, 7, 31).iso()});
    if (fuori > 0) r << QStringLiteral("%1 partite della nuova stagione fuori dalle sue date").arg(fuori);
    // Home and away appearances are merged, so a club that appears more than once on a date, in
    // any role, is reported once for that date.
    Cursore doppie =
        db.query(QStringLiteral("SELECT Data, Id FROM (SELECT Data, Casa AS Id FROM %1 WHERE PF = 0 UNION ALL "
                                "SELECT Data, Ospiti FROM %1 WHERE PF = 0) GROUP BY Data, Id HAVING count(*) > 1 ORDER BY Data, Id")
                     .arg(cal));
    while (doppie.next()) r << QStringLiteral("club %1 due volte il %2").arg(doppie.valore(1).toInt()).arg(doppie.valore(0).toString());
    // An empty list means no anomaly was found.
    return r;
}

}  // namespace corvana::sim
