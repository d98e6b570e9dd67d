/*
 * Runs the monthly block. EseguiBloccoMensile opens a progress window and, in this order, pays the
 * user's monthly costs, runs the market session, posts transfer headlines for the day, applies
 * training, and writes the month into the MESEELAB setting so that MeseDaElaborare reports it as
 * done. The market session walks every visible, unretired, unloaned player in id order. For each
 * one it draws a random value, lists the player when the value beats a threshold from soglia, and
 * passes the same draw to TrasferimentoDiSessione. Rows of clubs that a move touched through the
 * pool kSvincolatiOfferti are read again before their turn.
 */
#include "clubupdate/BloccoMensile.h"

#include "clubupdate/TrasferimentiComputer.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Impostazioni.h"
#include "core/Letture.h"
#include "core/LivelliMercato.h"
#include "core/News.h"
#include "core/Porte.h"
#include "core/SquadreRiservate.h"
#include "core/Staff.h"
#include "core/Svincoli.h"
#include "engine/CopiaRosa.h"
#include "market/TrattativeInCorso.h"
#include "market/ValoreGiocatore.h"
#include "platform/base/Casuale.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace corvana {

namespace {

const QString kFinestra = QStringLiteral("WaitSettimanale");
// The progress bar's full scale. The steps report fixed positions on it (724, 1449), then run from
// 20 % to 100 % during the market walk, and report kBarra itself at training.
constexpr int kBarra = 7245;

// The month key is the year padded to four digits and the month padded to two, joined by a dash;
// it is compared as text.
QString meseTesto(const Data& d) { return QStringLiteral("%1-%2").arg(d.anno(), 4, 10, QChar(u'0')).arg(d.mese(), 2, 10, QChar(u'0')); }

// What the listing threshold needs to know of the user's club, read once per session.
struct StatoUtente {
    int giocatori = 0;
    QSet<int> inTrattativa;
};

// Read once per session: the threshold needs the user's roster size and the players currently in a
// negotiation.
StatoUtente leggiStatoUtente() {
    Database& db = DbSav();
    StatoUtente s;
    s.giocatori = static_cast<int>(
        db.scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {ctx().IdSquadraUtente}).toLong());
    s.inTrattativa = GiocatoriInTrattativa();
    return s;
}

struct RigaMercatoMensile {
    int id = 0;
    int squadra = 0;
    int cedibile = 0;
    int ro = 0;
    double forza = 0;
    double eta = 0;
};

// The league is compared to DALT ignoring case.
bool serieDalt(const Valore& serie) { return serie.toString().compare(QLatin1String("DALT"), Qt::CaseInsensitive) == 0; }

// The result is memoized per club, so each club's league is read at most once.
bool dalt(int squadra, QHash<int, bool>& cache) {
    auto it = cache.find(squadra);
    if (it == cache.end()) it = cache.insert(squadra, serieDalt(LeggiSerieSquadra(squadra)));
    return *it;
}

// Every club's answer to dalt(), read in one walk: a club's league is that
// of its first row, as LeggiSerieSquadra reads it.
QHash<int, bool> clubDalt() {
    QHash<int, bool> cache;
    Cursore c = DbSav().query(QStringLiteral("SELECT Id, Serie FROM %1 ORDER BY rowid").arg(TabSquadre()));
    while (c.next()) {
        const Valore id = c.valore(0);
        // Ids that are not integers are skipped, and only the first row of an id is kept, which
        // matches the row LeggiSerieSquadra reads.
        if (id.tipo() == Valore::Tipo::Intero && !cache.contains(id.toInt())) cache.insert(id.toInt(), serieDalt(c.valore(1)));
    }
    return cache;
}

// The threshold a player's draw must exceed to be listed. DALT clubs get 1200, other computer
// clubs 970. The user's players get 1200 when he has fewer than 10 or the player is in a
// negotiation; an RO 99 player gets 300 only with cedibile 2, else 1200; cedibile 1 or 2 gives
// 300; everyone else gets 950.
int soglia(const RigaMercatoMensile& g, const StatoUtente& u, QHash<int, bool>& cacheDalt) {
    if (dalt(g.squadra, cacheDalt)) return 1200;
    if (g.squadra != ctx().IdSquadraUtente) return 970;
    if (u.giocatori < 10) return 1200;
    if (u.inTrattativa.contains(g.id)) return 1200;
    if (g.ro == 99) return g.cedibile == 2 ? 300 : 1200;
    if (g.cedibile == 1 || g.cedibile == 2) return 300;
    return 950;
}

// The column order must match the SELECT lists in leggiRiga and SessioneMercato.
RigaMercatoMensile rigaMercato(const Cursore& c) {
    return {c.valore(0).toInt(), c.valore(1).toInt(),    c.valore(2).toInt(),
            c.valore(3).toInt(), c.valore(4).toDouble(), c.valore(5).toDouble()};
}

std::optional<RigaMercatoMensile> leggiRiga(int id) {
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Id, Squadra, Cedibile, RO, Forza, Eta FROM %1 WHERE Id = ? LIMIT 1").arg(TabGiocatori()), {id});
    // A player with no row gives nullopt: SogliaMercato then answers 1200 and the session skips
    // him.
    if (!c.next()) return std::nullopt;
    return rigaMercato(c);
}

// A computer club interested in a listed player of the user: a club with a
// market level from 15 below to 70 above his strength and fewer than 18
// players, drawn at random. 0 when there is none.
int clubInteressato(double forza) {
    const std::vector<int> club = ClubAlLivello(forza);
    if (club.empty()) return 0;
    const auto n = static_cast<int64_t>(club.size());
    // The clamp keeps the index inside the list even when Int(n * Rnd()) comes out as n.
    return club[static_cast<size_t>(std::clamp<int64_t>(Int(static_cast<double>(n) * Rnd()), 0, n - 1))];
}

}  // namespace

bool MeseDaElaborare(const Data& giorno) {
    const Valore ultimo = DbSav().scalar(
        QStringLiteral("SELECT Valore FROM %1 WHERE Chiave = 'MESEELAB' ORDER BY rowid DESC LIMIT 1").arg(TabImpostazioni()));
    // With no MESEELAB row, or a row holding any other month, the month still has to be processed.
    return ultimo.toString() != meseTesto(giorno);
}

void SegnaMeseElaborato(const Data& giorno) {
    // Every old row is deleted first, so only one MESEELAB row remains after the insert.
    DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'MESEELAB'").arg(TabImpostazioni()));
    AggiungiImpostazione(QStringLiteral("MESEELAB"), meseTesto(giorno));
}

double StipendioMensile(double stipendio, double forza) {
    // The rate is per thousand of salary. For example, salary 2000 with Forza 920 gives 2000 /
    // 1000 × 6 = 12; Forza 870 uses 4.5, and anything up to 850 uses 3.5.
    const double tasso = forza > 900 ? 6 : forza > 850 ? 4.5 : 3.5;
    return stipendio / 1000 * tasso;
}

void ContiMensili() {
    PortaProg().avanzamento(724, kBarra, QStringLiteral("Aggiornamento Entrate ed Uscite mensili"));
    InserisciNews(2, QStringLiteral("Spese di gestione"),
                  QStringLiteral("Sono state pagate le spese mensili relative a stipendi e manutenzione"));
    InserisciNews(12, QStringLiteral("Allenamenti"), QStringLiteral("Sono disponibili i risultati mensili degli allenamenti"));
    InserisciNews(7, QStringLiteral("Sessione di mercato"), QStringLiteral("Sul mercato sono disponibili nuovi giocatori"));

    const StaffCarriera& s = staff();
    // Staff cost 2 per star over all four members. For example, stars 3, 2, 4 and 1 book -20.
    RegistraMovimento(QStringLiteral("Stipendi Staff"), -2.0 * (s.StelleGM + s.StelleFisio + s.StelleVice + s.StellePreparatore));

    double totale = 0;
    Cursore c =
        DbSav().query(QStringLiteral("SELECT Stipendio, Forza FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {ctx().IdSquadraUtente});
    while (c.next()) totale += StipendioMensile(c.valore(0).toDouble(), c.valore(1).toDouble());
    // The whole squad's salaries go into a single entry.
    RegistraMovimento(QStringLiteral("Stipendi Giocatori"), -totale);
}

int SogliaMercato(int idGiocatore) {
    // A fresh cache, used for this single player only.
    QHash<int, bool> cache;
    const std::optional<RigaMercatoMensile> g = leggiRiga(idGiocatore);
    if (!g) return 1200;
    return soglia(*g, leggiStatoUtente(), cache);
}

void SessioneMercato() {
    Database& db = DbSav();
    const QString giocatori = TabGiocatori();
    const int utente = ctx().IdSquadraUtente;
    PortaProg().avanzamento(1449, kBarra, QStringLiteral("Trasferimenti di Mercato"));

    SvincolaEccedenti(false);
    CalcolaMercato();
    // Last month's offers lapse; an unanswered loan request ends with them.
    db.exec(QStringLiteral("UPDATE %1 SET SqPrestito = 0 WHERE Squadra = ? AND Mercato <> 0 AND SqPrestito = Mercato").arg(giocatori),
            {utente});
    // This must run after the SqPrestito reset above, because that reset compares SqPrestito with
    // last month's Mercato.
    db.exec(QStringLiteral("UPDATE %1 SET Mercato = 0 WHERE Mercato IS NOT 0").arg(giocatori));
    // Unretired players leave the offered pool for the hidden one, so kSvincolatiOfferti holds
    // only retired players when the walk starts.
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = ? WHERE Squadra = ? AND Ritiro = 0").arg(giocatori),
            {kSvincolatiNascosti, kSvincolatiOfferti});

    // The players to visit, with their rows as they stand now. A move changes
    // the mover's row and, when its line-ups send players of its two clubs to
    // the pool kSvincolatiOfferti, theirs: then a row of those clubs is read
    // again when its turn comes, as is a row whose id another row shares.
    struct DaVisitare {
        RigaMercatoMensile riga;
        bool rileggi = false;
    };
    // The rows are read in stored order and put in order of id here (on equal
    // ids in stored order, as the id index gives them); an id that is not a
    // whole number leaves the order to the database.
    std::vector<DaVisitare> elenco;
    const QString visitati =
        QStringLiteral("SELECT Id, Squadra, Cedibile, RO, Forza, Eta FROM %1 WHERE (SqPrestito = 0 OR SqPrestito IS NULL) "
                       "AND (Nascosto = 0 OR Nascosto IS NULL) AND (Ritiro = 0 OR Ritiro IS NULL) ORDER BY ")
            .arg(giocatori);
    // interi turns false at the first id that is not an integer or does not read back the same as
    // an int, and the reading loop stops there.
    bool interi = true;
    {
        Cursore c = db.query(visitati + QStringLiteral("rowid"));
        while (interi && c.next()) {
            const Valore id = c.valore(0);
            elenco.push_back({rigaMercato(c)});
            interi = id.tipo() == Valore::Tipo::Intero && id.toLong() == elenco.back().riga.id;
        }
    }
    const auto perId = [](const DaVisitare& a, const DaVisitare& b) { return a.riga.id < b.riga.id; };
    if (interi) {
        // Stored order is mostly the order of id already.
        if (!std::is_sorted(elenco.begin(), elenco.end(), perId)) std::stable_sort(elenco.begin(), elenco.end(), perId);
    } else {
        // In the fallback, the database's ORDER BY Id decides the order and no duplicate check on
        // types is made.
        elenco.clear();
        Cursore c = db.query(visitati + QStringLiteral("Id"));
        while (c.next()) elenco.push_back({rigaMercato(c)});
    }
    // After sorting, duplicate ids sit next to each other. Each one is flagged so that it is read
    // fresh by id at its turn instead of trusting the snapshot.
    for (size_t i = 1; i < elenco.size(); ++i)
        if (elenco[i - 1].riga.id == elenco[i].riga.id) elenco[i - 1].rileggi = elenco[i].rileggi = true;
    QSet<int> toccate;  // the clubs of the moves that sent players to the pool
    // The rows in kSvincolatiOfferti, counted from the line-ups' copy of the
    // roster when they hold one (brought up to date: the moves' line-ups have
    // just done most of it): the retired players piling up there season after
    // season are not walked at every move.
    const auto contaPool = [&] {
        // The roster copy is used when one is available; otherwise a COUNT query over the table is
        // run.
        if (const copiarosa::Specchio* copia = CopiaRosaAggiornata(db, giocatori))
            return static_cast<int64_t>(RigheDelClub(*copia, kSvincolatiOfferti));
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Squadra = ?").arg(giocatori), {kSvincolatiOfferti}).toLong();
    };
    // The pool size before the walk, compared after every move to detect releases.
    int64_t pool = contaPool();
    const StatoUtente statoUtente = leggiStatoUtente();
    // All clubs are read in one pass; a club missing from this set is looked up on demand by dalt.
    QHash<int, bool> cacheDalt = clubDalt();
    const SessioneTrasferimenti sessione;
    int passo = -1;
    const int totale = static_cast<int>(elenco.size());
    for (int i = 0; i < totale; ++i) {
        // Progress moves only when p / 5 changes, about 20 updates in all. For example, p = 50
        // puts the bar at (40 + 20) × 7245 / 100 = 4347.
        const int p = totale > 0 ? i * 100 / totale : 100;
        if (p / 5 != passo) {
            passo = p / 5;
            PortaProg().avanzamento(static_cast<int>((p / 100.0 * 80 + 20) * kBarra / 100), kBarra,
                                    QStringLiteral("Trasferimenti di Mercato...."));
        }
        const DaVisitare& v = elenco[static_cast<size_t>(i)];
        // The snapshot is trusted unless the row is flagged or an earlier move touched its club.
        const std::optional<RigaMercatoMensile> g = v.rileggi || toccate.contains(v.riga.squadra) ? leggiRiga(v.riga.id) : v.riga;
        if (!g) continue;

        float r = static_cast<float>(1000 * Rnd());
        // Pool players get -10 and all others +15. For example, a draw of 960 becomes 975 for a
        // club's player and beats the 970 threshold.
        r += g->squadra == kSvincolatiOfferti ? -10.0f : 15.0f;
        const int t = soglia(*g, statoUtente, cacheDalt);
        if (r > static_cast<float>(t)) {
            const bool libero = Svincolati(g->squadra);
            // Listing flag (1 transfer-listed, 2 on loan), then for the user's
            // player the id of the club that asks for him.
            int flag = 1;
            // For anyone but the user's club, 1 time in 10 the listing is a loan (500 × Rnd above
            // 450), but never for a player Svincolati reports as free.
            if (500 * Rnd() > 450 && !libero) flag = 2;
            int mercato = flag;
            int prestito = 0;
            if (g->squadra == utente) {
                const double s = 500 * Rnd();
                // The user's own cedibile choice of 1 or 2 wins; otherwise the same 1-in-10 split
                // decides.
                flag = (g->cedibile == 1 || g->cedibile == 2) ? g->cedibile : (s > 450 ? 2 : 1);
                mercato = flag;
                const int club = clubInteressato(g->forza);
                if (club != 0) {
                    // When the drawn club already has 18 or more players, the user's player gets
                    // Mercato 0 and is not listed.
                    if (db.scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Squadra = ?").arg(giocatori), {club}).toLong() >= 18) {
                        mercato = 0;
                    } else if (flag == 1) {
                        mercato = club;
                        const double valore = ValoreGiocatore(g->forza, g->eta);
                        InserisciNews(8, QStringLiteral("Offerta di contratto"),
                                      QStringLiteral("E' stata avanzata un'offerta di contratto per il giocatore ") +
                                          LeggiCognomeGiocatore(g->id).toString() +
                                          QStringLiteral(". Ritengo personalmente che il valore del giocatore sia intorno a ") +
                                          FormatoNumero(static_cast<double>(Int(valore)) * 1000) + QStringLiteral(" €."));
                    } else {
                        // A loan request puts the club in both Mercato and SqPrestito, which is
                        // the pair the next session clears first when the request goes unanswered.
                        mercato = club;
                        prestito = club;
                        InserisciNews(8, QStringLiteral("Richiesta di prestito"),
                                      QStringLiteral("E' stata avanzata una richiesta di prestito per il giocatore ") +
                                          LeggiCognomeGiocatore(g->id).toString());
                    }
                }
            }
            if (prestito != 0)
                db.exec(QStringLiteral("UPDATE %1 SET Mercato = ?, SqPrestito = ? WHERE Id = ?").arg(giocatori),
                        {mercato, prestito, g->id});
            else db.exec(QStringLiteral("UPDATE %1 SET Mercato = ? WHERE Id = ?").arg(giocatori), {mercato, g->id});
        }
        // Called for every visited player, listed or not, with the same draw and threshold.
        if (TrasferimentoDiSessione(g->id, r, t)) {
            const std::optional<RigaMercatoMensile> dopo = leggiRiga(g->id);
            const int64_t prima = pool;
            // A change in the pool size means the move's line-ups sent players into the pool.
            pool = contaPool();
            // A move from or to the pool itself counts as a release.
            if (pool != prima || g->squadra == kSvincolatiOfferti || !dopo || dopo->squadra == kSvincolatiOfferti) {
                // Both the old club and the new club are marked, so their rows still to come are
                // read again.
                toccate.insert(g->squadra);
                if (dopo) toccate.insert(dopo->squadra);
            }
        }
    }
    // Runs once, after the walk.
    AggiornaSvincolati();
}

void TitoliMercato(const Data& giorno) {
    // Upper-cased so that league names match the fixed values below whatever their case.
    const QString serieUtente = LeggiSerieSquadra(ctx().IdSquadraUtente).toString().toUpper();
    QStringList elenco;
    double limite = 0;
    // Serie A headlines cover A, ULE, EU and FEC above 6500. A2 covers its own league above 3500.
    // B1, B2 and C1 cover only the user's exact league, above 2000, 1000 and 700.
    if (serieUtente == QLatin1String("A")) {
        elenco = {"A", "ULE", "EU", "FEC"};
        limite = 6500;
    } else if (serieUtente == QLatin1String("A2")) {
        elenco = {"A2"};
        limite = 3500;
    } else if (serieUtente.startsWith(QLatin1String("B1"))) {
        elenco = {serieUtente};
        limite = 2000;
    } else if (serieUtente.startsWith(QLatin1String("B2"))) {
        elenco = {serieUtente};
        limite = 1000;
    } else if (serieUtente.startsWith(QLatin1String("C1"))) {
        elenco = {serieUtente};
        limite = 700;
    } else {
        return;  // a league without headlines
    }
    QStringList segnaposto;
    // The parameters follow the placeholders in the query: the date first, then one per league,
    // then the limit.
    Parametri p{giorno.iso()};
    for (const QString& s : elenco) {
        segnaposto << QStringLiteral("?");
        p.push_back(s);
    }
    p.push_back(limite);

    struct Mossa {
        int gioc, da, a;
        double cifra;
    };
    // lato names the side whose club must play in the listed leagues: Da for sales, A for
    // purchases. A move between two such clubs appears in both lists.
    auto mosse = [&](const QString& lato) {
        std::vector<Mossa> v;
        Cursore c = DbSav().query(QStringLiteral("SELECT T.Gioc, T.Da, T.A, T.Cifra FROM %1 T, %2 S WHERE T.%3 = S.Id AND T.Data = ? "
                                                 "AND S.Serie IN (%4) AND T.Cifra > ? ORDER BY T.rowid")
                                      .arg(TabTrasferimenti(), TabSquadre(), lato, segnaposto.join(u',')),
                                  p);
        while (c.next()) v.push_back({c.valore(0).toInt(), c.valore(1).toInt(), c.valore(2).toInt(), c.valore(3).toDouble()});
        return v;
    };
    const std::vector<Mossa> cessioni = mosse(QStringLiteral("Da"));
    const std::vector<Mossa> acquisti = mosse(QStringLiteral("A"));
    for (const Mossa& m : cessioni) {
        const QString venditore = LeggiNomeCompletoSquadra(m.da).toString();
        InserisciNews(16, QStringLiteral("Mercato: ") + venditore,
                      QStringLiteral("La Società ") + venditore + QStringLiteral(" ha ceduto il giocatore ") +
                          LeggiCognomeGiocatore(m.gioc).toString() + QStringLiteral(" alla ") + LeggiNomeCompletoSquadra(m.a).toString() +
                          QStringLiteral(" per la cifra di ") + FormatoNumero(m.cifra * 1000) + QStringLiteral("€."));
    }
    for (const Mossa& m : acquisti) {
        const QString compratore = LeggiNomeCompletoSquadra(m.a).toString();
        InserisciNews(16, QStringLiteral("Mercato: ") + compratore,
                      QStringLiteral("La Società ") + compratore +
                          QStringLiteral(" ha effettuato un colpo di mercato mettendo sotto contratto il giocatore ") +
                          LeggiCognomeGiocatore(m.gioc).toString() + QStringLiteral(", preso dalla ") +
                          LeggiNomeCompletoSquadra(m.da).toString() + QStringLiteral(" per la cifra di ") + FormatoNumero(m.cifra * 1000) +
                          QStringLiteral("€."));
    }
}

void SessioniAllenamento() {
    Database& db = DbSav();
    const QString giocatori = TabGiocatori();
    const QString tab = TabImpostazioni();
    const int utente = ctx().IdSquadraUtente;
    const StaffCarriera& s = staff();
    PortaProg().avanzamento(kBarra, kBarra, QStringLiteral("Sessioni di Allenamento"));

    // Each preparer star adds 2 fitness for the user's players whose DATAINF is null.
    db.exec(QStringLiteral("UPDATE %1 SET Forma = Forma + ? WHERE Squadra = ? AND DATAINF IS NULL").arg(giocatori),
            {2 * s.StellePreparatore, utente});
    // Fitness is capped at 100.
    db.exec(QStringLiteral("UPDATE %1 SET Forma = 100 WHERE Squadra = ? AND Forma > 100").arg(giocatori), {utente});

    struct Schema {
        int64_t rowid;
        QString valore;
        double padronanza;
    };
    std::vector<Schema> schemi;
    {
        Cursore c =
            db.query(QStringLiteral("SELECT rowid, Valore, Descr FROM %1 WHERE Chiave = 'SCHEMA' ORDER BY Val(Valore), rowid").arg(tab));
        while (c.next()) schemi.push_back({c.valore(0).toLong(), c.valore(1).toString(), c.valore(2).toDouble()});
    }
    // For example, a vice with 3 stars gives +5 per session and -2 when a scheme was not trained;
    // with 1 star it gives +1 and -4.
    const int guadagno = 2 * s.StelleVice - 1;
    const int perdita = 5 - s.StelleVice;
    for (const Schema& sc : schemi) {
        const int64_t sedute =
            db.scalar(QStringLiteral("SELECT COUNT(Chiave) FROM %1 WHERE Chiave = 'ALLENA' AND Formula = ?").arg(tab), {sc.valore})
                .toLong();
        // For example, mastery 60 with two sessions and a 3-star vice becomes 70; with no sessions
        // it becomes 58. The result is then clamped to 0–100.
        double m = sedute > 0 ? sc.padronanza + static_cast<double>(sedute) * guadagno : sc.padronanza - perdita;
        m = std::clamp(m, 0.0, 100.0);
        db.exec(QStringLiteral("UPDATE %1 SET Descr = ? WHERE rowid = ?").arg(tab), {TestoNumero(m), sc.rowid});
    }

    // Clears the user's plain listing flags 1 and 2; offers that name a club in Mercato stay.
    db.exec(QStringLiteral("UPDATE %1 SET Mercato = 0 WHERE Mercato IN (1, 2) AND Squadra = ?").arg(giocatori), {utente});
    // Resets the training field of the current career slot.
    db.exec(QStringLiteral("UPDATE UTENTI SET Allenamento = 0 WHERE Id = ?"), {ctx().SlotCarriera});
}

void EseguiBloccoMensile(const Data& giorno) {
    PortaProg().inizio(kFinestra, QStringLiteral("Aggiornamento Entrate ed Uscite mensili"));
    struct Chiusura {
        // The destructor closes the window on every way out, including a step that throws.
        ~Chiusura() { PortaProg().fine(kFinestra); }
    } chiusura;
    ContiMensili();
    SessioneMercato();
    TitoliMercato(giorno);
    SessioniAllenamento();
    // The month is marked last, so a block that stops early leaves the month still to do.
    SegnaMeseElaborato(giorno);
}

}  // namespace corvana
