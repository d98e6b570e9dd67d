/*
 * Reports and checks the cups of a simulated career against the save database. One fixed table of
 * cups and their rounds, with the final as each cup's last round, drives both RapportoCoppe, which
 * prints one line a cup, and AnomalieCoppe, which returns one text for each inconsistency found.
 * Titles count only honours rows added after the base copy. Pop-ups are AlboVincitore screens
 * recorded by the autopilot. They are compared with the titles won since OsservaTitoli stored its
 * baseline in a static map.
 */
#include "Coppe.h"

#include "LettureSim.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/SquadreRiservate.h"

#include <QHash>
#include <optional>

namespace corvana::sim {

namespace {

// The titles of `codice` won in this career (after the past seasons' copy).
int titoli(const QString& codice) {
    // Relies on the base rows holding the first rowids: with 120 base rows, only rowid 121 onward
    // counts.
    return conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ? AND rowid > (SELECT count(*) FROM base.ALBO_BASE)").arg(TabAlbo()),
                 {codice});
}

// The titles of each cup when the pop-ups began to be counted.
QHash<QString, int>& titoliOsservati() {
    // Filled by OsservaTitoli; a cup never observed reads 0 through value().
    static QHash<QString, int> t;
    return t;
}

// Counts the AlboVincitore screens whose Codice parameter equals the cup code.
int popup(const QString& codice) {
    int n = 0;
    for (const SchermoRegistrato& s : autopilota().schermi())
        if (s.nome == QLatin1String("AlboVincitore") && s.parametri.value(QStringLiteral("Codice")).toString() == codice) ++n;
    return n;
}

// The last entry of turni is the final: dataFinale and the final checks read turni.back().
struct Coppa {
    const char* codice;  // honours code
    const char* nome;
    std::vector<std::pair<const char*, int>> turni;  // round code, games (0: a best-of-three round of four series)
};
const std::vector<Coppa>& coppe() {
    // Each count is the number of game rows a round has in one season, compared by AnomalieCoppe;
    // 0 sends the round to controllaSerieAlMeglioDiTre instead.
    static const std::vector<Coppa> c{{"CI", "Coppa di Lega", {{"CIQ", 4}, {"CIS", 2}, {"CIF", 1}}},
                                      {"F4", "Final Four Serie A2", {{"A24S", 2}, {"A24F", 1}}},
                                      {"EUR",
                                       "Coppa dei Club Europei",
                                       {{"EU1A", 56},
                                        {"EU1B", 56},
                                        {"EU1C", 56},
                                        {"EU2D", 12},
                                        {"EU2E", 12},
                                        {"EU2F", 12},
                                        {"EU2G", 12},
                                        {"EUQU", 0},
                                        {"EUF2", 2},
                                        {"EUF1", 1}}},
                                      {"ULE",
                                       "Trofeo Continentale",
                                       {{"UL1A", 30},
                                        {"UL1B", 30},
                                        {"UL1C", 30},
                                        {"UL1D", 30},
                                        {"UL1E", 30},
                                        {"UL1F", 30},
                                        {"UL1G", 30},
                                        {"UL1H", 30},
                                        {"UL1I", 30},
                                        {"ULP16", 32},
                                        {"ULP8", 16},
                                        {"ULP4", 4},
                                        {"ULP2", 2},
                                        {"ULP1", 1}}}};
    return c;
}

// The rows of codes like `?1` in their latest season (seasons run from August).
const QString kUltimaStagione = QStringLiteral("Serie LIKE ?1 AND Year(Data) - IIf(Month(Data) < 8, 1, 0) = "
                                               "(SELECT Year(MAX(Data)) - IIf(Month(MAX(Data)) < 8, 1, 0) FROM %1 WHERE Serie LIKE ?1)");

int righe(const QString& modello) {
    // The season runs from August: a game on 2008-03-15 belongs to 2007, one on 2007-09-10 also to
    // 2007. The single ?1 parameter serves both LIKE clauses, so a pattern such as "EU1%" covers
    // every group of the phase.
    return conta(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(TabCalendario(), kUltimaStagione.arg(TabCalendario())), {modello});
}

// A best-of-three round of four series: each series two or three games
// between the same two clubs, the winner with two, nothing left unplayed.
QString controllaSerieAlMeglioDiTre(const QString& serie) {
    struct Confronto {
        int a = 0, b = 0, vinteA = 0, vinteB = 0, giocate = 0;
    };
    std::vector<Confronto> confronti;
    // Ordering by date, then rowid, takes each series' games in the order they were played.
    Cursore c = DbSav().query(QStringLiteral("SELECT Casa, Ospiti, PF, PS, Data FROM %1 WHERE %2 ORDER BY Data, rowid")
                                  .arg(TabCalendario(), kUltimaStagione.arg(TabCalendario())),
                              {serie});
    while (c.next()) {
        const int casa = c.valore(0).toInt(), ospiti = c.valore(1).toInt(), pf = c.valore(2).toInt(), ps = c.valore(3).toInt();
        Confronto* x = nullptr;
        // A pairing is matched whichever club is at home, so both legs of a series share one
        // entry.
        for (Confronto& k : confronti)
            if ((k.a == casa && k.b == ospiti) || (k.a == ospiti && k.b == casa)) x = &k;
        if (!x) {
            confronti.push_back({casa, ospiti});
            x = &confronti.back();
        }
        // PF 0 marks an unplayed game. On or after today (ISO dates compare as text), the round is
        // still running and nothing is reported. A game dated before today is reported. Without a
        // valid current date, any unplayed game is reported.
        if (pf == 0) {
            // A game not due yet: the round is still being played.
            const Data oggi = ctx().DataCorrente;
            if (oggi.valida() && c.valore(4).toString() >= oggi.iso()) return {};
            return QStringLiteral("%1: partita non giocata").arg(serie);
        }
        ++x->giocate;
        // The comparison is true when the home side won and is side a, or lost and is side b. For
        // a=5, b=9 and a game with 9 at home losing 70-80, both parts are false, so club 5 gets
        // the win.
        ++((pf > ps) == (casa == x->a) ? x->vinteA : x->vinteB);
    }
    if (confronti.empty()) return {};
    // A round with no rows is not checked; otherwise it must hold exactly four pairings.
    if (confronti.size() != 4) return QStringLiteral("%1: %2 serie invece di 4").arg(serie).arg(confronti.size());
    // A 2-0 or 2-1 series passes. A 1-1 series fails because its best side has only 1 win. More
    // than three games fails too.
    for (const Confronto& k : confronti)
        if (std::max(k.vinteA, k.vinteB) != 2 || k.giocate > 3)
            return QStringLiteral("%1: serie %2-%3 chiusa %4-%5").arg(serie).arg(k.a).arg(k.b).arg(k.vinteA).arg(k.vinteB);
    return {};
}

// The date of the cup's latest final, or none.
std::optional<Data> dataFinale(const Coppa& c) {
    return Data::daIso(
        DbSav()
            .scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE Serie = ?").arg(TabCalendario()), {QLatin1String(c.turni.back().first)})
            .toString());
}

// The date of the last Serie A round in the calendar of the season that
// holds `giorno` (seasons run from August), played or not; none without one.
std::optional<Data> ultimaGiornataSerieA(const Data& giorno) {
    // For a final on 2008-05-20, anno is 2007, so the last Serie A date is sought from 2007-08-01
    // up to, but not including, 2008-08-01.
    const int anno = giorno.anno() - (giorno.mese() < 8 ? 1 : 0);
    return Data::daIso(
        DbSav()
            .scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE Serie = 'A' AND Data >= ? AND Data < ?").arg(TabCalendario()),
                    {Data(anno, 8, 1).iso(), Data(anno + 1, 8, 1).iso()})
            .toString());
}

}  // namespace

// One line per cup: the latest season's rows for each round, the latest winner, the final's date,
// the titles and the pop-ups. A last line covers the All-Star games.
QStringList RapportoCoppe() {
    QStringList r;
    for (const Coppa& c : coppe()) {
        QStringList turni;
        for (const auto& [serie, n] : c.turni) turni << QStringLiteral("%1 %2").arg(QLatin1String(serie)).arg(righe(QLatin1String(serie)));
        // The winner is the cup's most recently added honours row after the base copy; none gives
        // "-".
        const Valore id =
            DbSav().scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? AND rowid > (SELECT count(*) FROM base.ALBO_BASE) "
                                          "ORDER BY rowid DESC LIMIT 1")
                               .arg(TabAlbo()),
                           {QLatin1String(c.codice)});
        const auto finale = dataFinale(c);
        r << QStringLiteral("%1: %2 (%3; finale %4; titoli %5, annunci %6)")
                 .arg(QLatin1String(c.nome), id.isEmpty() ? QStringLiteral("-") : LeggiNomeCompletoSquadra(id).toString(),
                      turni.join(QStringLiteral(", ")), finale ? finale->testo() : QStringLiteral("-"))
                 .arg(titoli(QLatin1String(c.codice)))
                 .arg(popup(QLatin1String(c.codice)));
    }
    // A STAR row with a nonzero PF counts as played.
    r << QStringLiteral("All Star Game: %1 giocate, %2 da giocare")
             .arg(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'STAR' AND PF <> 0").arg(TabCalendario())))
             .arg(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'STAR' AND PF = 0").arg(TabCalendario())));
    return r;
}

QStringList AnomalieCoppe(bool stagioneRegolareFinita) {
    QStringList r;
    // A phase the game could not make was told in the message box.
    for (const MessaggioRegistrato& m : autopilota().messaggi())
        if (m.tipo == QLatin1String("att") &&
            (m.titolo == QLatin1String("Coppa dei Club Europei") || m.titolo == QLatin1String("Trofeo Continentale")))
            r << m.testo;
    // Each club in one group of a phase, in the phase's latest season: 24, 16 and 54 clubs.
    for (const auto& [fase, n] : {std::pair{"EU1%", 24}, std::pair{"EU2%", 16}, std::pair{"UL1%", 54}}) {
        // posti counts distinct (round, club) pairs, so a club in two groups adds a place: 24
        // clubs with one drawn twice give 24 clubs in 25 places.
        const QString stagione = kUltimaStagione.arg(TabCalendario());
        const int squadre = conta(QStringLiteral("SELECT count(DISTINCT Club) FROM (SELECT Casa AS Club FROM %1 WHERE %2 "
                                                 "UNION ALL SELECT Ospiti FROM %1 WHERE %2)")
                                      .arg(TabCalendario(), stagione),
                                  {QLatin1String(fase)});
        const int posti =
            conta(QStringLiteral("SELECT count(*) FROM (SELECT Serie, Casa FROM %1 WHERE %2 UNION SELECT Serie, Ospiti FROM %1 WHERE %2)")
                      .arg(TabCalendario(), stagione),
                  {QLatin1String(fase)});
        // squadre 0 means the phase is not in the calendar at all, and it is not checked.
        if (squadre != 0 && (squadre != n || posti != n))
            r << QStringLiteral("%1: %2 squadre in %3 posti di girone invece di %4")
                     .arg(QLatin1String(fase))
                     .arg(squadre)
                     .arg(posti)
                     .arg(n);
    }
    // The last played Serie A date anchors the twelve-month window of the final check below.
    const auto ultimaA = Data::daIso(UltimaDataGiocataSerieA().toString());
    for (const Coppa& c : coppe()) {
        // Every cup's final comes before the last round of its season's
        // Serie A (played or not: a run may stop before it), and is played
        // once the regular season is over.
        const auto finale = dataFinale(c);
        const auto ultimaInCalendario = finale ? ultimaGiornataSerieA(*finale) : std::nullopt;
        // The final must come strictly before the last Serie A round of the season that holds it;
        // a final on that same day is reported.
        if (finale && ultimaInCalendario && !(*finale < *ultimaInCalendario))
            r << QStringLiteral("%1: finale il %2, dopo l'ultima giornata di Serie A").arg(QLatin1String(c.nome), finale->testo());
        // With the regular season over, exactly one played final must fall strictly between twelve
        // months before and the last played Serie A date.
        if (stagioneRegolareFinita && ultimaA &&
            conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ? AND PF <> 0 AND Data > ? AND Data < ?").arg(TabCalendario()),
                  {QLatin1String(c.turni.back().first), ultimaA->piuMesi(-12).iso(), ultimaA->iso()}) != 1)
            r << QStringLiteral("%1: nessuna finale giocata nella stagione").arg(QLatin1String(c.nome));
        // Each round once a season, complete, or not at all: the rows of the
        // round's latest season.
        for (const auto& [serie, n] : c.turni) {
            const int giocate = righe(QLatin1String(serie));
            if (n == 0) {
                if (const QString e = controllaSerieAlMeglioDiTre(QLatin1String(serie)); !e.isEmpty()) r << e;
            } else if (giocate != 0 && giocate != n) {
                r << QStringLiteral("%1: %2 partite invece di %3").arg(QLatin1String(serie)).arg(giocate).arg(n);
            }
        }
        // Groups the cup's honours rows by Anno and counts the years with more than one.
        const int doppi = conta(
            QStringLiteral("SELECT count(*) FROM (SELECT Anno FROM %1 WHERE Serie = ? GROUP BY Anno HAVING count(*) > 1)").arg(TabAlbo()),
            {QLatin1String(c.codice)});
        if (doppi > 0) r << QStringLiteral("%1: titolo assegnato due volte in un anno").arg(QLatin1String(c.codice));
        const int giocata = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ? AND PF <> 0").arg(TabCalendario()),
                                  {QLatin1String(c.turni.back().first)});
        // Over the whole career, each played final must match one title recorded after the base
        // copy.
        if (giocata != titoli(QLatin1String(c.codice)))
            r << QStringLiteral("%1: %2 finali giocate, %3 titoli")
                     .arg(QLatin1String(c.codice))
                     .arg(giocata)
                     .arg(titoli(QLatin1String(c.codice)));
        // Titles won since the last OsservaTitoli must equal the AlboVincitore pop-ups recorded
        // since then.
        const int nuovi = titoli(QLatin1String(c.codice)) - titoliOsservati().value(QLatin1String(c.codice));
        if (popup(QLatin1String(c.codice)) != nuovi)
            r << QStringLiteral("%1: %2 titoli, %3 annunci").arg(QLatin1String(c.codice)).arg(nuovi).arg(popup(QLatin1String(c.codice)));
    }
    // Once no STAR game is left unplayed, both the STAR settings row and the players in the two
    // All-Star selections must be gone.
    if (conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'STAR' AND PF = 0").arg(TabCalendario())) == 0) {
        if (conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'STAR'").arg(TabImpostazioni())) > 0)
            r << QStringLiteral("All Star Game giocato con righe STAR rimaste");
        if (conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra IN (?, ?)").arg(TabGiocatori()),
                  {kSelezioneStranieri, kSelezioneItaliani}) > 0)
            r << QStringLiteral("giocatori rimasti nelle selezioni All Star");
    }
    return r;
}

// Stores each cup's current title count as the baseline that AnomalieCoppe subtracts.
void OsservaTitoli() {
    titoliOsservati().clear();
    for (const Coppa& c : coppe()) titoliOsservati().insert(QLatin1String(c.codice), titoli(QLatin1String(c.codice)));
}

}  // namespace corvana::sim
