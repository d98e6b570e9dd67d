/*
 * Chooses and writes national call-ups. filtroNazione builds the shared eligibility SQL over a
 * player-to-club left join, and its callers each append their own condition and parameters to it.
 * ConvocatiAutomatici fills twelve places by role groups. ConvocaNazionali applies that choice to
 * every nation except the user's side, and ConfermaConvocazioni checks the user's list again and
 * writes it in a transaction. Writing sets Squadra to the nation and keeps the former club in
 * SqPrestito.
 */
#include "nationals/Convocazioni.h"

#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "core/SquadreRiservate.h"
#include "nationals/TorneoNazionale.h"
#include "nationals/VisteNazionali.h"
#include "squad/Formazione.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace corvana {

namespace {

// The players a national team may take, as the join of a player (G) with
// his club's row (S, none for the pools): its condition and its values.
// `severa`: Italy offers only Serie A clubs' and unattached players (the
// user's list); otherwise Italy passes over A2, B1 and B2 clubs' players.
struct Filtro {
    // Its placeholders match `p` in order. Anything appended to it must push its own values onto
    // the end of `p` in the same order.
    QString sql;
    Parametri p;
};
// The first value is the nation's Stato text, not its Id, and it is matched against G.Nazionale.
Filtro filtroNazione(int nazione, const QString& stato, bool severa) {
    Filtro f;
    // Of the nation, not retired, not on loan, not at a national team already.
    f.sql = QStringLiteral("G.Nazionale = ? AND (G.Ritiro = 0 OR G.Ritiro IS NULL) AND (G.SqPrestito = 0 OR G.SqPrestito IS NULL) "
                           "AND NOT (G.Squadra BETWEEN ? AND ?)");
    f.p = {stato, kPrimaNazionale, kUltimaNazionale};
    // This nation takes only players from the two pools.
    if (nazione == kNazionaleDegliSvincolati) {
        f.sql += QStringLiteral(" AND G.Squadra IN (?, ?)");
        f.p.insert(f.p.end(), {kSvincolatiOfferti, kSvincolatiNascosti});
    }
    // The non-strict rule uses COALESCE because a pool player has no club row. Without it, a NULL
    // Serie would make NOT(...) NULL and drop those players.
    if (nazione == kNazionaleItalia) {
        // Only GiocatoriDisponibili passes `severa` as true.
        if (severa) {
            f.sql += QStringLiteral(" AND (S.Serie = 'A' OR G.Squadra IN (?, ?))");
            f.p.insert(f.p.end(), {kSvincolatiOfferti, kSvincolatiNascosti});
        } else
            f.sql += QStringLiteral(
                " AND NOT (COALESCE(S.Serie, '') = 'A2' OR COALESCE(S.Serie, '') LIKE 'B1%' OR COALESCE(S.Serie, '') LIKE 'B2%')");
    }
    return f;
}

// An empty result means there is no row for the nation, and every caller then returns nothing.
QString statoDi(int nazione) {
    return DbSav().scalar(QStringLiteral("SELECT Stato FROM %1 WHERE Id = ?").arg(TabSquadre()), {nazione}).toString();
}

// The eligible players of a nation with `condizione` added, strongest first.
std::vector<Convocato> leggi(const Filtro& f, const QString& condizione, const Parametri& altri, int quanti) {
    // `quanti` of zero or less returns an empty list without running a query.
    std::vector<Convocato> r;
    if (quanti <= 0) return r;
    // The values are bound in SQL order: the filter's values, then the condition's values, then
    // the LIMIT last.
    Parametri p = f.p;
    p.insert(p.end(), altri.begin(), altri.end());
    p.push_back(quanti);
    Cursore c = DbSav().query(QStringLiteral("SELECT G.Id, G.Squadra FROM %1 G LEFT JOIN %2 S ON S.Id = G.Squadra WHERE %3 AND %4 "
                                             "ORDER BY G.Forza DESC, G.Id LIMIT ?")
                                  .arg(TabGiocatori(), TabSquadre(), f.sql, condizione),
                              p);
    while (c.next()) r.push_back({c.valore(0).toInt(), c.valore(1).toInt()});
    return r;
}

// Each role of the drop-down and the player roles it lists.
const QStringList& ruoliDi(int ruolo) {
    // Index 5 is an empty list, meaning no role filter. For example, role 1 (Guardia) lists G,
    // PM/G and G/AP.
    static const QStringList r[] = {{"PM", "PM/G"},          {"G", "PM/G", "G/AP"}, {"AP", "G/AP", "AP/AG"},
                                    {"AG", "AP/AG", "AG/C"}, {"C", "AG/C"},         {}};
    // Any out-of-range role falls back to index 5.
    return r[ruolo >= 0 && ruolo < kTuttiIRuoli ? ruolo : kTuttiIRuoli];
}

}  // namespace

// Example: a nation with 9 eligible players in the first group and 3 in the second gets 7, then 3
// (limit 5), which is 10. The top-up then adds the 2 strongest eligible players not yet taken, of
// any role.
std::vector<Convocato> ConvocatiAutomatici(int nazione) {
    const QString stato = statoDi(nazione);
    if (stato.isEmpty()) return {};
    const Filtro f = filtroNazione(nazione, stato, false);
    // AP counts toward the first group, while AP/AG counts toward the second.
    std::vector<Convocato> r = leggi(f, QStringLiteral("G.Ruolo IN ('PM', 'G', 'AP', 'PM/G', 'G/AP')"), {}, 7);
    const std::vector<Convocato> lunghi =
        leggi(f, QStringLiteral("G.Ruolo IN ('AG', 'C', 'AP/AG', 'AG/C')"), {}, kConvocati - static_cast<int>(r.size()));
    r.insert(r.end(), lunghi.begin(), lunghi.end());
    if (r.size() < static_cast<size_t>(kConvocati)) {
        Parametri presi;
        for (const Convocato& x : r) presi.push_back(x.giocatore);
        // An empty list would make "NOT IN ()" invalid, so a condition that is always true is used
        // instead.
        const QString fuori = presi.empty() ? QStringLiteral("1 = 1") : QStringLiteral("G.Id NOT IN (%1)").arg(Segnaposti(presi.size()));
        // The ids already taken are bound after the filter's values and before the LIMIT.
        const std::vector<Convocato> altri = leggi(f, fuori, presi, kConvocati - static_cast<int>(r.size()));
        r.insert(r.end(), altri.begin(), altri.end());
    }
    return r;
}

// One row is enough, so the query asks for a single player.
bool NazioneConConvocabili(int nazione) {
    const QString stato = statoDi(nazione);
    return !stato.isEmpty() && !leggi(filtroNazione(nazione, stato, false), QStringLiteral("1 = 1"), {}, 1).empty();
}

// One UPDATE runs per player, with no transaction of its own. Each player's former club comes from
// his Convocato.
void ScriviConvocati(int nazione, const std::vector<Convocato>& convocati) {
    for (const Convocato& x : convocati)
        DbSav().exec(QStringLiteral("UPDATE %1 SET Squadra = ?, SqPrestito = ? WHERE Id = ?").arg(TabGiocatori()),
                     {nazione, x.club, x.giocatore});
}

void ConvocaNazionali() {
    std::vector<int> nazioni;
    {
        // The user's side is left out whichever side it is, whether a club or the nation he
        // accepted.
        Cursore c = DbSav().query(QStringLiteral("SELECT Id FROM %1 WHERE Id BETWEEN ? AND ? AND Id <> ? ORDER BY rowid").arg(TabSquadre()),
                                  {kPrimaNazionale, kUltimaNazionale, ctx().IdSquadraUtente});
        while (c.next()) nazioni.push_back(c.valore(0).toInt());
    }
    for (int n : nazioni) {
        const std::vector<Convocato> convocati = ConvocatiAutomatici(n);
        if (convocati.empty()) continue;  // nothing to line up
        ScriviConvocati(n, convocati);
        // The flag is cleared before each nation's line-up, as ConfermaConvocazioni also does.
        ctx().SquadraCurata = false;
        ImpostaFormazione(n);
    }
}

QString NomeRuoloConvocazioni(int ruolo) {
    static const char* nomi[] = {"Playmaker", "Guardia", "Ala Piccola", "Ala Grande", "Centro", ""};
    // This uses the same clamping as ruoliDi: any other value gives the empty name.
    return QString::fromLatin1(nomi[ruolo >= 0 && ruolo < kTuttiIRuoli ? ruolo : kTuttiIRuoli]);
}

std::vector<Disponibile> GiocatoriDisponibili(int nazione, int ruolo, const std::vector<int>& esclusi, int quanti) {
    std::vector<Disponibile> r;
    const QString stato = statoDi(nazione);
    // An unknown nation, or `quanti` of zero or less, returns an empty list without running a
    // query.
    if (stato.isEmpty() || quanti <= 0) return r;
    const Filtro f = filtroNazione(nazione, stato, true);
    QString sql = f.sql;
    Parametri p = f.p;
    const QStringList& ruoli = ruoliDi(ruolo);
    if (!ruoli.isEmpty()) {
        sql += QStringLiteral(" AND G.Ruolo IN (%1)").arg(Segnaposti(static_cast<size_t>(ruoli.size())));
        for (const QString& x : ruoli) p.push_back(x);
    }
    if (!esclusi.empty()) {
        sql += QStringLiteral(" AND G.Id NOT IN (%1)").arg(Segnaposti(esclusi.size()));
        for (int id : esclusi) p.push_back(id);
    }
    // The LIMIT comes last, after the role values and the excluded ids.
    p.push_back(quanti);
    Cursore c = DbSav().query(QStringLiteral("SELECT G.Id, G.Cognome, G.Eta, G.Ruolo, G.Forza, G.spec, G.Squadra FROM %1 G "
                                             "LEFT JOIN %2 S ON S.Id = G.Squadra WHERE %3 ORDER BY G.Forza DESC, G.Id LIMIT ?")
                                  .arg(TabGiocatori(), TabSquadre(), sql),
                              p);
    while (c.next())
        r.push_back({c.valore(0).toInt(), c.valore(1).toString(), c.valore(2).toInt(), c.valore(3).toString(),
                     static_cast<int>(c.valore(4).toDouble()), c.valore(5).toString(), c.valore(6).toInt()});
    return r;
}

// Example: 725.5 gives 25.5 × 4 = 102. A Forza of 680 gives −80, which is clamped to 0.
int LarghezzaBarraForza(double forza) { return std::max(0, static_cast<int>((forza - 700) * 4)); }

bool ConfermaConvocazioni(const std::vector<Convocato>& convocati) {
    const int nazione = ctx().IdSquadraUtente;
    const auto rifiuta = [](const QString& testo) {
        MostraMessaggio(testo, QStringLiteral("att"), QStringLiteral("Convocazioni"));
        return false;
    };
    // This refuses when the user coaches no nation or when no tournament is running.
    if (!Nazionale(nazione) || !TorneoInCorso()) return rifiuta(QStringLiteral("Non stai guidando nessuna nazionale."));
    QSet<int> diversi;
    for (const Convocato& x : convocati) diversi.insert(x.giocatore);
    // A duplicated id makes the distinct count drop below twelve even when the list holds twelve
    // entries.
    if (convocati.size() != static_cast<size_t>(kConvocati) || diversi.size() != kConvocati)
        return rifiuta(QStringLiteral("E' necessario convocare 12 giocatori diversi!"));
    // The list was read some time ago: each player must still be free to
    // come (by the computer's wider rule, which the autopilot calls up by).
    std::vector<int> ids(diversi.begin(), diversi.end());
    std::vector<Convocato> daScrivere;
    {
        // The check uses the wider rule. For example, an Italian at a club below C1 passes here
        // even though the list did not offer him.
        const Filtro f = filtroNazione(nazione, statoDi(nazione), false);
        Parametri p = f.p;
        for (int id : ids) p.push_back(id);
        Cursore c =
            DbSav().query(QStringLiteral("SELECT G.Id, G.Squadra FROM %1 G LEFT JOIN %2 S ON S.Id = G.Squadra WHERE %3 AND G.Id IN (%4)")
                              .arg(TabGiocatori(), TabSquadre(), f.sql, Segnaposti(ids.size())),
                          p);
        while (c.next()) daScrivere.push_back({c.valore(0).toInt(), c.valore(1).toInt()});
    }
    // Any player who has since retired, gone on loan or joined a national team drops out, and the
    // count falls below twelve.
    if (daScrivere.size() != static_cast<size_t>(kConvocati))
        return rifiuta(QStringLiteral("Uno dei giocatori scelti non può più essere convocato: rivedi le convocazioni."));
    // In the order of the list.
    std::vector<Convocato> ordinati;
    // The query returns rows in no set order, so they are matched back to the user's order.
    for (const Convocato& x : convocati)
        for (const Convocato& y : daScrivere)
            if (y.giocatore == x.giocatore) ordinati.push_back(y);
    {
        // The players and the line-up are written in one transaction.
        Transazione t(DbSav());
        ScriviConvocati(nazione, ordinati);
        ctx().SquadraCurata = false;
        ImpostaFormazione(nazione);
        t.conferma();
    }
    // When there is no latest tournament, this returns true without opening the draw.
    if (const Torneo* torneo = UltimoTorneo()) ApriAttesaTorneo(QLatin1String(torneo->sorteggio));
    return true;
}

// This path goes through the same checks and messages as the screen's Continue.
bool ConvocaAutomaticamenteUtente() { return ConfermaConvocazioni(ConvocatiAutomatici(ctx().IdSquadraUtente)); }

bool ConvocazioniInSospeso() {
    const int nazione = ctx().IdSquadraUtente;
    // The user must coach a nation, and that nation must be the side SquadraGestita returns.
    if (!Nazionale(nazione) || SquadraGestita() != nazione) return false;
    // The call-ups are pending while no player has the nation as his Squadra.
    return DbSav().scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Squadra = ? LIMIT 1").arg(TabGiocatori()), {nazione}).isEmpty();
}

}  // namespace corvana
