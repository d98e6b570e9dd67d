/*
 * Computes each club's average strength and writes it as MERCATO settings rows. This happens once
 * from the base tables when a career is created, and again later from the career's own tables.
 * Both passes get their averages from medie, and each runs inside one transaction that is
 * confirmed only after all of its rows are written.
 */
#include "core/LivelliMercato.h"
#include "core/Contesto.h"
#include "core/Impostazioni.h"

#include <QHash>
#include <vector>

namespace corvana {

namespace {

struct MediaSquadra {
    long long id;
    double media;
};

std::vector<MediaSquadra> medie(const QString& squadre, const QString& giocatori) {
    std::vector<MediaSquadra> r;
    // An inner join, so only clubs of the market competitions with at least one player in a slot
    // below 13 get an average; GROUP BY gives one row per club.
    Cursore c = DbSav().query(QStringLiteral("SELECT S.Id, AVG(G.Forza) FROM %1 S JOIN %2 G ON S.Id = G.Squadra "
                                             "WHERE S.Serie IN (%3) AND G.Posiz < 13 GROUP BY S.Id ORDER BY S.Id")
                                  .arg(squadre, giocatori, SerieMercato()));
    while (c.next()) r.push_back({static_cast<long long>(c.valore(0).toLong()), c.valore(1).toDouble()});
    return r;
}

}  // namespace

const QString& SerieMercato() {
    static const QString s = QStringLiteral(
        "'A','A2','B1A','B1B','B2A','B2B','B2C','B2D','C1A','C1B','C1C','C1D','C1E','C1F','C1G','C1H','ULE','FIBA','EU','FEC'");
    return s;
}

void CalcolaMercatoBase() {
    Database& db = DbSav();
    Transazione t(db);
    const QString tab = TabImpostazioni();
    for (const MediaSquadra& m : medie(QStringLiteral("SQUADRE_BASE"), QStringLiteral("GIOCATORI_BASE"))) {
        const QString id = QString::number(m.id);
        // A club that already has a MERCATO row with this exact id text is skipped, so a second
        // run adds nothing.
        if (db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'MERCATO' AND Valore = ?").arg(tab), {id}).toLong() > 0)
            continue;
        AggiungiImpostazione(QStringLiteral("MERCATO"), id, TestoNumero(m.media));
    }
    t.conferma();
}

void CalcolaMercato() {
    Database& db = DbSav();
    Transazione t(db);
    const QString tab = TabImpostazioni();
    // Every market row, read once in stored order and grouped by its club as
    // the database compares the text (letters without regard to case). A club
    // keeps its first row and loses the others; nothing below touches the
    // rows of another club.
    struct Riga {
        Valore rowid, formula;
    };
    QHash<QString, std::vector<Riga>> righe;
    {
        Cursore c = db.query(QStringLiteral("SELECT rowid, Valore, Formula FROM %1 WHERE Chiave = 'MERCATO' ORDER BY rowid").arg(tab));
        // Rows whose Valore is Null belong to no club and are left as they are.
        while (c.next())
            if (!c.valore(1).isNull()) righe[ChiaveNocase(c.valore(1).toString())].push_back({c.valore(0), c.valore(2)});
    }
    for (const MediaSquadra& m : medie(TabSquadre(), TabGiocatori())) {
        const QString id = QString::number(m.id);
        const auto club = righe.constFind(ChiaveNocase(id));
        if (club == righe.cend()) {
            // A new club gets the current average as both Formula and Descr, so its level starts
            // equal to its reference.
            AggiungiImpostazione(QStringLiteral("MERCATO"), id, TestoNumero(m.media), TestoNumero(m.media));
            continue;
        }
        const Riga& riga = club->front();
        const double rif = riga.formula.toDouble();
        // Example: Formula 70 and a current average of 68 give 70 + 2.5 × 2 = 75; a squad stronger
        // than its reference lowers the level.
        db.exec(QStringLiteral("UPDATE %1 SET Descr = ? WHERE rowid = ?").arg(tab), {TestoNumero(rif + 2.5 * (rif - m.media)), riga.rowid});
        // Rows after the first by rowid are deleted; clubs that do not appear in medie keep all
        // their rows untouched.
        for (size_t i = 1; i < club->size(); ++i) db.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(tab), {(*club)[i].rowid});
    }
    t.conferma();
}

}  // namespace corvana
