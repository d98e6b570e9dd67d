/*
 * Builds the scratch table of one player's stints. It first copies his archived rows from the
 * history table in Progr order, then appends his live league row and his live cup row under the
 * current-season Progr. When asked, it removes those two live rows again. The statements must run
 * in this order on the same save database, because every INSERT and DELETE targets the temp table
 * that the CREATE has just made.
 */
#include "stats/StoricoGiocatore.h"

#include "core/Contesto.h"
#include "core/Schema.h"
#include "platform/db/Database.h"
#include "stats/FigureStatistiche.h"

#include <QStringList>

namespace corvana {

void PreparaStoricoGiocatore(int idGiocatore, bool senzaStagioneCorrente) {
    Database& db = DbSav();
    const QString storico = TabGiocatoriStorico();
    // Dropping first lets CREATE ... AS SELECT rebuild the table with the history table's columns
    // on every call.
    db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.TmpStoricoGiocatore"));
    db.exec(QStringLiteral("CREATE TEMP TABLE TmpStoricoGiocatore AS SELECT * FROM %1 WHERE Id = ? ORDER BY Progr, rowid").arg(storico),
            {idGiocatore});

    // This season's rows carry the year by which its season-end rows will be archived.
    const int anno = AnnoUltimaData();
    // The three lists keep the statistics columns in one order, so each selected value lands in
    // its own column: for a column X, colonne gets X, daGiocatore g.X and daCoppa c.X.
    QStringList colonne, daGiocatore, daCoppa;
    for (const QString& s : ColonneStatistiche()) {
        colonne << s;
        daGiocatore << QStringLiteral("g.") + s;
        daCoppa << QStringLiteral("c.") + s;
    }
    const QString elenco = QStringLiteral("Id, %1, Anno, Serie, Team, Progr").arg(colonne.join(QStringLiteral(", ")));
    db.exec(QStringLiteral("INSERT INTO temp.TmpStoricoGiocatore (%1) SELECT g.Id, %2, ?, IFNULL(q.Serie, ''), g.Squadra, ? "
                           "FROM %3 g LEFT JOIN %4 q ON q.Id = g.Squadra WHERE g.Id = ?")
                .arg(elenco, daGiocatore.join(QStringLiteral(", ")), TabGiocatori(), TabSquadre()),
            {anno, kProgrStagioneCorrente, idGiocatore});
    // The cup row takes its club from the live player row through an inner join and gets the fixed
    // series 'COP'. A player with no cup record adds nothing here.
    db.exec(QStringLiteral("INSERT INTO temp.TmpStoricoGiocatore (%1) SELECT c.Id, %2, ?, 'COP', g.Squadra, ? "
                           "FROM %3 c JOIN %4 g ON g.Id = c.Id WHERE c.Id = ?")
                .arg(elenco, daCoppa.join(QStringLiteral(", ")), TabGiocatoriCoppe(), TabGiocatori()),
            {anno, kProgrStagioneCorrente, idGiocatore});
    // Only rows carrying kProgrStagioneCorrente are deleted, which removes the live rows just
    // inserted.
    if (senzaStagioneCorrente) db.exec(QStringLiteral("DELETE FROM temp.TmpStoricoGiocatore WHERE Progr = ?"), {kProgrStagioneCorrente});
}

}  // namespace corvana
