/*
 * Builds a new career in the save database from the base templates, and reads the clubs the
 * new-career screens offer. CreaCarriera adds the UTENTI row and sets the shared career context.
 * It then makes every career table empty, copies clubs, players and cups first, derives player
 * values and calendars, copies the remaining templates, settings and staff, and finally builds
 * indexes, line-ups, morale, news and schemes, all inside one transaction. CreaNuovaCarriera
 * checks the typed inputs before it and opens the friendlies planner after it. The club lists only
 * read base tables through the save connection's "base" schema.
 */
#include "career/CreazioneCarriera.h"
#include "career/IstantaneaCarriera.h"

#include "core/Contesto.h"
#include "core/Impostazioni.h"
#include "core/LivelliMercato.h"
#include "core/Messaggi.h"
#include "core/Morale.h"
#include "core/News.h"
#include "core/Nomi.h"
#include "core/Preferenze.h"
#include "core/Schema.h"
#include "core/Schemi.h"
#include "core/Staff.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"
#include "prematch/Amichevoli.h"
#include "season/CalendarioGirone.h"
#include "squad/Formazione.h"

#include <algorithm>
#include <iterator>

namespace corvana {

namespace {

// Columns are named on both sides, so column order in the base table does not matter. ORDER BY
// rowid keeps the template's row order in the copy.
void copiaModello(Database& db, const DefTabella& t, int slot) {
    const QString cols = t.nomiColonne().join(u',');
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM base.%3 ORDER BY rowid").arg(NomeTabella(t.nome, slot), cols, t.modello));
}

// Ages, salaries, contracts and retirement ages of every player.
void valoriGiocatori(Database& db) {
    const QString g = TabGiocatori();
    // The season year comes from the earliest base fixture, or from AnnoBase when no date can be
    // read. A player born in 1985, with the first fixture in 2007, gets Eta 22.
    const auto primo = Data::daIso(db.scalar(QStringLiteral("SELECT MIN(Data) FROM base.CALENDARIO18_BASE")).toString());
    const int anno = primo ? primo->anno() : ctx().AnnoBase;
    db.exec(QStringLiteral("UPDATE %1 SET Eta = ? - Anno").arg(g), {anno});
    // Salary grows with strength: Forza 800 gives (800 - 600) / 20 * 1000 = 10000. Forza 600 or
    // less gives 0 or a negative value, which the next statement raises to 200, so the order of
    // the two statements matters.
    db.exec(QStringLiteral("UPDATE %1 SET Stipendio = (Forza - 600) / 20.0 * 1000").arg(g));
    db.exec(QStringLiteral("UPDATE %1 SET Stipendio = 200 WHERE Stipendio <= 0").arg(g));
    // Rowids and ages are read into memory first, so the updates below never run while the cursor
    // on the same table is open.
    std::vector<std::pair<int64_t, int>> righe;
    {
        Cursore c = db.query(QStringLiteral("SELECT rowid, Eta FROM %1 ORDER BY Id").arg(g));
        while (c.next()) righe.emplace_back(c.valore(0).toLong(), c.valore(1).toInt());
    }
    for (const auto& [rowid, eta] : righe) {
        const int durata = static_cast<int>(Int(Rnd() * 3)) + 1;
        int etaMax = static_cast<int>(Int(Rnd() * 5)) + 33;
        // A player already older than the drawn retirement age keeps his own age as EtaMax, so
        // EtaMax is never below Eta.
        if (eta > etaMax) etaMax = eta;
        db.exec(QStringLiteral("UPDATE %1 SET Durata = ?, EtaMax = ? WHERE rowid = ?").arg(g),
                {durata, etaMax, static_cast<long long>(rowid)});
    }
}

void segnaGareUtente(Database& db) {
    const int u = ctx().IdSquadraUtente;
    // The user's club id is written into Vista for the fixtures with PF 0 where that club plays at
    // home or away.
    db.exec(QStringLiteral("UPDATE %1 SET Vista = ? WHERE PF = 0 AND (Casa = ? OR Ospiti = ?)").arg(TabCalendario()), {u, u, u});
}

void newsIniziali(bool carriera) {
    using P = Promemoria;
    // Both modes add the same five reminders; only Allenamenti and Merchandising swap places in
    // the insertion order.
    const std::vector<P> voci = carriera ? std::vector<P>{P::Sponsor, P::DirittiTV, P::SponsorTecnico, P::Allenamenti, P::Merchandising}
                                         : std::vector<P>{P::Sponsor, P::DirittiTV, P::SponsorTecnico, P::Merchandising, P::Allenamenti};
    for (P p : voci) InserisciPromemoria(p);
}

}  // namespace

int CreaCarriera(const DatiNuovaCarriera& d) {
    Database& db = DbSav();
    const bool carriera = d.tipo != QLatin1String("N");
    bool ok = false;
    // The club id arrives as text, and blanks around it are accepted. A non-number or an id
    // missing from the base throws before anything is written.
    const int u = d.squadra.trimmed().toInt(&ok);
    if (!ok || db.scalar(QStringLiteral("SELECT count(*) FROM base.SQUADRE_BASE WHERE Id = ?"), {u}).toLong() == 0)
        throw ErroreDb(QStringLiteral("La squadra scelta non esiste nel database di base."));

    // The name is only normalised here. An empty result is not refused, because CreaNuovaCarriera
    // checks for it first.
    const QString allenatore = NomeAllenatoreValido(d.nomeAllenatore);
    // The context fields are set inside the try. The snapshot taken here is what the catch
    // restores, so a failed creation leaves the context as it was.
    const IstantaneaCarriera prima = IstantaneaCarriera::prendi();
    try {
        Transazione t(db);
        db.exec(QStringLiteral("INSERT INTO UTENTI (GIOCATORE, SQUADRA, ALLENAMENTO, SALVA, TIPO) VALUES (?, ?, 0, ?, ?)"),
                {allenatore, u, TimbroSalvataggio(), carriera ? QStringLiteral("C") : QStringLiteral("N")});
        // The new UTENTI row id is the career number, and every career table name below is derived
        // from it.
        const int slot = static_cast<int>(db.ultimoId());

        Contesto& c = ctx();
        c.SlotCarriera = slot;
        c.IdSquadraUtente = u;
        c.NomeAllenatore = allenatore;
        c.CarrieraAttiva = true;
        c.ModalitaNazionale = false;
        c.TipoCarriera = carriera ? QStringLiteral("C") : QStringLiteral("N");

        // Every career table, empty and without indexes (they come last).
        for (const DefTabella& def : TabelleCarriera()) {
            const QString nome = NomeTabella(def.nome, slot);
            // A table already carrying this career's name stops the creation instead of mixing old
            // rows into the new career.
            if (db.esisteTabella(nome)) throw ErroreDb(QStringLiteral("La tabella %1 esiste già nel file dei salvataggi.").arg(nome));
            db.exec(SqlCreaTabella(def, nome));
        }
        // The clubs, the players and the cups' entrants first, which the
        // start reads; the calendar is made from the base's calendars.
        const TabellaDiCarriera primeCopiate[] = {TabSquadre, TabGiocatori, TabCoppe};
        // These three come first because valoriGiocatori and CreaCalendariCampionati read clubs
        // and players.
        for (const TabellaDiCarriera& t : primeCopiate) copiaModello(db, t.definizione(), slot);
        db.exec(QStringLiteral("UPDATE %1 SET Coach = ? WHERE Id = ?").arg(TabSquadre()), {allenatore, u});

        // Advanced start: a club outside the leagues takes the C1A place of
        // club 443. A league club starts normally whatever the box says.
        const QString serieUtente = db.scalar(QStringLiteral("SELECT Serie FROM %1 WHERE Id = ?").arg(TabSquadre()), {u}).toString();
        // The swap happens only in free mode and only for a club whose series is DALT (in any
        // case). Club kSquadraScambioAvanzato goes to DALT and the user's club takes its C1A
        // place.
        const bool scambio = !carriera && serieUtente.compare(QLatin1String("DALT"), Qt::CaseInsensitive) == 0;
        if (scambio) {
            db.exec(QStringLiteral("UPDATE %1 SET Serie = 'DALT' WHERE Id = ?").arg(TabSquadre()), {kSquadraScambioAvanzato});
            db.exec(QStringLiteral("UPDATE %1 SET Serie = 'C1A' WHERE Id = ?").arg(TabSquadre()), {u});
        }

        valoriGiocatori(db);
        CreaCalendariCampionati();
        // One extra SUP fixture between club ids 10 and 18 is added on 2 October of the base year.
        db.exec(QStringLiteral(
                    "INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista) VALUES (?, 1, 'SUP', 10, 18, 0, 0, 0, 0, 0)")
                    .arg(TabCalendario()),
                {Data(c.AnnoBase, 10, 2).iso()});
        db.exec(QStringLiteral("UPDATE %1 SET Spec = NULL").arg(TabGiocatori()));

        for (const DefTabella& def : TabelleCarriera()) {
            // Tables are matched by the address of their definition, so only the very DefTabella
            // object a table hands out counts as already done.
            const auto fatta = [&def](const TabellaDiCarriera& t) { return &t.definizione() == &def; };
            // Tables without a template, the calendar and the three already copied are skipped
            // here.
            if (def.modello.isEmpty() || fatta(TabCalendario) || std::any_of(std::begin(primeCopiate), std::end(primeCopiate), fatta))
                continue;
            copiaModello(db, def, slot);
        }
        db.exec(QStringLiteral("UPDATE %1 SET Offensivo = 99").arg(TabTattica()));

        // Settings: the competition table and every row of Tab_Base.
        db.exec(QStringLiteral("DELETE FROM main.T_SERIE"));
        const QString colSerie = TabellaTSerie().nomiColonne().join(u',');
        db.exec(QStringLiteral("INSERT INTO main.T_SERIE (%1) SELECT %1 FROM base.T_serie ORDER BY rowid").arg(colSerie));
        // Every Tab_Base row is copied. Loading a career later refreshes only the INFO, STATI and
        // NAZIO rows.
        db.exec(
            QStringLiteral(
                "INSERT INTO %1 (Chiave, Valore, Formula, Descr) SELECT Chiave, Valore, Formula, Descr FROM base.Tab_Base ORDER BY rowid")
                .arg(TabImpostazioni()));
        // The user's MERCATO row is added before CalcolaMercatoBase runs, and club 443's MERCATO
        // row is deleted after it. The order of add, compute and delete is needed.
        if (scambio) AggiungiImpostazione(QStringLiteral("MERCATO"), QString::number(u), QString::number(kMercatoAvanzato));
        AggiungiImpostazione(QStringLiteral("BATCH"), QStringLiteral("RIGE"));
        for (const char* tipo : {"GM", "FISIO", "PREP", "VICE"})
            db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Nome, stelle, Scelto) VALUES (?, ?, 1, 1)").arg(TabStaff()),
                    {QString::fromLatin1(tipo), GeneraNome(QStringLiteral("ITA"))});
        CalcolaMercatoBase();
        CaricaStaff();
        if (scambio)
            db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'MERCATO' AND Valore = ?").arg(TabImpostazioni()),
                    {QString::number(kSquadraScambioAvanzato)});
        CaricaPreferenze();

        // Indexes are built only after all bulk inserts, as the table-creation step promised.
        for (const DefTabella& def : TabelleCarriera())
            for (const QString& s : SqlCreaIndici(def, NomeTabella(def.nome, slot))) db.exec(s);

        // Every club's line-up, then the user's games, morale, news, schemes.
        std::vector<int> squadre;
        {
            Cursore q = db.query(QStringLiteral("SELECT Id FROM %1 ORDER BY rowid").arg(TabSquadre()));
            while (q.next()) squadre.push_back(q.valore(0).toInt());
        }
        for (int id : squadre) {
            // SquadraCurata is cleared before each club, so every club, the user's included, gets
            // a line-up.
            c.SquadraCurata = false;
            ImpostaFormazione(id);
        }
        segnaGareUtente(db);
        CreaMorale(0);
        newsIniziali(carriera);
        CreaSchemi();
        t.conferma();
        return slot;
    } catch (...) {
        prima.ripristina();
        throw;
    }
}

QString NomeAllenatoreValido(const QString& digitato) {
    QString nome = digitato.trimmed().left(kLunghezzaNomeAllenatore);
    // left() counts UTF-16 units and can cut an emoji in half. For example, 49 letters plus an
    // emoji become 50 units ending in a high surrogate, which is then dropped.
    if (!nome.isEmpty() && nome.back().isHighSurrogate()) nome.chop(1);  // never half a character
    // The name is trimmed again because the cut can leave a blank at the end.
    return nome.trimmed();
}

int CreaNuovaCarriera(const DatiNuovaCarriera& d) {
    // The name is checked before the club. Either refusal shows the message and returns 0 before
    // CreaCarriera is called.
    if (NomeAllenatoreValido(d.nomeAllenatore).isEmpty()) {
        MostraMessaggio(QStringLiteral("Inserire il nome dell'allenatore!"), QStringLiteral("Falli"), TitoloNuovaCarriera());
        return 0;
    }
    if (d.squadra.isEmpty()) {
        MostraMessaggio(QStringLiteral("Selezionare una Squadra!"), QStringLiteral("Falli"), TitoloNuovaCarriera());
        return 0;
    }
    const int slot = CreaCarriera(d);
    MostraAmichevoli();
    return slot;
}

std::vector<SquadraProposta> SquadreCarriera() {
    std::vector<SquadraProposta> tutte;
    {
        // Only players with Posiz < 13, non-zero Forma and no DATAINF count towards the average.
        // ORDER BY 5 sorts on that average, weakest first, with ties broken by id.
        Cursore c = DbSav().query(QStringLiteral(
            "SELECT S.Id, S.Logo, S.Squadra, S.Citta, AVG(G.Forza), S.Serie FROM base.SQUADRE_BASE S JOIN base.GIOCATORI_BASE G "
            "ON G.Squadra = S.Id WHERE G.Posiz < 13 AND G.Forma <> 0 AND G.DATAINF IS NULL AND S.Serie LIKE 'C1%' "
            "GROUP BY S.Id, S.Logo, S.Squadra, S.Citta, S.Serie ORDER BY 5 ASC, S.Id"));
        while (c.next())
            tutte.push_back({c.valore(0).toInt(), c.valore(2).toString(), c.valore(3).toString(), c.valore(1).toString(),
                             c.valore(5).toString(), c.valore(4).toDouble()});
    }
    std::vector<SquadraProposta> r;
    for (const SquadraProposta& s : tutte) {
        if (r.size() >= 16) break;
        // Each club survives the draw when Rnd() * 10 < 8. The result can hold fewer than 16
        // clubs, or none.
        if (Rnd() * 10 < 8) r.push_back(s);
    }
    return r;
}

std::vector<SquadraProposta> SquadreLibere(const QStringList& serie) {
    std::vector<SquadraProposta> r;
    // An empty series list returns at once without running a query.
    if (serie.isEmpty()) return r;
    QStringList segni;
    Parametri p;
    for (const QString& s : serie) {
        // Each series gets one placeholder and a bound value, so the codes are never pasted into
        // the SQL.
        segni << QStringLiteral("?");
        p.push_back(s);
    }
    Cursore c = DbSav().query(QStringLiteral("SELECT S.Serie, S.Id, S.Squadra, S.Citta, S.Logo, AVG(G.Forza) FROM base.SQUADRE_BASE S "
                                             "JOIN base.GIOCATORI_BASE G ON G.Squadra = S.Id WHERE S.Serie IN (%1) "
                                             "GROUP BY S.Serie, S.Squadra, S.Citta, S.Logo, S.Id ORDER BY S.Squadra, S.Citta, S.Id")
                                  .arg(segni.join(u',')),
                              p);
    while (c.next())
        r.push_back({c.valore(1).toInt(), c.valore(2).toString(), c.valore(3).toString(), c.valore(4).toString(), c.valore(0).toString(),
                     c.valore(5).toDouble()});
    return r;
}

int LivelloSerie(const QString& serie) {
    // The comparison ignores case. "b2c" gives 3, while "B2E", "C1I" or a bare "C1" fall through
    // to 5.
    const QString s = serie.toUpper();
    if (s == QLatin1String("A")) return 0;
    if (s == QLatin1String("A2")) return 1;
    if (s == QLatin1String("B1A") || s == QLatin1String("B1B")) return 2;
    if (s.size() == 3 && s.startsWith(QLatin1String("B2")) && s[2] >= u'A' && s[2] <= u'D') return 3;
    if (s.size() == 3 && s.startsWith(QLatin1String("C1")) && s[2] >= u'A' && s[2] <= u'H') return 4;
    return 5;
}

}  // namespace corvana
