#include "season/ArchivioStagione.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Schema.h"
#include "core/SquadreRiservate.h"
#include "platform/db/Database.h"
#include "stats/FigureStatistiche.h"

#include <QStringList>
#include <vector>

namespace corvana {

namespace {

// The pools of unattached players and the All-Star squads, from the hidden
// pool up: no history of their own.
constexpr int kPrimaSenzaStorico = kSvincolatiNascosti;

// The texts made of the season counters' names, made once: they are the
// same at every archiving.
struct TestiContatori {
    QString azzeramento;  // "PG = 0, MINU = 0, …": every counter set back to zero
    QString elenco;       // the history line's columns
    QString daGiocatore;  // the counters of the player row `g`
    QString daCoppa;      // the counters of the cup row `c`
};

const TestiContatori& testiContatori() {
    static const TestiContatori t = [] {
        QStringList zero, colonne, daGiocatore, daCoppa;
        for (const QString& c : ColonneStatistiche()) {
            zero << c + QStringLiteral(" = 0");
            colonne << c;
            daGiocatore << QStringLiteral("g.") + c;
            daCoppa << QStringLiteral("c.") + c;
        }
        return TestiContatori{zero.join(QStringLiteral(", ")),
                              QStringLiteral("Id, %1, Anno, Serie, Team, Progr").arg(colonne.join(QStringLiteral(", "))),
                              daGiocatore.join(QStringLiteral(", ")), daCoppa.join(QStringLiteral(", "))};
    }();
    return t;
}

// Archives the players that `condizione` (on the player table `g`, with its
// bound values `valori`) selects: a league line from the player row and a cup
// line from his cup row, each only when he played, both with the next
// running number of his history; the pools and the All-Star squads get no
// line. A change of club (`fineStagione` 0) then clears the counters of
// every selected player; the season end leaves them for the rollover.
void archivia(const QString& condizione, const Parametri& valori, int fineStagione, int anno) {
    Database& db = DbSav();
    const QString giocatori = TabGiocatori(), coppe = TabGiocatoriCoppe(), storico = TabGiocatoriStorico();
    const QString suffisso = fineStagione != 0 ? QStringLiteral("_@") : QString();

    // Who gets lines, with the running number the league and cup lines share.
    // The scratch table is emptied rather than dropped: a player often moves
    // while his club's players are being walked, and a table cannot be
    // dropped under an open query.
    db.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS TmpArchivio (Id INTEGER, Progr INTEGER, Team INTEGER, Serie TEXT)"));
    db.exec(QStringLiteral("DELETE FROM temp.TmpArchivio"));
    db.exec(QStringLiteral("INSERT INTO temp.TmpArchivio (Id, Progr, Team, Serie) "
                           "SELECT g.Id, COALESCE((SELECT MAX(s.Progr) FROM %1 s WHERE s.Id = g.Id), 0) + 1, g.Squadra, "
                           "IFNULL((SELECT q.Serie FROM %2 q WHERE q.Id = g.Squadra LIMIT 1), '') "
                           "FROM %3 g WHERE %4 AND g.Squadra < ?")
                .arg(storico, TabSquadre(), giocatori, condizione),
            [&] {
                Parametri p = valori;
                p.push_back(kPrimaSenzaStorico);
                return p;
            }());

    const TestiContatori& tc = testiContatori();
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT g.Id, %3, ?, t.Serie || ?, t.Team, t.Progr "
                           "FROM temp.TmpArchivio t JOIN %4 g ON g.Id = t.Id WHERE COALESCE(g.PG, 0) <> 0 ORDER BY t.rowid")
                .arg(storico, tc.elenco, tc.daGiocatore, giocatori),
            {anno, suffisso});
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT c.Id, %3, ?, ?, t.Team, t.Progr "
                           "FROM temp.TmpArchivio t JOIN %4 c ON c.Id = t.Id WHERE COALESCE(c.PG, 0) <> 0 ORDER BY t.rowid")
                .arg(storico, tc.elenco, tc.daCoppa, coppe),
            {anno, QStringLiteral("COP") + suffisso});
    db.exec(QStringLiteral("DELETE FROM temp.TmpArchivio"));

    // Counters cleared: after a change of club, and always for the pools.
    const QString senzaStorico = fineStagione != 0 ? QStringLiteral(" AND g.Squadra >= %1").arg(kPrimaSenzaStorico) : QString();
    const QString scelti = QStringLiteral("SELECT g.Id FROM %1 g WHERE %2%3").arg(giocatori, condizione, senzaStorico);
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE Id IN (%3)").arg(giocatori, tc.azzeramento, scelti), valori);
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE Id IN (%3)").arg(coppe, tc.azzeramento, scelti), valori);
}

// The season's games a club's rows are read from: its window of dates and
// the table holding its games (the calendar, or a copy of the window's).
struct Finestra {
    Data dal, al;
    QString gare;
};

// The first row of a query on the club's games of the season, newest first:
// its code, or an empty text.
QString ultimaGara(const QString& condizione, int idSquadra, const Finestra& f) {
    return DbSav()
        .scalar(QStringLiteral("SELECT Serie FROM %1 WHERE (%2) AND (Casa = ? OR Ospiti = ?) AND Data BETWEEN ? AND ? "
                               "ORDER BY Data DESC, rowid DESC LIMIT 1")
                    .arg(f.gare, condizione),
                {idSquadra, idSquadra, f.dal.iso(), f.al.iso()})
        .toString();
}

// Whether the roll of honour names the club the first winner of `codice` in `anno`.
bool vincitoreAlbo(const QString& codice, int anno, int idSquadra) {
    const Valore id = DbSav().scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? AND Anno = ? ORDER BY rowid LIMIT 1").arg(TabAlbo()),
                                     {codice, QString::number(anno)});
    return !id.vuoto() && id.toInt() == idSquadra;
}

// Whether the club went through its series of `codice` (the first in table order).
bool passaSerie(const QString& codice, int idSquadra) {
    const Valore passa = DbSav().scalar(
        QStringLiteral("SELECT Passa FROM %1 WHERE Serie = ? AND (Casa = ? OR Ospiti = ?) ORDER BY rowid LIMIT 1").arg(TabSeriePlayoff()),
        {codice, idSquadra, idSquadra});
    return !passa.vuoto() && passa.toInt() == idSquadra;
}

void scriviRiga(int idSquadra, int anno, const QString& comp, const QString& piaz) {
    DbSav().exec(QStringLiteral("INSERT INTO %1 (Id, Anno, Comp, piaz) VALUES (?, ?, ?, ?)").arg(TabSquadreStorico()),
                 {idSquadra, anno, comp, piaz});
}

bool lega(const QString& serie) {
    return serie.startsWith(u'A') || serie.startsWith(QLatin1String("B1")) || serie.startsWith(QLatin1String("B2")) ||
           serie.startsWith(QLatin1String("C1"));
}

// The post-season row of a league club: how far it went in the play-offs, or
// whether it stayed up through the play-outs.
void postStagione(int idSquadra, int anno, const Finestra& f) {
    const QString primo =
        DbSav()
            .scalar(QStringLiteral("SELECT Serie FROM %1 WHERE Casa = ? OR Ospiti = ? ORDER BY rowid LIMIT 1").arg(TabSeriePlayoff()),
                    {idSquadra, idSquadra})
            .toString();
    if (primo.isEmpty()) return;
    if (primo.endsWith(u'P')) {
        const QString ultima = ultimaGara(QStringLiteral("Serie LIKE '%P'"), idSquadra, f);
        if (ultima.isEmpty()) return;
        // A final (or the B1 decider) won: the series of that last game.
        const bool vinta = (ultima.endsWith(QLatin1String("FP")) || ultima.endsWith(QLatin1String("XP"))) && passaSerie(ultima, idSquadra);
        scriviRiga(idSquadra, anno, QStringLiteral("OFF"), vinta ? QStringLiteral("WIN") : ultima);
        return;
    }
    const QString ultima = ultimaGara(QStringLiteral("Serie LIKE '%O_'"), idSquadra, f);
    if (ultima.isEmpty()) return;
    bool salva = true;
    if (ultima.endsWith(QLatin1String("O2"))) {
        const Valore passa = DbSav().scalar(
            QStringLiteral("SELECT Passa FROM %1 WHERE Serie LIKE '__O2' AND (Casa = ? OR Ospiti = ?) ORDER BY rowid LIMIT 1")
                .arg(TabSeriePlayoff()),
            {idSquadra, idSquadra});
        salva = !passa.vuoto() && passa.toInt() == idSquadra;
    }
    scriviRiga(idSquadra, anno, QStringLiteral("OUT"), salva ? QStringLiteral("S") : QStringLiteral("R"));
}

// Whether the season's archive is made: its clubs' rows are written in the
// same step as its players' lines.
bool stagioneStoricizzata(int anno) {
    return !DbSav().scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Anno = ? LIMIT 1").arg(TabSquadreStorico()), {anno}).isEmpty();
}

void storicizzaSquadra(int idSquadra, int anno, const Finestra& f) {
    const QString serie = LeggiSerieSquadra(idSquadra).toString();
    if (lega(serie)) {
        const Valore posizione = DbSav().cerca(TabSquadre(), idSquadra, QStringLiteral("Posizione"));
        scriviRiga(idSquadra, anno, serie, QString::number(posizione.toLong()));
        postStagione(idSquadra, anno, f);
    } else if (serie.startsWith(QLatin1String("NAZ"))) {
        const QString ultima = ultimaGara(QStringLiteral("Serie LIKE 'N%'"), idSquadra, f);
        if (!ultima.isEmpty()) {
            // A final: the title of the summer before the season.
            const QString titolo = ultima == QLatin1String("NEFI")   ? QStringLiteral("NAEU")
                                   : ultima == QLatin1String("NMFI") ? QStringLiteral("NAMO")
                                   : ultima == QLatin1String("NOFI") ? QStringLiteral("NAOL")
                                                                     : QString();
            const bool vinto = !titolo.isEmpty() && vincitoreAlbo(titolo, anno - 1, idSquadra);
            scriviRiga(idSquadra, anno, ultima.left(2), vinto ? QStringLiteral("WIN") : ultima);
        }
    }
    const QString europea = ultimaGara(QStringLiteral("Serie LIKE 'EU%' OR Serie LIKE 'UL%'"), idSquadra, f);
    if (!europea.isEmpty()) {
        const QString titolo = europea == QLatin1String("EUF1")   ? QStringLiteral("EUR")
                               : europea == QLatin1String("ULP1") ? QStringLiteral("ULE")
                                                                  : QString();
        const bool vinta = !titolo.isEmpty() && vincitoreAlbo(titolo, anno, idSquadra);
        scriviRiga(idSquadra, anno, europea.left(2), vinta ? QStringLiteral("WIN") : europea);
    }
}

}  // namespace

void StoricizzaGiocatore(int idGiocatore, int fineStagione, int anno) {
    archivia(QStringLiteral("g.Id = ?"), {idGiocatore}, fineStagione, anno != 0 ? anno : AnnoUltimaData());
}

void StoricizzaSquadra(int idSquadra, int anno, const Data& dal, const Data& al) {
    storicizzaSquadra(idSquadra, anno, {dal, al, TabCalendario()});
}

void StoricizzaStagione(int anno) {
    if (stagioneStoricizzata(anno)) return;
    // Every player but the two pools of unattached players.
    archivia(QStringLiteral("g.Squadra NOT IN (?, ?)"), {kSvincolatiOfferti, kSvincolatiNascosti}, -1, anno);

    // Every club: those with a game of any kind in the season's window
    // (played or not) get their rows, the others a filler row. The window's
    // games are copied once, in their order, keyed by club.
    Database& db = DbSav();
    const Finestra f{Data(anno - 1, 8, 1), Data(anno, 7, 31), QStringLiteral("temp.TmpGareStagione")};
    db.exec(QStringLiteral(
        "CREATE TEMP TABLE IF NOT EXISTS TmpGareStagione (Data DATE, Serie TEXT COLLATE NOCASE, Casa INTEGER, Ospiti INTEGER)"));
    db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS temp.TmpGareStagione_Casa ON TmpGareStagione (Casa)"));
    db.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS temp.TmpGareStagione_Ospiti ON TmpGareStagione (Ospiti)"));
    db.exec(QStringLiteral("DELETE FROM temp.TmpGareStagione"));
    db.exec(QStringLiteral("INSERT INTO temp.TmpGareStagione (Data, Serie, Casa, Ospiti) SELECT Data, Serie, Casa, Ospiti FROM %1 "
                           "WHERE Data BETWEEN ? AND ? ORDER BY rowid")
                .arg(TabCalendario()),
            {f.dal.iso(), f.al.iso()});
    std::vector<std::pair<int, bool>> squadre;
    {
        Cursore c = db.query(
            QStringLiteral("SELECT s.Id, EXISTS (SELECT 1 FROM %2 WHERE Casa = s.Id) OR EXISTS (SELECT 1 FROM %2 WHERE Ospiti = s.Id) "
                           "FROM %1 s ORDER BY s.Id")
                .arg(TabSquadre(), f.gare));
        while (c.next()) squadre.emplace_back(c.valore(0).toInt(), c.valore(1).toBool());
    }
    for (const auto& [id, gioca] : squadre) {
        if (gioca) storicizzaSquadra(id, anno, f);
        else scriviRiga(id, anno, QStringLiteral("ND"), QStringLiteral("ND"));
    }
    db.exec(QStringLiteral("DELETE FROM temp.TmpGareStagione"));
}

}  // namespace corvana
