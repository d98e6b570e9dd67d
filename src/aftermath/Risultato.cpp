/*
 * Writes a closed match's outcome to the save: the MVP's stat line, the result on the day's
 * calendar rows, and the MVP award on the league or cup statistics row. ScriviRisultato reads the
 * date's rows through a cache keyed by connection, table, date and the table's version. It
 * refreshes the version after its own writes, so later matches of the same day reuse the cache.
 * DoveMvp decides where an award goes, and AssegnaMvp applies it, creating the cup row first when
 * needed.
 */
#include "aftermath/Risultato.h"

#include "aftermath/Comune.h"
#include "core/Contesto.h"
#include "core/Schema.h"
#include "engine/Partita.h"
#include "platform/base/Data.h"
#include "platform/base/Stato.h"

#include <vector>

namespace corvana {

QString DescriviMvp(const Partita& p) {
    // Without a valid MVP slot there is no stat line.
    if (p.SlotMVP < 1 || p.SlotMVP > 24) return {};
    const RigaGara& r = p.TabellaGara[p.SlotMVP];
    QString s;
    // The points as the cell holds them: a player who never scored has none.
    if (r.ptScritto) s += TestoCifra(r.pt);
    // The "pts" label always appears. For example, 22 points, 9 rebounds, 3 assists and 31 minutes
    // give: 22pts 9rimb in 31'. Figures under their thresholds are left out.
    s += QStringLiteral("pts ");
    if (r.RI >= 8) s += TestoCifra(r.RI) + QStringLiteral("rimb ");
    if (r.A >= 5) s += TestoCifra(r.A) + QStringLiteral("ass ");
    if (r.PR >= 5) s += TestoCifra(r.PR) + QStringLiteral("rec ");
    if (r.Fs >= 5) s += TestoCifra(r.Fs) + QStringLiteral("fs ");
    // The valuation shows only when it was recorded and is at least 18.
    if (r.valScritto && r.VAL >= 18) s += TestoCifra(r.VAL) + QStringLiteral("val ");
    s += QStringLiteral("in ") + TestoCifra(r.Min) + u'\'';
    return s;
}

namespace {

// The calendar rows of one date with their two clubs (rows whose clubs are
// whole numbers: no other can be a match's), read once for the day's
// results and again when anything else has written the table since.
struct RigheDelGiorno {
    const Database* db = nullptr;
    QString tabella;
    Data data;
    // The table's version when the rows were read; a different version forces a reread.
    uint64_t versione = 0;
    QString aggiornamento;  // the result's update of a row
    struct Riga {
        long long rowid, casa, ospiti;
    };
    std::vector<Riga> righe;
};

RigheDelGiorno& righeDelGiornoInMemoria() {
    static RigheDelGiorno g;
    return g;
}
auto campiRigheDelGiorno(const RigheDelGiorno& g) {
    // Binding every member by name keeps this list in step with the struct, so a new field breaks
    // the build here.
    const auto& [db, tabella, data, versione, aggiornamento, righe] = g;
    return std::tie(db, tabella, data, versione, aggiornamento, righe);
}
// The same reset check as the report's: reset, fill every field (using an in-memory database
// opened once to get a pointer), then compare with a fresh value.
const AzzeraStato azzeraRigheDelGiorno(
    "righeDelGiorno", [] { righeDelGiornoInMemoria() = RigheDelGiorno{}; },
    [] {
        static const std::unique_ptr<Database> prova = Database::apri(QStringLiteral(":memory:"), QStringLiteral("prova"), true);
        RigheDelGiorno& g = righeDelGiornoInMemoria();
        g.db = prova.get();
        g.tabella = TabCalendario(7);
        g.data = Data(2007, 10, 7);
        g.versione = 9;
        g.aggiornamento = QStringLiteral("UPDATE");
        g.righe = {{1, 3, 4}};
    },
    [] {
        const RigheDelGiorno nuove;
        return ConfrontaParti({"db", "tabella", "data", "versione", "aggiornamento", "righe"},
                              campiRigheDelGiorno(righeDelGiornoInMemoria()), campiRigheDelGiorno(nuove));
    });

RigheDelGiorno& righeDelGiorno(Database& db, const QString& tabella, const Data& data) {
    RigheDelGiorno& g = righeDelGiornoInMemoria();
    const uint64_t versione = db.versioneTabella(tabella);
    // The cache is reused only when the connection, table, date and version all match. Otherwise
    // it is rebuilt, including the text of the update.
    if (g.db == &db && g.tabella == tabella && g.data == data && g.versione == versione) return g;
    g = RigheDelGiorno{&db,
                       tabella,
                       data,
                       versione,
                       QStringLiteral("UPDATE %1 SET MVP = ?, DesMvp = ?, PF = ?, PS = ?, V = ?, P = ? WHERE rowid = ?").arg(tabella),
                       {}};
    Cursore c = db.query(QStringLiteral("SELECT rowid, Casa, Ospiti FROM %1 WHERE Data = ?").arg(tabella), {data.iso()});
    while (c.next()) {
        const Valore casa = c.valore(1), ospiti = c.valore(2);
        // Rows whose clubs are not stored as integers are skipped.
        if (casa.tipo() == Valore::Tipo::Intero && ospiti.tipo() == Valore::Tipo::Intero)
            g.righe.push_back({c.valore(0).toLong(), casa.toLong(), ospiti.toLong()});
    }
    return g;
}

}  // namespace

// The result goes to every row of the date with the two clubs.
void ScriviRisultato(const Partita& p, const QString& descrizioneMvp) {
    Database& db = DbSav();
    Transazione t(db, Transazione::Annidata::Unita);
    // An MVP id is written only when the slot is 1–24; otherwise 0 is written.
    const bool mvp = p.SlotMVP >= 1 && p.SlotMVP <= 24;
    const QString cal = TabCalendario();
    RigheDelGiorno& giorno = righeDelGiorno(db, cal, ctx().DataCorrente);
    // Every row of the date with the same home and away clubs gets the result. V is 1 for a home
    // win, P is 1 for a home defeat, and both are 0 on a tie.
    for (const RigheDelGiorno::Riga& r : giorno.righe)
        if (r.casa == p.IdCasa && r.ospiti == p.IdOspiti)
            db.exec(giorno.aggiornamento, {mvp ? p.IdMVP : 0, descrizioneMvp, p.PuntiCasa, p.PuntiOspiti,
                                           p.PuntiCasa > p.PuntiOspiti ? 1 : 0, p.PuntiCasa < p.PuntiOspiti ? 1 : 0, r.rowid});
    // The rows' dates and clubs are as they were read.
    giorno.versione = db.versioneTabella(cal);
    t.conferma();
}

void AssicuraRigaCoppe(int idGiocatore) {
    Database& db = DbSav();
    const QString coppe = TabGiocatoriCoppe();
    // An existing row is left as it is; a new row starts at 0 in every statistics column.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Id = ? LIMIT 1").arg(coppe), {idGiocatore}).isEmpty()) return;
    QStringList nomi{QStringLiteral("Id")}, segni{QStringLiteral("?")};
    Parametri valori{idGiocatore};
    for (const QString& c : ColonneStatistiche()) {
        nomi << c;
        segni << QStringLiteral("?");
        valori.push_back(0);
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(coppe, nomi.join(u','), segni.join(u',')), valori);
}

RigaMvp DoveMvp(const Partita& p) {
    const QString& serie = p.SerieCorrente;
    // Friendlies and the All-Star game award nothing, and neither does a match without a valid
    // slot or MVP id.
    if (serie == QLatin1String("FRIE") || serie == QLatin1String("STAR")) return RigaMvp::Nessuna;
    if (p.SlotMVP < 1 || p.SlotMVP > 24 || p.IdMVP == 0) return RigaMvp::Nessuna;
    // European cup codes send the award to the cup table; every other code sends it to the
    // players' table.
    return CodiceCoppaEuropea(serie) ? RigaMvp::Coppe : RigaMvp::Giocatori;
}

void AssegnaMvp(const Partita& p) {
    const RigaMvp riga = DoveMvp(p);
    if (riga == RigaMvp::Nessuna) return;
    Database& db = DbSav();
    Transazione t(db, Transazione::Annidata::Unita);
    if (riga == RigaMvp::Coppe) {
        // The award of a player's first cup game counts too: his row is made first.
        AssicuraRigaCoppe(p.IdMVP);
        // COALESCE counts a NULL counter as 0, so the first award gives 1.
        db.exec(QStringLiteral("UPDATE %1 SET MVP = COALESCE(MVP, 0) + 1 WHERE Id = ?").arg(TabGiocatoriCoppe()), {p.IdMVP});
    } else {
        db.exec(QStringLiteral("UPDATE %1 SET MVP = COALESCE(MVP, 0) + 1 WHERE Id = ?").arg(TabGiocatori()), {p.IdMVP});
    }
    t.conferma();
}

}  // namespace corvana
