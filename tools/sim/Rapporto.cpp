/*
 * Builds the simulator's report lines and anomaly checks from the save database reached through
 * DbSav(). OsservaPartite installs an end-of-game hook that adds league games into a
 * function-local static, and Rapporto later turns those totals into per-team averages.
 * AzzeraOfferte stores the news table's highest rowid so that RigaOfferte counts only the news
 * written after it. FotografaMercato is taken before a day and again inside
 * AnomalieGiornataMercato after it, and the two snapshots are compared. The remaining functions
 * are independent queries that return one string per line or per anomaly, which RigheAnomalie
 * indents for printing.
 */
#include "Rapporto.h"

#include "LettureSim.h"
#include "clubupdate/Trattative.h"
#include "core/Contesto.h"
#include "core/SquadreRiservate.h"
#include "engine/Partita.h"
#include "league/Classifica.h"
#include "matchday/AgganciGiornata.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/base/Formato.h"
#include "playoffs/TurniPlayoff.h"
#include "squad/Programma.h"

#include <QHash>

#include <cmath>

namespace corvana::sim {

namespace {
// Quoted, comma-separated group codes spliced into an SQL IN clause as text rather than bound,
// e.g. groups A and A2 give 'A','A2'.
QString gironi() { return QStringLiteral("'") + GironiCampionato().join(QStringLiteral("','")) + u'\''; }
// Name and city are joined by a space and then trimmed, so an empty city leaves no trailing space;
// an id with no row gives "?".
QString nomeSquadra(int id) {
    Cursore q = DbSav().query(QStringLiteral("SELECT Squadra, Citta FROM %1 WHERE Id = ?").arg(TabSquadre()), {id});
    return q.next() ? (q["Squadra"].toString() + u' ' + q["Citta"].toString()).trimmed() : QStringLiteral("?");
}
QString cifra(double v, int decimali = 1) { return FormatoNumero(v, decimali); }

// Both sides' box scores of every league game played, summed.
struct TotaliCampionato {
    // League games counted by the hook, the divisor of every average in Rapporto.
    int gare = 0;
    // Only games where the home side scored more count as home wins; a tie counts as neither.
    int vinteInCasa = 0;
    // Points of both teams of each game, summed.
    double punti = 0;
    // Box scores of both sides summed into one total, so averages per team divide by twice the
    // game count.
    TotaliSquadra somma;
};
// A function-local static keeps the totals across hook calls and report calls; OsservaPartite is
// the only place that resets it.
TotaliCampionato& totali() {
    static TotaliCampionato t;
    return t;
}
}  // namespace

// Resets the totals and then assigns the hook, overwriting any callback already stored in
// partitaFinita; calling it again restarts the counting from zero.
void OsservaPartite() {
    totali() = TotaliCampionato{};
    agganciGiornata().partitaFinita = [](const Partita& p) {
        // Games whose series is not one of the league groups (e.g. play-off series) are ignored.
        if (!GironiCampionato().contains(p.SerieCorrente)) return;
        TotaliCampionato& t = totali();
        ++t.gare;
        if (p.PuntiCasa > p.PuntiOspiti) ++t.vinteInCasa;
        t.punti += p.PuntiCasa + p.PuntiOspiti;
        // Totali is read at offsets 0 and 12, one per team, and both are added into the same
        // single sum.
        for (const int lato : {0, 12}) {
            const TotaliSquadra x = p.Totali(lato);
            // Only the counters listed below are accumulated; any other field of TotaliSquadra
            // stays at its default in the sum.
            TotaliSquadra& s = t.somma;
            s.S2 += x.S2;
            s.T2 += x.T2;
            s.S3 += x.S3;
            s.T3 += x.T3;
            s.TLS += x.TLS;
            s.TLT += x.TLT;
            s.A += x.A;
            s.PR += x.PR;
            s.PP += x.PP;
            s.RI += x.RI;
            s.ST += x.ST;
            s.F += x.F;
        }
    };
}

// A calendar row counts as played when PF is nonzero; Anomalie treats PF = 0 as a game not yet
// played.
int PartiteGiocate() { return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF <> 0").arg(TabCalendario())).toInt(); }

// Money comes from the user's club row, while the net is the sum of every row of the finance
// table, with no filter by club.
Cassa LeggiCassa() {
    Database& db = DbSav();
    return {db.scalar(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(TabSquadre()), {ctx().IdSquadraUtente}).toDouble(),
            db.scalar(QStringLiteral("SELECT SUM(Importo) FROM %1").arg(TabFinanze())).toDouble()};
}

// Both differences are printed with three decimals, e.g. a net going from 100 to 92.5 prints
// -7.500.
QString RigaBilancio(const Cassa& inizio, const Cassa& fine) {
    return QStringLiteral("Bilancio della squadra dell'utente: netto del registro %1, variazione dei soldi %2 (migliaia di euro)")
        .arg(fine.netto - inizio.netto, 0, 'f', 3)
        .arg(fine.soldi - inizio.soldi, 0, 'f', 3);
}

// The difference is the money's change minus the ledger's change. For example, money up 10 and net
// up 7 reports 3.000. The result is empty only when the difference is finite and within 0.001, so
// a NaN or infinity is always reported.
QString AnomaliaBilancio(const Cassa& inizio, const Cassa& fine) {
    const double differenza = (fine.soldi - inizio.soldi) - (fine.netto - inizio.netto);
    if (std::isfinite(differenza) && std::abs(differenza) < 0.001) return {};
    return QStringLiteral("i soldi della squadra dell'utente sono cambiati di %1 fuori dal registro").arg(differenza, 0, 'f', 3);
}

// Four independent checks appended in order: double bookings, overdue games, non-finite money,
// non-finite strength, then repeated press articles.
QStringList Anomalie() {
    QStringList r;
    Database& db = DbSav();
    // The games of the last thirteen months: a report a season covers the
    // whole calendar once, whatever the seasons behind.
    const Data oggi = ctx().DataCorrente;
    // Home and away appearances are stacked with UNION ALL, which keeps duplicates, and then
    // grouped by date and club. A club playing twice on one day gives a count above 1. ?1 is bound
    // once and used in both halves.
    Cursore doppie = db.query(
        QStringLiteral(
            "SELECT Data, Id, count(*) AS n FROM (SELECT Data, Casa AS Id FROM %1 WHERE Data >= ?1 UNION ALL SELECT Data, Ospiti FROM %1 WHERE Data >= ?1) "
            "GROUP BY Data, Id HAVING count(*) > 1 ORDER BY Data, Id")
            .arg(TabCalendario()),
        {oggi.valida() ? oggi.piuMesi(-13).iso() : QString()});
    while (doppie.next()) r << QStringLiteral("club %1 due volte il %2").arg(doppie["Id"].toInt()).arg(doppie["Data"].toString());
    // Runs only with a valid current date: any game with PF = 0 dated before it was skipped by the
    // schedule.
    if (oggi.valida()) {
        Cursore arretrate = db.query(
            QStringLiteral("SELECT Data, Serie, Casa, Ospiti FROM %1 WHERE PF = 0 AND Data < ? ORDER BY Data").arg(TabCalendario()),
            {oggi.iso()});
        while (arretrate.next())
            r << QStringLiteral("partita non giocata prima della data corrente: %1 %2 %3-%4")
                     .arg(arretrate["Data"].toString(), arretrate["Serie"].toString())
                     .arg(arretrate["Casa"].toInt())
                     .arg(arretrate["Ospiti"].toInt());
    }
    // Flags clubs whose money is NaN or infinite.
    Cursore soldi = db.query(QStringLiteral("SELECT Id, Soldi FROM %1").arg(TabSquadre()));
    while (soldi.next())
        if (!std::isfinite(soldi["Soldi"].toDouble())) r << QStringLiteral("soldi non finiti: club %1").arg(soldi["Id"].toInt());
    // Flags players whose strength is NaN or infinite.
    Cursore forza = db.query(QStringLiteral("SELECT Id, Forza FROM %1").arg(TabGiocatori()));
    while (forza.next())
        if (!std::isfinite(forza["Forza"].toDouble())) r << QStringLiteral("forza non finita: giocatore %1").arg(forza["Id"].toInt());
    // The press writes each of its articles once a season (seasons run from
    // August); the league's communiqués share its news type.
    Cursore stampa = db.query(
        QStringLiteral(
            "SELECT Oggetto, Year(Data) - IIf(Month(Data) < 8, 1, 0) AS Stagione, count(*) AS n FROM %1 "
            "WHERE Tipo = 17 AND Mittente = 'Rassegna Stampa' GROUP BY Oggetto, Stagione HAVING count(*) > 1 ORDER BY Stagione, Oggetto")
            .arg(TabNews()));
    // A season is the year minus one for months before August. An article in month 3 of year Y
    // belongs to season Y-1, and one in month 9 belongs to season Y. Filtering on the press sender
    // keeps communiqués of the same type out of the count.
    while (stampa.next())
        r << QStringLiteral("articolo della rassegna stampa %1 volte nella stagione %2: %3")
                 .arg(stampa["n"].toInt())
                 .arg(stampa["Stagione"].toInt())
                 .arg(stampa["Oggetto"].toString());
    return r;
}

// Lists duplicate negotiation players, then league clubs outside the squad limits, excluding the
// user's club.
QStringList AnomalieMercato() {
    QStringList r;
    Database& db = DbSav();
    // Every player id from either slot of a negotiation is stacked and grouped; a zero in the
    // first slot is skipped.
    Cursore doppi = db.query(QStringLiteral("SELECT Id, count(*) FROM (SELECT Giocatore1 AS Id FROM %1 WHERE Giocatore1 <> 0 "
                                            "UNION ALL SELECT Giocatore2 FROM %1) GROUP BY Id HAVING count(*) > 1 ORDER BY Id")
                                 .arg(TabMercato()));
    while (doppi.next()) r << QStringLiteral("giocatore %1 in due trattative").arg(doppi.valore(0).toInt());
    // At most 18 players at a club; at least ten of its own, a player lent out
    // still counting (he comes back at the season's end).
    // Counted in one walk of the players: those of the club, and those it lent out.
    Cursore rose = db.query(
        QStringLiteral("SELECT S.Id, IFNULL(R.n, 0) AS n, IFNULL(R.n, 0) + IFNULL(P.n, 0) AS propri FROM %2 S "
                       "LEFT JOIN (SELECT Squadra AS Id, count(*) AS n FROM %1 GROUP BY Squadra) R ON R.Id = S.Id "
                       "LEFT JOIN (SELECT SqPrestito AS Id, count(*) AS n FROM %1 WHERE Squadra IS NOT SqPrestito GROUP BY SqPrestito) P "
                       "ON P.Id = S.Id WHERE S.Serie IN (%3) AND S.Id <> ? ORDER BY S.Id")
            .arg(TabGiocatori(), TabSquadre(), gironi()),
        {ctx().IdSquadraUtente});
    // n counts players whose Squadra is the club. propri adds players whose SqPrestito is the club
    // while Squadra differs. Example: 9 at the club and 2 lent out give propri 11, which passes
    // the lower bound. Nineteen at the club fails the upper bound whatever is lent.
    while (rose.next())
        if (rose["propri"].toInt() < 10 || rose["n"].toInt() > 18)
            r << QStringLiteral("club %1 con %2 giocatori").arg(rose["Id"].toInt()).arg(rose["n"].toInt());
    return r;
}

namespace {
// Rowid boundary for RigaOfferte's news count; it stays 0 until AzzeraOfferte runs.
long long& primaNotiziaStagione() {
    static long long n = 0;
    return n;
}
}  // namespace

// Clears the offer counters but keeps the attivo flag across the reset. The boundary is set to the
// current highest news rowid, or 0 for an empty table, so only news written afterwards is counted.
void AzzeraOfferte() {
    const bool attivo = offerteUtente().attivo;
    offerteUtente() = OfferteUtente{};
    offerteUtente().attivo = attivo;
    primaNotiziaStagione() = DbSav().scalar(QStringLiteral("SELECT IFNULL(MAX(rowid), 0) FROM %1").arg(TabNews())).toLong();
}

QString RigaOfferte() {
    const OfferteUtente& o = offerteUtente();
    // Counts news after the boundary with the given subject whose description contains
    // MotivoDecadenza's text for d, via instr.
    const auto notizie = [](const char* oggetto, Decadenza d = Decadenza::Nessuna) {
        return DbSav()
            .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid > ? AND Oggetto = ? AND instr(Descrizione, ?) > 0").arg(TabNews()),
                    {primaNotiziaStagione(), QLatin1String(oggetto), MotivoDecadenza(d)})
            .toInt();
    };
    // Refusals by a club with too few players are also plain refusals, so they are subtracted from
    // that count to avoid counting them twice. Example: 5 refusals of which 2 are of this kind
    // print as 3 and 2.
    const int cedenteCorto = notizie("Offerta rifiutata", Decadenza::CedenteCorto);
    // Immediate offers are the sum of concluded and refused ones; the negotiation figures come
    // from the news, not from the counters.
    return QStringLiteral("Offerte dell'utente: immediate %1 (concluse %2, rifiutate %3), trattative %4 (accettate %5, rifiutate %6, "
                          "rifiutate dal club con 10 giocatori %7, saltate per fondi %8, per 24 contratti %9, per cambio di società %10), "
                          "fermate %11")
        .arg(o.concluse + o.rifiutate)
        .arg(o.concluse)
        .arg(o.rifiutate)
        .arg(o.memorizzate)
        .arg(notizie("Ingaggio giocatore"))
        .arg(notizie("Offerta rifiutata") - cedenteCorto)
        .arg(cedenteCorto)
        .arg(notizie("Trattativa saltata", Decadenza::Fondi))
        .arg(notizie("Trattativa saltata", Decadenza::Contratti))
        .arg(notizie("Trattativa saltata", Decadenza::AltraSocieta))
        .arg(o.fermate);
}

// Snapshot of the user's players plus the highest rowids of the transfer log and the news. Rows
// written later have larger rowids.
FotoMercato FotografaMercato() {
    Database& db = DbSav();
    FotoMercato f;
    const int utente = ctx().IdSquadraUtente;
    const QString giocatori = TabGiocatori();
    // The user's players and those he lent (a club's id is above 0: the
    // loans' own index), read again only when a row was written since the
    // last look: the day's snapshot after is most often the next day's before.
    struct Rosa {
        const Database* db = nullptr;
        QString tabella;
        int utente = 0;
        uint64_t versione = 0;
        QSet<int> ids;
    };
    // A static cache shared by every call. It is rebuilt whenever the database object, table name,
    // user club or table version differs from the stored one.
    static Rosa ultima;
    const uint64_t versione = db.versioneTabella(giocatori);
    if (ultima.db != &db || ultima.tabella != giocatori || ultima.utente != utente || ultima.versione != versione) {
        ultima = Rosa{&db, giocatori, utente, versione, {}};
        // ?1 is the user's club in both halves. A player listed by both halves is inserted once,
        // because ids is a set.
        Cursore c = db.query(
            QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ?1 UNION ALL SELECT Id FROM %1 WHERE SqPrestito = ?1 AND SqPrestito > 0")
                .arg(giocatori),
            {utente});
        while (c.next()) ultima.ids.insert(c.valore(0).toInt());
    }
    // The cached set is copied into the snapshot, so later rebuilds of the cache do not touch
    // snapshots already returned.
    f.rosa = ultima.ids;
    // IFNULL gives 0 on an empty table, so every later row counts as new.
    f.trasferimenti = db.scalar(QStringLiteral("SELECT IFNULL(MAX(rowid), 0) FROM %1").arg(TabTrasferimenti())).toLong();
    f.notizie = db.scalar(QStringLiteral("SELECT IFNULL(MAX(rowid), 0) FROM %1").arg(TabNews())).toLong();
    return f;
}

// Takes its own after-day snapshot, so it must be called after the day with the snapshot taken
// before it. clubCorti persists across calls, and a short club is reported only the first time it
// is seen.
QStringList AnomalieGiornataMercato(const FotoMercato& prima, QSet<int>& clubCorti) {
    QStringList r;
    Database& db = DbSav();
    const int utente = ctx().IdSquadraUtente;
    const QString giocatori = TabGiocatori();
    const QString trasferimenti = TabTrasferimenti();
    const FotoMercato dopo = FotografaMercato();
    // A news item of the day that names the player.
    const auto nominato = [&](int id) {
        return db.scalar(QStringLiteral(
                             "SELECT count(*) FROM %1 WHERE rowid > ? AND instr(Descrizione, (SELECT Cognome FROM %2 WHERE Id = ?)) > 0")
                             .arg(TabNews(), giocatori),
                         {prima.notizie, id})
                   .toInt() > 0;
    };
    // The All-Star squads only borrow players for their game.
    QSet<int> allStar;
    {
        // Players now at either All-Star selection are only on loan for the game, so they are not
        // counted as departures.
        Cursore c =
            db.query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra IN (?, ?)").arg(giocatori), {kSelezioneStranieri, kSelezioneItaliani});
        while (c.next()) allStar.insert(c.valore(0).toInt());
    }
    // Each player present before the day and absent after it, All-Star loans excepted, gets both
    // checks.
    for (int id : prima.rosa) {
        if (dopo.rosa.contains(id) || allStar.contains(id)) continue;
        // Requires a transfer row written since the snapshot with the player leaving the user's
        // club.
        const bool registrato =
            db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE rowid > ? AND Gioc = ? AND Da = ?").arg(trasferimenti),
                      {prima.trasferimenti, id, utente})
                .toInt() > 0;
        // Given in exchange: the news of the deal names the player who came for him.
        bool detto = nominato(id);
        if (!detto) {
            // Looks for players who came to the user's club from the club the departed player now
            // belongs to. The check stops at the first of them named in the day's news.
            Cursore c =
                db.query(QStringLiteral("SELECT T.Gioc FROM %1 T JOIN %2 G ON G.Id = ? WHERE T.rowid > ? AND T.A = ? AND T.Da = G.Squadra")
                             .arg(trasferimenti, giocatori),
                         {id, prima.trasferimenti, utente});
            while (!detto && c.next()) detto = nominato(c.valore(0).toInt());
        }
        // The two checks are independent, so one player can produce two lines.
        if (!registrato) r << QStringLiteral("giocatore %1 uscito dalla squadra dell'utente senza riga nei trasferimenti").arg(id);
        if (!detto) r << QStringLiteral("giocatore %1 uscito dalla squadra dell'utente senza notizia").arg(id);
    }
    // A club's players and the All-Star players it lent ('STAR' rows), the
    // lent ones read in one walk of the settings table, not once a club.
    QHash<int, int> prestatiAllStar;
    {
        // Counts, per club, the STAR setting rows whose Formula is that club's id, excluding the
        // COACH rows.
        Cursore c = db.query(
            QStringLiteral("SELECT S.Id, count(*) FROM %1 T JOIN %2 S ON S.Id = T.Formula WHERE T.Chiave = 'STAR' AND T.Valore <> 'COACH' "
                           "GROUP BY S.Id")
                .arg(TabImpostazioni(), TabSquadre()));
        while (c.next()) prestatiAllStar[c.valore(0).toInt()] = c.valore(1).toInt();
    }
    // Players per league club other than the user's, read with a correlated count so that empty
    // clubs give 0.
    Cursore rose = db.query(QStringLiteral("SELECT S.Id, (SELECT count(*) FROM %1 G WHERE G.Squadra = S.Id) AS n "
                                           "FROM %2 S WHERE S.Serie IN (%3) AND S.Id <> ? ORDER BY S.Id")
                                .arg(giocatori, TabSquadre(), gironi()),
                            {utente});
    while (rose.next()) {
        const int id = rose["Id"].toInt();
        // Players lent to the All-Star squads still count, e.g. 8 at the club and 2 lent give 10,
        // which passes.
        const int n = rose["n"].toInt() + prestatiAllStar.value(id);
        if (n >= 10 || clubCorti.contains(id)) continue;
        clubCorti.insert(id);
        r << QStringLiteral("club %1 con %2 giocatori il %3").arg(id).arg(n).arg(ctx().DataCorrente.testo());
    }
    return r;
}

// Assembles the season report: group leaders, titles, press, the user's standings, league
// averages, squad sizes, therapies and training schemes.
QStringList Rapporto() {
    QStringList r;
    Database& db = DbSav();
    r << QStringLiteral("Prime classificate della stagione regolare:");
    for (const QString& g : GironiCampionato()) {
        // An empty value means no club holds position 1 in that group, printed as "-".
        const Valore id = db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? AND Posizione = 1").arg(TabSquadre()), {g});
        r << QStringLiteral("  %1: %2").arg(g, -4).arg(id.isEmpty() ? QStringLiteral("-") : nomeSquadra(id.toInt()));
    }
    r << QStringLiteral("Albo d'oro:");
    // Only the titles won in this career: the rows after the past seasons' copy.
    Cursore albo = db.query(QStringLiteral("SELECT Serie, Anno, Id FROM %1 WHERE rowid > (SELECT count(*) FROM base.ALBO_BASE) "
                                           "ORDER BY rowid")
                                .arg(TabAlbo()));
    int titoli = 0;
    while (albo.next()) {
        r << QStringLiteral("  %1 %2: %3").arg(albo["Serie"].toString(), albo["Anno"].toString(), nomeSquadra(albo["Id"].toInt()));
        ++titoli;
    }
    if (titoli == 0) r << QStringLiteral("  (nessun titolo assegnato)");

    // The user's club series picks which standings table is printed below.
    const QString serieUtente = db.cerca(TabSquadre(), ctx().IdSquadraUtente, QStringLiteral("Serie")).toString();
    r << QStringLiteral("Rassegna stampa:");
    // Every news row of this type is listed, without the sender filter used in Anomalie. A date
    // that fails to parse prints as a default Data.
    Cursore stampa = db.query(QStringLiteral("SELECT Data, Oggetto FROM %1 WHERE Tipo = 17 ORDER BY Data, rowid").arg(TabNews()));
    int articoli = 0;
    while (stampa.next()) {
        r << QStringLiteral("  %1 %2").arg(Data::daIso(stampa["Data"].toString()).value_or(Data()).testo(), stampa["Oggetto"].toString());
        ++articoli;
    }
    if (articoli == 0) r << QStringLiteral("  (nessun articolo)");

    r << QStringLiteral("Classifica %1 (squadra dell'utente: %2):").arg(serieUtente, nomeSquadra(ctx().IdSquadraUtente));
    // Wins, losses and points add each column to its F counterpart, presumably forfeits. Standing
    // points are twice the wins, e.g. 10 wins give 20.
    Cursore cl = db.query(QStringLiteral("SELECT Id, Vinte + VinteF AS V, Perse + PERSEF AS P, PF + PFF AS F, PS + PSF AS S "
                                         "FROM %1 WHERE Serie = ? ORDER BY Posizione, Id")
                              .arg(TabSquadre()),
                          {serieUtente});
    // The printed rank is a running counter over the sorted rows; the Posizione value itself is
    // never printed.
    int pos = 0;
    while (cl.next())
        r << QStringLiteral("  %1. %2 %3 V %4 P %5  %6-%7")
                 .arg(++pos, 2)
                 .arg(nomeSquadra(cl["Id"].toInt()), -36)
                 .arg(cl["V"].toInt() * 2, 3)
                 .arg(cl["V"].toInt(), 2)
                 .arg(cl["P"].toInt(), 2)
                 .arg(cl["F"].toInt())
                 .arg(cl["S"].toInt());

    // League-wide averages per team and game, from the league games played.
    const TotaliCampionato& t = totali();
    // Skipped when no league game was observed, which also avoids dividing by zero.
    if (t.gare > 0) {
        const TotaliSquadra& s = t.somma;
        // Two teams per game: 50 games with 8000 points in all average 8000 / 100 = 80.0.
        const double n = 2.0 * t.gare;
        const auto media = [&](double v) { return cifra(v / n); };
        // Makes over attempts as a percentage, e.g. 450 of 900 gives 50.0%; with no attempts it
        // prints "-".
        const auto perc = [&](double fatti, double tentati) {
            return tentati > 0 ? cifra(100.0 * fatti / tentati) + u'%' : QStringLiteral("-");
        };
        r << QStringLiteral("Medie per squadra e partita (%1 partite di campionato):").arg(t.gare);
        r << QStringLiteral("  punti %1 | da 2: %2 tentati, %3 | da 3: %4 tentati, %5 | liberi: %6 tentati, %7")
                 .arg(media(t.punti), media(s.T2), perc(s.S2, s.T2), media(s.T3), perc(s.S3, s.T3), media(s.TLT), perc(s.TLS, s.TLT));
        r << QStringLiteral("  rimbalzi %1 | assist %2 | palle perse %3 | recuperi %4 | stoppate %5 | falli %6")
                 .arg(media(s.RI), media(s.A), media(s.PP), media(s.PR), media(s.ST), media(s.F));
        // The home-win share is over games, not over teams.
        r << QStringLiteral("  vittorie in casa: %1%").arg(cifra(100.0 * t.vinteInCasa / t.gare));
    }
    // The smallest and largest squad among league clubs other than the user's. count(G.Id) over a
    // LEFT JOIN lets a club with no players count as 0.
    Cursore rose = db.query(QStringLiteral("SELECT min(n) AS minimo, max(n) AS massimo FROM (SELECT S.Id, count(G.Id) AS n FROM %1 S "
                                           "LEFT JOIN %2 G ON G.Squadra = S.Id WHERE S.Serie IN (%3) AND S.Id <> ? GROUP BY S.Id)")
                                .arg(TabSquadre(), TabGiocatori(), gironi()),
                            {ctx().IdSquadraUtente});
    if (rose.next())
        r << QStringLiteral("Rose delle squadre del computer: da %1 a %2 giocatori; squadra dell'utente: %3")
                 .arg(rose["minimo"].toInt())
                 .arg(rose["massimo"].toInt())
                 .arg(db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {ctx().IdSquadraUtente})
                          .toInt());

    // The careful user's squad screens: therapies bought, schemes trained.
    Cursore terapie = db.query(QStringLiteral("SELECT count(*), -sum(Importo) FROM %1 WHERE Tipo = 'Terapie Recupero'").arg(TabFinanze()));
    // The count of therapy rows and their total amount, negated before formatting.
    if (terapie.next())
        r << QStringLiteral("Terapie di recupero acquistate: %1 (%2)")
                 .arg(terapie.valore(0).toInt())
                 .arg(FormatoSoldi(terapie.valore(1).toDouble()));
    QStringList programma, livelli;
    // Scheme names of the weekly program in stored order; an empty program prints "(vuoto)".
    for (int id : CaricaSettimana()) programma << NomeSchema(id);
    const auto l = LivelliSchemi();
    // Every scheme id from 0 to NumeroSchemi-1 is listed; an unset level prints "-", and a set
    // level prints with no decimals.
    for (int id = 0; id < NumeroSchemi; ++id)
        livelli << QStringLiteral("%1 %2").arg(NomeSchema(id),
                                               l[static_cast<size_t>(id)] ? cifra(*l[static_cast<size_t>(id)], 0) : QStringLiteral("-"));
    r << QStringLiteral("Programma settimanale: ") +
             (programma.isEmpty() ? QStringLiteral("(vuoto)") : programma.join(QStringLiteral(", ")));
    r << QStringLiteral("Livelli degli schemi: ") + livelli.join(QStringLiteral(", "));
    return r;
}

// Lists the finals' winners for each level and group, then the losers of the second play-out
// round.
QStringList RapportoPlayoff() {
    QStringList r;
    Database& db = DbSav();
    const QString po = TabSeriePlayoff();
    // Returns all zeros when the series row is missing, so a missing series prints like an
    // undecided one.
    const auto serie = [&](const QString& codice, int progr) {
        Cursore q = db.query(QStringLiteral("SELECT Casa, Ospiti, Passa FROM %1 WHERE Serie = ? AND Progr = ?").arg(po), {codice, progr});
        struct {
            int casa = 0, ospiti = 0, passa = 0;
        } s;
        if (q.next()) s = {q["Casa"].toInt(), q["Ospiti"].toInt(), q["Passa"].toInt()};
        return s;
    };
    r << QStringLiteral("Vincitori delle finali (promosse a fine stagione; FP lo scudetto):");
    // One line per group of each final round, or a single line when the round is not split by
    // group. The final's series is the row at base(g) + 1.
    for (const char* codice : {"FP", "A2FP", "B1FP", "B1XP", "B2FP", "C1FP"}) {
        const TurnoPlayoff& t = *TurnoDiCodice(QLatin1String(codice));
        for (int g = 0; g < t.gironi(); ++g) {
            const auto s = serie(t.codice, t.base(g) + 1);
            // The label is the group code for per-group rounds, otherwise the level.
            const QString chi = t.perGirone ? t.codiceGirone(g) : t.livello;
            // Passa 0 means the series is undecided and prints "-".
            r << QStringLiteral("  %1 %2: %3").arg(t.codice, -4).arg(chi, -3).arg(s.passa ? nomeSquadra(s.passa) : QStringLiteral("-"));
        }
    }
    r << QStringLiteral("Perdenti dei playout (secondo turno):");
    // For each pairing of the round, the loser is the side that is not Passa, e.g. home 5, away 9
    // and Passa 5 give 9.
    for (const char* codice : {"B1O2", "B2O2"}) {
        const TurnoPlayoff& t = *TurnoDiCodice(QLatin1String(codice));
        for (int g = 0; g < t.gironi(); ++g) {
            QStringList perdenti;
            for (const CoppiaTurno& c : t.coppie) {
                const auto s = serie(t.codice, t.base(g) + c.slot);
                perdenti << (s.passa == 0 ? QStringLiteral("-") : nomeSquadra(s.passa == s.casa ? s.ospiti : s.casa));
            }
            r << QStringLiteral("  %1: %2").arg(t.codiceGirone(g), perdenti.join(QStringLiteral(", ")));
        }
    }
    return r;
}

// Checks the playoff series: open at season end, decided with games left, or a club in several
// series of one phase. The result is sorted.
QStringList AnomaliePlayoff(bool stagioneFinita) {
    QStringList r;
    Database& db = DbSav();
    const QString po = TabSeriePlayoff();
    if (stagioneFinita) {
        // Undecided series (Passa = 0) are reported only when the caller says the season is over.
        Cursore aperte = db.query(QStringLiteral("SELECT Serie, Progr FROM %1 WHERE Passa = 0 ORDER BY Serie, Progr").arg(po));
        while (aperte.next())
            r << QStringLiteral("serie aperta a fine stagione: %1 posto %2").arg(aperte["Serie"].toString()).arg(aperte["Progr"].toInt());
    }
    // Calendar games of the same series between the same two clubs, in either order, still
    // unplayed (PF = 0) under a series already decided; n is how many.
    Cursore avanzi = db.query(QStringLiteral("SELECT S.Serie, S.Progr, count(*) AS n FROM %1 S JOIN %2 C ON C.Serie = S.Serie "
                                             "AND C.Casa IN (S.Casa, S.Ospiti) AND C.Ospiti IN (S.Casa, S.Ospiti) "
                                             "WHERE S.Passa <> 0 AND C.PF = 0 GROUP BY S.Serie, S.Progr ORDER BY S.Serie, S.Progr")
                                  .arg(po, TabCalendario()));
    while (avanzi.next())
        r << QStringLiteral("serie decisa con %1 partite ancora da giocare: %2 posto %3")
                 .arg(avanzi["n"].toInt())
                 .arg(avanzi["Serie"].toString())
                 .arg(avanzi["Progr"].toInt());
    // A club meets one opponent in each round it reaches; the B1 tie-break
    // is the only series after another one of the same stage.
    const char* nomiFase[] = {"primo turno", "secondo turno", "finali"};
    // nomiFase is indexed by the phase's integer value, so Primo, Secondo and Finale must map to
    // 0, 1 and 2. Within a phase, each club's appearances are counted over all generated rounds,
    // and more than one is reported.
    for (FasePlayoff fase : {FasePlayoff::Primo, FasePlayoff::Secondo, FasePlayoff::Finale}) {
        QHash<int, int> volte;
        for (const TurnoPlayoff& t : TurniPlayoff()) {
            if (t.fase != fase || !t.generato) continue;
            Cursore c = db.query(QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Serie = ?").arg(po), {t.codice});
            while (c.next())
                for (int id : {c["Casa"].toInt(), c["Ospiti"].toInt()}) ++volte[id];
        }
        for (auto it = volte.cbegin(); it != volte.cend(); ++it)
            if (it.value() > 1)
                r << QStringLiteral("club %1 in %2 serie della fase: %3")
                         .arg(it.key())
                         .arg(it.value())
                         .arg(QLatin1String(nomiFase[static_cast<int>(fase)]));
    }
    // Sorting makes the output independent of QHash iteration order and of the order the checks
    // ran.
    r.sort();
    return r;
}

// Carriage returns are removed and the text is split on line feeds with empty lines dropped. The
// first line is indented by two spaces and the rest by four, e.g. "a\r\nb" gives "  a" and "
// b". An anomaly with no text still yields one indented line, because value(0) returns an empty
// string.
QStringList RigheAnomalie(const QStringList& anomalie) {
    QStringList r;
    for (const QString& a : anomalie) {
        const QStringList righe = QString(a).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
        r << QStringLiteral("  ") + righe.value(0);
        for (qsizetype i = 1; i < righe.size(); ++i) r << QStringLiteral("    ") + righe[i];
    }
    return r;
}

}  // namespace corvana::sim
