/*
 * Builds and checks the European cups' calendar rows in the save database. Entrants are ranked by
 * average player strength and dealt into groups by SorteggiaGironi. Each group is then copied from
 * a calendar template: its placeholder places are replaced by clubs and its dates moved into the
 * season's year. InserisciGironi wraps all groups and the marking of the user's games in one
 * transaction. The remaining functions write single knockout games and mark the user's games. They
 * also read the calendar to refuse, by throwing FaseNonPossibile, a phase whose conditions do not
 * hold.
 */
#include "eurocups/CalendarioCoppe.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "eurocups/ClassificaGirone.h"
#include "eurocups/LettureCoppeEuropee.h"
#include "platform/base/Casuale.h"
#include "season/CalendarioGirone.h"

namespace corvana {

namespace {

// The template date moved into year `anno`, its day and month kept.
Data spostaData(const Data& modello, int anno) {
    // Clamps the day to the month's length in the target year: 29 February moved into a non-leap
    // year gives min(29, 28) = 28.
    const int giorno = std::min(modello.giorno(), Data::giorniNelMese(anno, modello.mese()));
    return Data(anno, modello.mese(), giorno);
}

}  // namespace

std::vector<int> ElencoPartecipantiCoppa(const QString& coppa) {
    std::vector<int> r;
    // The join with the players table gives a club without players no rows, so it drops out. Each
    // remaining club is grouped on its id and ordered by average Forza descending, with equal
    // averages by ascending id.
    Cursore c = DbSav().query(QStringLiteral("SELECT C.Id FROM %1 C JOIN %2 G ON G.Squadra = C.Id WHERE C.Compet = ? "
                                             "GROUP BY C.Id ORDER BY AVG(G.Forza) DESC, C.Id")
                                  .arg(TabCoppe(), TabGiocatori()),
                              {coppa});
    while (c.next()) r.push_back(c.valore(0).toInt());
    return r;
}

std::vector<std::vector<int>> SorteggiaGironi(const std::vector<int>& elenco, int vasi, int perVaso, int gironi, int estrazioni) {
    std::vector<std::vector<int>> g(static_cast<size_t>(gironi));
    // When there are too few entrants, or gironi x estrazioni differs from perVaso, nothing is
    // drawn and `gironi` empty groups come back. The first cup's 4 pots of 6 into 3 groups taking
    // 2 each pass: 3 x 2 = 6.
    if (static_cast<int>(elenco.size()) < vasi * perVaso || gironi * estrazioni != perVaso) return g;
    // One flag per entry of each pot, kept across all groups, so a club dealt to one group is
    // never dealt again.
    std::vector<std::vector<bool>> estratto(static_cast<size_t>(vasi), std::vector<bool>(static_cast<size_t>(perVaso), false));
    // Group k takes its estrazioni clubs from pot 0, then from pot 1 and so on, which fixes the
    // order of its places pot by pot.
    for (int k = 0; k < gironi; ++k)
        for (int j = 0; j < vasi; ++j)
            for (int presi = 0; presi < estrazioni;) {
                int e = static_cast<int>(Rnd() * perVaso);  // entries 1..P; a draw of 0 stands for the last
                if (e == 0) e = perVaso;
                if (estratto[static_cast<size_t>(j)][static_cast<size_t>(e - 1)]) continue;
                estratto[static_cast<size_t>(j)][static_cast<size_t>(e - 1)] = true;
                // The pot index and the entry give the rank in `elenco`. Pot j = 1, entry 4 with
                // perVaso 6 gives index 1 x 6 + 3 = 9, the tenth-ranked club.
                g[static_cast<size_t>(k)].push_back(elenco[static_cast<size_t>(j * perVaso + e - 1)]);
                ++presi;
            }
    return g;
}

void InserisciGironeDaModello(const QString& modello, const std::vector<int>& squadre, int anno, RegolaAnno regola, const QString& girone) {
    Database& db = DbSav();
    // If anything below throws before conferma, the copied rows and their updates are not kept.
    Transazione t(db);
    // The highest rowid before the copy, 0 on an empty table. Every later statement touches only
    // rows above it, that is, the rows just copied.
    const qint64 prima = db.scalar(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM %1").arg(TabCalendario())).toLong();
    // The rows come straight under the group's code: no row ever carries the
    // template's own code in the career.
    CopiaModelloCalendario(modello, girone);
    // Template places run from kSegnaposto + 1 upward. squadre[k] replaces place kSegnaposto + k +
    // 1, in both Casa and Ospiti.
    for (size_t k = 0; k < squadre.size(); ++k) {
        const int posto = kSegnaposto + static_cast<int>(k) + 1;
        db.exec(QStringLiteral("UPDATE %1 SET Casa = ? WHERE rowid > ? AND Casa = ?").arg(TabCalendario()), {squadre[k], prima, posto});
        db.exec(QStringLiteral("UPDATE %1 SET Ospiti = ? WHERE rowid > ? AND Ospiti = ?").arg(TabCalendario()), {squadre[k], prima, posto});
    }
    // Zero rows means the template copied nothing. Rows still holding a place at or above
    // kSegnaposto mean the template needs more clubs than were supplied.
    const int righe = db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid > ?").arg(TabCalendario()), {prima}).toInt();
    const int restanti =
        db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid > ?1 AND (Casa >= ?2 OR Ospiti >= ?2)").arg(TabCalendario()),
                  {prima, kSegnaposto})
            .toInt();
    if (righe == 0 || restanti > 0)
        throw FaseNonPossibile(
            QStringLiteral("Il calendario del girone %1 non si adatta alle sue %2 squadre.").arg(girone).arg(squadre.size()));
    // The dates are collected, and the cursor closed by the block's end, before any row is
    // rewritten by rowid.
    std::vector<std::pair<qint64, Data>> date;
    {
        Cursore c = db.query(QStringLiteral("SELECT rowid, Data FROM %1 WHERE rowid > ? ORDER BY rowid").arg(TabCalendario()), {prima});
        while (c.next()) date.emplace_back(c.valore(0).toLong(), letturecoppeeuropee::daIso(c.valore(1)));
    }
    for (const auto& [riga, d] : date) {
        if (!d.valida()) throw FaseNonPossibile(QStringLiteral("Il calendario del girone %1 ha una data non valida.").arg(girone));
        // Under Divisa, a template date in the AnnoBase year takes `anno` and every other date
        // `anno + 1`. With anno 2030, an autumn date in the base year goes to 2030 and a spring
        // date of the following year to 2031. Under Unica, all dates take `anno`.
        const int y = regola == RegolaAnno::Unica || d.anno() == ctx().AnnoBase ? anno : anno + 1;
        db.exec(QStringLiteral("UPDATE %1 SET Data = ? WHERE rowid = ?").arg(TabCalendario()), {spostaData(d, y).iso(), riga});
    }
    t.conferma();
}

void InserisciGironi(const QString& modello, const std::vector<std::vector<int>>& gironi, const QString& prefisso, QChar prima,
                     RegolaAnno regola, const std::function<int()>& anno) {
    // Outer transaction around every group and the final marking, so the phase is written as a
    // whole.
    Transazione t(DbSav());
    for (size_t k = 0; k < gironi.size(); ++k)
        InserisciGironeDaModello(modello, gironi[k], anno(), regola, prefisso + QChar(prima.unicode() + static_cast<char16_t>(k)));
    SegnaGareUtente();
    t.conferma();
}

void InserisciGaraCoppa(const Data& data, std::optional<int> giornata, const QString& serie, int casa, int ospiti) {
    // A new game is unplayed, with V, P, PF, PS and Vista all 0. Gio is NULL when there is no
    // round.
    DbSav().exec(
        QStringLiteral("INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista) VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0, 0)")
            .arg(TabCalendario()),
        {data.iso(), giornata ? Valore(*giornata) : Valore::null(), serie, casa, ospiti});
}

void SegnaGareUtente(const QString& serie) {
    // Only unplayed games (PF = 0) where the user's club plays home or away get Vista set to that
    // club's id. An empty `serie` marks them in every series.
    const int utente = ctx().IdSquadraUtente;
    // A game marked already is not written again.
    if (serie.isEmpty())
        DbSav().exec(
            QStringLiteral("UPDATE %1 SET Vista = ?1 WHERE PF = 0 AND (Casa = ?1 OR Ospiti = ?1) AND Vista IS NOT ?1").arg(TabCalendario()),
            {utente});
    else
        DbSav().exec(
            QStringLiteral("UPDATE %1 SET Vista = ?1 WHERE PF = 0 AND (Casa = ?1 OR Ospiti = ?1) AND Serie = ?2 AND Vista IS NOT ?1")
                .arg(TabCalendario()),
            {utente, serie});
}

// `modello` is a LIKE pattern: "EU1%" matches every group of that phase, while a code without a
// wildcard matches only itself. Dates are compared as ISO strings, which orders them by day.
bool StagioneHaGare(const QString& modello) {
    return !DbSav()
                .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie LIKE ? AND Data > ? LIMIT 1").arg(TabCalendario()),
                        {modello, DataInizioStagione().iso()})
                .isEmpty();
}

// With no played game in the series, MAX gives NULL, the parsed date is invalid and 0 is returned.
int AnnoUltimaGara(const QString& serie) {
    const Data d = letturecoppeeuropee::daIso(
        DbSav().scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE Serie = ? AND PF <> 0 AND Data > ?").arg(TabCalendario()),
                       {serie, DataInizioStagione().iso()}));
    return d.valida() ? d.anno() : 0;
}

void ControllaDataTurno(const Data& data, const QString& coppa) {
    const Data ultima = UltimaDataGiocata();
    // Strictly after: a round dated on the last played day is refused too. With no played day at
    // all, nothing is refused.
    if (ultima.valida() && !(ultima < data))
        throw FaseNonPossibile(QStringLiteral("%1: il turno del %2 cadrebbe prima dell'ultima giornata giocata (%3).")
                                   .arg(coppa, data.testo(), ultima.testo()));
}

// Counts this season's games with PF = 0 among the codes matching the pattern.
void ControllaGironiConclusi(const QString& modello, const QString& coppa) {
    const int restanti =
        DbSav()
            .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie LIKE ? AND Data > ? AND PF = 0").arg(TabCalendario()),
                    {modello, DataInizioStagione().iso()})
            .toInt();
    if (restanti > 0) throw FaseNonPossibile(QStringLiteral("%1: %2 partite dei gironi ancora da giocare.").arg(coppa).arg(restanti));
}

// Reads MIN or MAX over every unplayed row of the calendar, whatever its series.
int AnnoGareDaGiocare(bool primo, const QString& coppa) {
    const Data d =
        letturecoppeeuropee::daIso(DbSav().scalar(QStringLiteral("SELECT %1(Data) FROM %2 WHERE PF = 0")
                                                      .arg(primo ? QStringLiteral("MIN") : QStringLiteral("MAX"), TabCalendario())));
    if (!d.valida()) throw FaseNonPossibile(QStringLiteral("%1: nessuna partita da giocare in calendario.").arg(coppa));
    return d.anno();
}

}  // namespace corvana
