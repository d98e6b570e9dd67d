/*
 * Works out which clubs may offer the coach a job at the season end, and carries out his choice.
 * UltimoRecordAllenatore reads his latest final position and level, and ForzaPiuDebole finds that
 * level's weakest club. LimiteOfferta turns both into a strength ceiling, which
 * ElencoCambioSquadra uses to draw up to eight offers. ProponiControfferta may add money once per
 * year, recorded under a settings key. ConcludiCambioSquadra clears that key, runs
 * CambiaSquadraUtente when another club is chosen, and restores the context's club on failure.
 */
#include "season/CambioSquadra.h"

#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "core/Porte.h"
#include "core/SquadreRiservate.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"
#include "season/FineStagione.h"

namespace corvana {

namespace {

// Settings key of the counter-offer marker; its value is the season's year as text.
const QString kControfferta = QStringLiteral("CONTROFFERTA");

// Who counts for a club's strength: the listed players, fit and uninjured.
const char* kDisponibili = "G.Posiz < 13 AND G.Forma <> 0 AND G.DATAINF IS NULL";

struct Livello {
    const char* codice;
    const char* serie;  // the clubs of the level
    double soglia;      // the weakest club counts when above it
    double base;        // else this
    double passo;       // per place above 16th
};
// Only C1 has a base below its floor: a weakest club of 575 there is not above 580, so the base of
// 570 is used.
const Livello kLivelli[] = {
    {"A", "S.Serie = 'A'", 780, 780, 3},         {"A2", "S.Serie = 'A2'", 740, 740, 3.75},    {"B1", "S.Serie LIKE 'B1%'", 680, 680, 3.75},
    {"B2", "S.Serie LIKE 'B2%'", 630, 630, 3.1}, {"C1", "S.Serie LIKE 'C1%'", 580, 570, 3.1},
};

// The lookup ignores case and returns null for any code outside the five, which empties every
// result built on it.
const Livello* livello(const QString& codice) {
    for (const Livello& l : kLivelli)
        if (codice.compare(QLatin1String(l.codice), Qt::CaseInsensitive) == 0) return &l;
    return nullptr;
}

SquadraCambio leggiSquadra(Cursore& c) {
    SquadraCambio s;
    s.id = c.valore(0).toInt();
    s.logo = c.valore(1).toString();
    s.squadra = c.valore(2).toString();
    s.citta = c.valore(3).toString();
    if (!c.valore(4).vuoto()) s.forza = c.valore(4).toDouble();
    s.serie = c.valore(5).toString();
    s.soldi = c.valore(6).toDouble();
    return s;
}

}  // namespace

std::optional<RecordAllenatore> UltimoRecordAllenatore() {
    // ESCAPE makes the underscore literal, so only codes that start with X_ followed by a level
    // match. The latest row wins, by year and then by insertion order.
    Cursore c = DbSav().query(QStringLiteral("SELECT Id, Serie FROM %1 WHERE Serie IN ('X_A', 'X_A2') OR Serie LIKE 'X\\_B1%' ESCAPE '\\' "
                                             "OR Serie LIKE 'X\\_B2%' ESCAPE '\\' OR Serie LIKE 'X\\_C1%' ESCAPE '\\' "
                                             "ORDER BY Anno DESC, rowid DESC LIMIT 1")
                                  .arg(TabAlbo()));
    if (!c.next() || c.valore(0).vuoto()) return std::nullopt;
    // The row's Id is taken as the position. Characters 3–4 of Serie give the level, so X_B1A
    // gives B1 and X_A gives A.
    return RecordAllenatore{c.valore(0).toInt(), c.valore(1).toString().mid(2, 2).toUpper()};
}

std::optional<double> ForzaPiuDebole(const QString& codice) {
    const Livello* l = livello(codice);
    if (!l) return std::nullopt;
    // Each club's average over its available players, lowest first. A club without any available
    // player drops out of the join.
    const Valore w = DbSav().scalar(QStringLiteral("SELECT AVG(G.Forza) FROM %1 S JOIN %2 G ON G.Squadra = S.Id WHERE %3 AND %4 "
                                                   "GROUP BY S.Id ORDER BY 1 ASC LIMIT 1")
                                        .arg(TabSquadre(), TabGiocatori(), QLatin1String(kDisponibili), QLatin1String(l->serie)));
    if (w.vuoto()) return std::nullopt;
    return w.toDouble();
}

std::optional<int> LimiteOfferta(const QString& codice, int posizione, double piuDebole) {
    const Livello* l = livello(codice);
    if (!l) return std::nullopt;
    // For A2, position 4 and a weakest club of 730 (not above 740): 740 + 3.75 × 12 = 785, so the
    // limit is 800. A position below 16th makes the step negative.
    const double base = piuDebole > l->soglia ? piuDebole : l->base;
    return static_cast<int>(Int(base + l->passo * (16 - posizione))) + 15;
}

std::optional<int> LimiteOfferte() {
    const std::optional<RecordAllenatore> r = UltimoRecordAllenatore();
    if (!r) return std::nullopt;
    const std::optional<double> w = ForzaPiuDebole(r->livello);
    if (!w) return std::nullopt;
    return LimiteOfferta(r->livello, r->posizione, *w);
}

ElencoCambio ElencoCambioSquadra() {
    Database& db = DbSav();
    const QString squadre = TabSquadre(), giocatori = TabGiocatori();
    const int u = ctx().IdSquadraUtente;
    ElencoCambio e;
    // Set first, so the id holds even when the club's row is not found.
    e.attuale.id = u;
    {
        // The user's club is listed even without a strength of its own.
        Cursore c = db.query(
            QStringLiteral("SELECT S.Id, S.Logo, S.Squadra, S.Citta, (SELECT AVG(G.Forza) FROM %2 G WHERE G.Squadra = S.Id AND %3), "
                           "S.Serie, S.Soldi FROM %1 S WHERE S.Id = ?")
                .arg(squadre, giocatori, QLatin1String(kDisponibili)),
            {u});
        if (c.next()) e.attuale = leggiSquadra(c);
    }
    e.limite = LimiteOfferte();
    if (!e.limite) return e;
    // Candidates are the other clubs of the A, B and C series whose average is below the limit,
    // strongest first, with ties broken by id.
    Cursore c = db.query(
        QStringLiteral("SELECT S.Id, S.Logo, S.Squadra, S.Citta, AVG(G.Forza), S.Serie, S.Soldi FROM %1 S JOIN %2 G ON G.Squadra = S.Id "
                       "WHERE G.Squadra <> ? AND %3 AND (S.Serie LIKE 'A%' OR S.Serie LIKE 'B%' OR S.Serie LIKE 'C%') "
                       "GROUP BY S.Id, S.Logo, S.Squadra, S.Citta, S.Serie, S.Soldi HAVING AVG(G.Forza) < ? ORDER BY 5 DESC, S.Id")
            .arg(squadre, giocatori, QLatin1String(kDisponibili)),
        {u, *e.limite});
    // A row is kept when Rnd() * 10 < 8. Reading stops once eight are kept or the rows run out, so
    // a skipped club is never revisited.
    while (e.offerte.size() < 8 && c.next())
        if (Rnd() * 10 < 8) e.offerte.push_back(leggiSquadra(c));
    return e;
}

bool ControffertaFatta(int anno) {
    return !DbSav()
                .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Chiave = ? AND Valore = ?").arg(TabImpostazioni()),
                        {kControfferta, QString::number(anno)})
                .isEmpty();
}

bool ProponiControfferta(int anno) {
    // Once the marker exists, every later call for the same year returns false before drawing.
    if (ControffertaFatta(anno)) return false;
    if (!(Rnd() * 1000 > 500)) return false;
    Database& db = DbSav();
    {
        Transazione t(db);
        // Soldi is counted in thousands, so 1000 adds the million the message announces. The money
        // and the marker are committed together.
        db.exec(QStringLiteral("UPDATE %1 SET Soldi = Soldi + 1000 WHERE Id = ?").arg(TabSquadre()), {ctx().IdSquadraUtente});
        db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Descr) VALUES (?, ?, ?)").arg(TabImpostazioni()),
                {kControfferta, QString::number(anno), QStringLiteral("Controfferta della società")});
        t.conferma();
    }
    AvvisaPresente();
    MostraMessaggio(QStringLiteral("La Società vi propone 1.000.000 € di Budget aggiuntivo per trattenervi al comando della squadra!"),
                    QStringLiteral("att"), QStringLiteral("Rinnovo Contratto"));
    return true;
}

void CambiaSquadraUtente(int nuova) {
    Database& db = DbSav();
    const QString squadre = TabSquadre(), calendario = TabCalendario();
    if (Svincolati(nuova) || db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Id = ?").arg(squadre), {nuova}).isEmpty())
        throw ErroreDb(QStringLiteral("La squadra scelta (%1) non può essere allenata.").arg(nuova));
    const int slot = ctx().SlotCarriera;
    db.exec(QStringLiteral("UPDATE UTENTI SET SQUADRA = ? WHERE ID = ?"), {nuova, slot});
    // Unplayed games (PF = 0) lose their Vista mark first, then the new club's unplayed games are
    // marked with its id.
    db.exec(QStringLiteral("UPDATE %1 SET Vista = 0 WHERE PF = 0 AND Vista <> 0").arg(calendario));
    db.exec(QStringLiteral("UPDATE %1 SET Vista = ? WHERE PF = 0 AND (Casa = ? OR Ospiti = ?)").arg(calendario), {nuova, nuova, nuova});
    // Every club found in SQUADRE_BASE gets its base coach back. The user's name goes to the new
    // club only afterwards, or it would be overwritten.
    db.exec(QStringLiteral("UPDATE %1 SET Coach = (SELECT B.Coach FROM base.SQUADRE_BASE B WHERE B.Id = %1.Id) "
                           "WHERE Id IN (SELECT Id FROM base.SQUADRE_BASE)")
                .arg(squadre));
    db.exec(QStringLiteral("UPDATE %1 SET Coach = ? WHERE Id = ?").arg(squadre), {ctx().NomeAllenatore, nuova});
    db.exec(QStringLiteral("DELETE FROM %1").arg(TabNews()));
    db.exec(QStringLiteral("DELETE FROM %1").arg(TabGiocatoriCarriera()));
    // The context changes last, so a failure above leaves it on the old club.
    ctx().IdSquadraUtente = nuova;
}

void ConcludiCambioSquadra(int scelta) {
    const int attuale = ctx().IdSquadraUtente;
    try {
        ConcludiPasso(PassoFineStagione::CambioSquadra, [scelta, attuale] {
            DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = ?").arg(TabImpostazioni()), {kControfferta});
            if (scelta != attuale) CambiaSquadraUtente(scelta);
        });
    } catch (...) {
        // The club in force is the one the career stores (a move rolled
        // back leaves the old one).
        try {
            // The stored club decides which club is in force. If reading it fails, the club from
            // before the call is put back, and the error then goes on to the caller.
            const Valore u = DbSav().scalar(QStringLiteral("SELECT SQUADRA FROM UTENTI WHERE ID = ?"), {ctx().SlotCarriera});
            if (!u.vuoto()) ctx().IdSquadraUtente = u.toInt();
        } catch (const ErroreDb&) {
            ctx().IdSquadraUtente = attuale;
        }
        throw;
    }
}

}  // namespace corvana
