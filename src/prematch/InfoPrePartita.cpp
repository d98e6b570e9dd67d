/*
 * Gathers what the pre-match screen shows from the save database. CaricaPrePartita drives it
 * inside one transaction: it books the optional fine and rebuilds the opponent's line-up. It then
 * reads the head-to-head count, both club panels (CaricaPannello, which uses SerieRisultati), the
 * season comparison and the referee crew (VerificaArbitri), and commits. The only state kept
 * between calls is the file-local memoria: a crew that was drawn but not yet stored, keyed by
 * career slot, current date and competition. It is cleared after a confirmed commit.
 * CaricaIntestazione builds the header on its own, outside that transaction.
 */
#include "prematch/InfoPrePartita.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Nomi.h"
#include "core/SquadreRiservate.h"
#include "engine/CaricaPartita.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Formato.h"
#include "platform/base/Stato.h"
#include "platform/db/Database.h"
#include "squad/Formazione.h"

#include <QSet>
#include <tuple>

namespace corvana {

namespace {

// What the pre-match keeps between one try and the next: the crew drawn
// for the user's match of a date in a career whose opening could not be
// written (no career: none), which the next opening of that match shows.
struct MemoriaPrePartita {
    int slotArbitri = 0;
    Data dataArbitri;
    QString serieArbitri;
    std::array<QString, 3> arbitri;
};
MemoriaPrePartita memoria;

// Ties the four fields in declaration order, so the reset check can compare them one by one
// against the names it is given.
auto campi(const MemoriaPrePartita& m) {
    const auto& [slotArbitri, dataArbitri, serieArbitri, arbitri] = m;
    return std::tie(slotArbitri, dataArbitri, serieArbitri, arbitri);
}

// The three callbacks clear the memory, fill every field with non-default values, and compare each
// field with a default-built copy through ConfrontaParti.
const AzzeraStato azzeraPrePartita(
    "prePartita", [] { memoria = MemoriaPrePartita{}; },
    [] {
        memoria = {7, Data(2008, 1, 13), QStringLiteral("A"), {QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre")}};
    },
    [] {
        const MemoriaPrePartita nuova;
        return ConfrontaParti({"slotArbitri", "dataArbitri", "serieArbitri", "arbitri"}, campi(memoria), campi(nuova));
    });

bool arbitriInMemoria(const QString& serie) {
    // A remembered crew counts only when career slot, current date and competition all match.
    return memoria.slotArbitri == ctx().SlotCarriera && memoria.dataArbitri == ctx().DataCorrente && memoria.serieArbitri == serie;
}

void dimenticaArbitri() {
    memoria.slotArbitri = 0;
    memoria.dataArbitri = Data();
    memoria.serieArbitri.clear();
    memoria.arbitri = {};
}

GiocatorePannello leggiGiocatore(const Cursore& q) {
    GiocatorePannello g;
    g.Id = q["Id"].toInt();
    g.Cognome = q["Cognome"].toString();
    g.Forza = q["Forza"].toDouble();
    g.Stato = q["Stato"].toString();
    g.Nascita = q["Nascita"].toString();
    // A null Spec stays empty; any other is cut to its first two characters.
    g.Spec = q["Spec"].vuoto() ? QString() : q["Spec"].toString().left(2);
    const Valore inf = q["DATAINF"];
    if (!inf.vuoto()) {
        // The injury date is tried as ISO and then as plain text. If both fail, Rientro stays
        // empty even though DATAINF was set.
        g.Rientro = Data::daIso(inf.toString());
        if (!g.Rientro) g.Rientro = Data::daTesto(inf.toString());
    }
    return g;
}

}  // namespace

// Forza 750 gives (750 - 700) x 4 = 200; 700 or less gives 0. The cast truncates any fraction.
int GiocatorePannello::Barra() const { return Forza > 700 ? static_cast<int>((Forza - 700) * 4) : 0; }

// Media 512.5 gives 12.5 x 4 = 50.
int PannelloSquadra::BarraForza() const { return Media > 500 ? static_cast<int>((Media - 500) * 4) : 0; }

PartitaDiOggi PartitaUtenteDiOggi(Database& db) {
    PartitaDiOggi p;
    // PF < 1 keeps the unplayed games. If the user has several on the date, rowid order picks the
    // one inserted first.
    Cursore q = db.query(
        QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Vista = ? AND Data = ? AND PF < 1 ORDER BY rowid LIMIT 1").arg(TabCalendario()),
        {ctx().IdSquadraUtente, ctx().DataCorrente.iso()});
    if (q.next()) {
        p.trovata = true;
        p.casa = q["Casa"].toInt();
        p.ospiti = q["Ospiti"].toInt();
    }
    return p;
}

QString SerieRisultati(Database& db, int id) {
    Cursore q = db.query(QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE (Casa = ? OR Ospiti = ?) AND PF <> 0 "
                                        "AND Serie <> 'FRIE' ORDER BY Data DESC, rowid DESC")
                             .arg(TabCalendario()),
                         {id, id});
    int tipo = 0;  // 1 wins, -1 defeats
    int conta = 0;
    while (q.next()) {
        const bool casa = q["Casa"].toInt() == id;
        const double pf = q["PF"].toDouble(), ps = q["PS"].toDouble();
        const double mio = casa ? pf : ps, loro = casa ? ps : pf;
        // Drawn games neither extend nor break the run; unplayed ones are already left out by PF
        // <> 0.
        if (mio == loro) continue;
        const int esito = mio > loro ? 1 : -1;
        // The walk runs newest first. The first decided game sets the kind, and the first opposite
        // result stops it: W, W, L, W from the latest gives "Serie: 2 Vittorie".
        if (tipo == 0) {
            tipo = esito;
            conta = 1;
        } else if (tipo == esito) {
            ++conta;
        } else {
            break;
        }
    }
    if (tipo == 0) return QStringLiteral("Serie: 0");
    return QStringLiteral("Serie: %1%2").arg(conta).arg(tipo > 0 ? QStringLiteral(" Vittorie") : QStringLiteral(" Sconfitte"));
}

std::array<int, 2> ContaPrecedenti(Database& db, int idCasa, int idOspiti) {
    std::array<int, 2> n{0, 0};
    // Both fixture directions match, so each game is credited to its winner whichever side that
    // club played on.
    Cursore q = db.query(QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Casa IN (?, ?) AND Ospiti IN (?, ?) AND PF <> 0 "
                                        "ORDER BY Data")
                             .arg(TabCalendario()),
                         {idCasa, idOspiti, idCasa, idOspiti});
    while (q.next()) {
        // The side with more points wins; equal points credit the away club of that row.
        const int vincitore = q["PF"].toDouble() > q["PS"].toDouble() ? q["Casa"].toInt() : q["Ospiti"].toInt();
        if (vincitore == idCasa) ++n[0];
        else if (vincitore == idOspiti) ++n[1];
    }
    return n;
}

PannelloSquadra CaricaPannello(Database& db, int id, bool casa) {
    PannelloSquadra p;
    p.Id = id;
    Cursore s = db.query(QStringLiteral("SELECT Squadra, Citta, Stato, Coach, Maglia, Logo FROM %1 WHERE Id = ?").arg(TabSquadre()), {id});
    if (s.next()) {
        p.Nome = s["Squadra"].toString();
        p.Citta = s["Citta"].toString();
        // the foreigners' All-Star selection plays for no country: no flag
        if (id != kSelezioneStranieri) p.Stato = s["Stato"].toString();
        p.Coach = s["Coach"].toString();
        p.Maglia = s["Maglia"].toString();
        p.Logo = s["Logo"].toString();
    }
    p.Serie = SerieRisultati(db, id);
    // The twelve the match fields: whatever the places of the line-up, the
    // players on the screen are the players on the court.
    int somma = 0;
    for (const GiocatoreScheda& g : LeggiGiocatoriInCampo(db, ctx().SlotCarriera, id)) {
        GiocatorePannello& d = p.Disponibili.emplace_back();
        d.Id = g.Id;
        d.Cognome = g.Cognome;
        d.Forza = g.Forza;
        d.Stato = g.Stato;
        d.Nascita = g.Nascita;
        d.Spec = g.Spec.left(2);
        // Each strength is rounded before it is added, so Media averages rounded values: 700.4 and
        // 701.6 give (700 + 702) / 2 = 701.
        somma += static_cast<int>(std::lround(d.Forza));
    }
    // No available player: no average, an empty bar.
    p.Media = p.Disponibili.empty() ? 0 : 1.0 * somma / static_cast<double>(p.Disponibili.size());
    // Injured players (DATAINF set) or zero-form players of the club. The home club is ordered by
    // Posiz and the away club strongest first, with Id breaking ties; the loop stops at five.
    Cursore u = db.query(QStringLiteral("SELECT * FROM %1 WHERE (DATAINF IS NOT NULL OR Forma = 0) AND Squadra = ? ORDER BY %2, Id")
                             .arg(TabGiocatori(), casa ? QStringLiteral("Posiz") : QStringLiteral("Forza DESC")),
                         {id});
    while (u.next() && p.Indisponibili.size() < 5) p.Indisponibili.push_back(leggiGiocatore(u));
    return p;
}

Data InizioStagioneConfronto(Database& db) {
    const Valore anno =
        db.scalar(QStringLiteral("SELECT Anno FROM %1 WHERE Serie = 'A' ORDER BY CAST(Anno AS INTEGER) DESC LIMIT 1").arg(TabAlbo()));
    // A missing, non-numeric or zero year falls back to the career's first date.
    if (!anno.vuoto() && anno.toInt() > 0) return Data(anno.toInt(), 9, 1);
    return ctx().DataInizio;
}

ConfrontoSquadre CalcolaConfronto(Database& db, int idCasa, int idOspiti) {
    ConfrontoSquadre c;
    const QString cal = TabCalendario();
    const QString inizio = InizioStagioneConfronto(db).iso();
    // Counts played games since the season start that meet one condition, friendlies left out.
    // count(PF) skips rows with a null PF.
    const auto conta = [&](const char* cond, int id) {
        return db
            .scalar(QStringLiteral("SELECT count(PF) FROM %1 WHERE %2 AND Data >= ? AND Serie <> 'FRIE'").arg(cal, QLatin1String(cond)),
                    {id, inizio})
            .toInt();
    };
    // Draws fall in neither figure. The away record on the next line counts the visitor's wins as
    // PF < PS.
    c.Record[0] = QStringLiteral("%1-%2 in casa").arg(conta("PF > PS AND Casa = ?", idCasa)).arg(conta("PF < PS AND Casa = ?", idCasa));
    c.Record[1] =
        QStringLiteral("%1-%2 in trasferta").arg(conta("PF < PS AND Ospiti = ?", idOspiti)).arg(conta("PF > PS AND Ospiti = ?", idOspiti));

    // League and cup rows of the clubs' players, added up.
    const QString righe = QStringLiteral("SELECT G.Id AS Id, G.PG AS PG, G.S2 AS S2, G.T2 AS T2, G.S3 AS S3, G.T3 AS T3, G.TLS AS TLS, "
                                         "G.TLT AS TLT, G.Ri AS Ri, G.A AS A FROM %1 G WHERE G.Squadra = ?1 "
                                         "UNION ALL SELECT C.Id, C.PG, C.S2, C.T2, C.S3, C.T3, C.TLS, C.TLT, C.Ri, C.A FROM %2 C, %1 G "
                                         "WHERE G.Id = C.Id AND G.Squadra = ?1")
                              .arg(TabGiocatori(), TabGiocatoriCoppe());
    // 45 made of 90 tried gives 50.0%.
    const auto perc = [](double fatti, double tentati) {
        // No attempts of a kind: no percentage.
        if (tentati <= 0) return QStringLiteral("--");
        return FormatoNumero(100.0 * fatti / tentati, 1) + QLatin1Char('%');
    };
    for (int lato = 0; lato < 2; ++lato) {
        const int id = lato == 0 ? idCasa : idOspiti;
        // G is the most games any one player of the club has, summing league and cup rows per
        // player; it divides rebounds and assists. In righe, ?1 reuses the one bound id in both
        // halves of the union.
        const double G =
            db.scalar(QStringLiteral("SELECT max(Partite) FROM (SELECT sum(IFNULL(PG, 0)) AS Partite FROM (%1) GROUP BY Id)").arg(righe),
                      {id})
                .toDouble();
        // A club with no games gets "--" for every percentage and "0" for the per-game figures.
        if (G > 0) {
            Cursore s =
                db.query(QStringLiteral("SELECT total(S2) AS S2, total(T2) AS T2, total(S3) AS S3, total(T3) AS T3, total(TLS) AS TLS, "
                                        "total(TLT) AS TLT, total(Ri) AS Ri, total(A) AS A FROM (%1)")
                             .arg(righe),
                         {id});
            // The aggregate always returns one row, and SQLite's total() gives 0.0 when there are
            // no rows.
            s.next();
            c.Due[lato] = perc(s["S2"].toDouble(), s["T2"].toDouble());
            c.Tre[lato] = perc(s["S3"].toDouble(), s["T3"].toDouble());
            c.Liberi[lato] = perc(s["TLS"].toDouble(), s["TLT"].toDouble());
            c.Assist[lato] = FormatoNumero(s["A"].toDouble() / G, 1) + QStringLiteral(" apg");
            c.Rimbalzi[lato] = FormatoNumero(s["Ri"].toDouble() / G, 1) + QStringLiteral(" rpg");
        } else {
            c.Due[lato] = c.Tre[lato] = c.Liberi[lato] = QStringLiteral("--");
            c.Assist[lato] = c.Rimbalzi[lato] = QStringLiteral("0");
        }
    }
    return c;
}

QString ClasseArbitri(const QString& logo) {
    const QString L = logo.toUpper();
    QString classe;
    static const std::array<std::pair<const char*, const char*>, 11> regole{{{"A1", "A1"},
                                                                             {"STAR", "A1"},
                                                                             {"SUP", "A1"},
                                                                             {"F8", "A1"},
                                                                             {"A2", "A2"},
                                                                             {"F4", "A2"},
                                                                             {"EU", "INT"},
                                                                             {"UL", "INT"},
                                                                             {"OL", "INT"},
                                                                             {"FE", "INT"},
                                                                             {"MOND", "INT"}}};
    // Every rule is tested and the last match wins, so order matters: a logo containing both A1
    // and EU is international. No match leaves the class empty.
    for (const auto& [testo, c] : regole)
        if (L.contains(QLatin1String(testo))) classe = QLatin1String(c);
    return classe;
}

std::array<QString, 3> VerificaArbitri(Database& db, const QString& serie) {
    std::array<QString, 3> a;
    const QString t = TabImpostazioni();
    // A crew already stored under the ARBITRO key is returned as it is, with nothing written.
    Cursore q = db.query(QStringLiteral("SELECT Valore, Formula, Descr FROM %1 WHERE Chiave = 'ARBITRO' ORDER BY rowid LIMIT 1").arg(t));
    if (q.next()) {
        a = {q["Valore"].toString(), q["Formula"].toString(), q["Descr"].toString()};
        return a;
    }
    // A null logo value becomes empty. With no logo the crew stays three empty names, and neither
    // memory nor database is touched.
    const QString logo = LeggiLogoSerie(serie).vuoto() ? QString() : LeggiLogoSerie(serie).toString();
    if (logo.isEmpty()) return a;
    // A crew kept from a write that failed for this same match is reused, not drawn again.
    if (arbitriInMemoria(serie)) {
        a = memoria.arbitri;
    } else {
        const QString classe = ClasseArbitri(logo);
        QStringList pool;
        if (!classe.isEmpty()) {
            Cursore p = db.query(QStringLiteral("SELECT Nome FROM base.Arbitri_Base WHERE Tipo = ? ORDER BY rowid"), {classe});
            while (p.next()) pool << p["Nome"].toString();
        }
        // A pool with fewer than three different names could never give a
        // crew: generated names then, as for a competition without a class.
        if (QSet<QString>(pool.begin(), pool.end()).size() >= 3) {
            // Names are drawn with replacement from the view-only generator, and the draw repeats
            // until all three differ. Three distinct names in the pool make such a crew possible.
            do {
                for (auto& nome : a) nome = pool[CasualeVista(static_cast<int>(pool.size()))];
            } while (a[0] == a[1] || a[0] == a[2] || a[1] == a[2]);
        } else {
            for (auto& nome : a) nome = GeneraNome(QStringLiteral("ITA"), RndVista);
        }
        // Kept until it is written: an opening that fails shows it again.
        memoria.slotArbitri = ctx().SlotCarriera;
        memoria.dataArbitri = ctx().DataCorrente;
        memoria.serieArbitri = serie;
        memoria.arbitri = a;
    }
    // The write runs in the caller's transaction. If that transaction is not committed, memoria
    // still holds the crew for the next opening.
    db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula, Descr) VALUES ('ARBITRO', ?, ?, ?)").arg(t), {a[0], a[1], a[2]});
    return a;
}

DatiPrePartita CaricaPrePartita(int idCasa, int idOspiti, const QString& serie, bool multa) {
    Database& db = DbSav();
    // One piece of work: the fine, the opponent's line-up and the referees
    // are written together, or nothing is and the draws go back with them.
    Transazione t(db);
    // Booked first, inside the transaction, so a later failure undoes it too.
    if (multa) PagaMultaStranieri();
    DatiPrePartita d;
    d.Precedenti = ContaPrecedenti(db, idCasa, idOspiti);
    // The opponent's line-up is made afresh for the match; the user's stays.
    const int avversario = ctx().IdSquadraUtente != idCasa ? idCasa : idOspiti;
    // Runs before the panels are read, so they show the new line-up.
    ImpostaFormazione(avversario);
    d.Casa = CaricaPannello(db, idCasa, true);
    d.Ospiti = CaricaPannello(db, idOspiti, false);
    d.Confronto = CalcolaConfronto(db, idCasa, idOspiti);
    d.Arbitri = VerificaArbitri(db, serie);
    // 0 when no calendar row for today matches this home and away pair.
    d.Giornata = db.scalar(QStringLiteral("SELECT Gio FROM %1 WHERE Data = ? AND Casa = ? AND Ospiti = ? LIMIT 1").arg(TabCalendario()),
                           {ctx().DataCorrente.iso(), idCasa, idOspiti})
                     .toInt();
    t.conferma();
    // Reached only after the commit; a run that stops earlier keeps the crew remembered.
    dimenticaArbitri();  // the crew is stored
    return d;
}

IntestazionePrePartita CaricaIntestazione(int idCasa, const QString& serie, int giornata, const Data& data) {
    const QString descrizione = LeggiDescrizioneSerie(serie).toString();
    // A competition without a description shows its code.
    const QString competizione = descrizione.isEmpty() ? serie : descrizione;
    // The bottom bar's round and place: a competition without rounds shows
    // its place in the round's stead.
    QString giornataG = CaptionGiornata(serie, giornata);
    QString luogo = LuogoPartita(serie, idCasa);
    if (giornataG.isEmpty()) std::swap(giornataG, luogo);
    IntestazionePrePartita r;
    // With no place the title is the competition alone. For example, an empty round and a place P
    // are swapped, so the place line reads P.
    if (luogo.isEmpty()) {
        r.TitoloVerde = competizione;
        r.Luogo = giornataG;
    } else {
        // The home arena's capacity, shown in brackets after the place.
        const double posti = DbSav().scalar(QStringLiteral("SELECT Capienza FROM %1 WHERE Id = ?").arg(TabSquadre()), {idCasa}).toDouble();
        r.TitoloVerde = competizione + QStringLiteral(", ") + giornataG;
        r.Luogo = luogo + QStringLiteral(" (") + FormatoNumero(posti) + u')';
    }
    r.DatP = DataEstesa(data);
    return r;
}

}  // namespace corvana
