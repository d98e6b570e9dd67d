#include "season/OrdineGiocatori.h"

#include "core/Contesto.h"
#include "platform/db/Database.h"

namespace corvana {

void RiordinaGiocatori() {
    Database& db = DbSav();
    const QString g = TabGiocatori();
    // The copy takes each column's affinity from the table, and a value that
    // has been through an affinity once comes back from it unchanged: every
    // row returns exactly as it was, only to another place.
    db.exec(QStringLiteral("DROP TABLE IF EXISTS temp.OrdineGiocatori"));
    db.exec(QStringLiteral("CREATE TEMP TABLE OrdineGiocatori AS SELECT * FROM %1 ORDER BY Squadra, Id, rowid").arg(g));
    db.exec(QStringLiteral("DELETE FROM %1").arg(g));
    db.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM temp.OrdineGiocatori ORDER BY rowid").arg(g));
    db.exec(QStringLiteral("DROP TABLE temp.OrdineGiocatori"));
}

}  // namespace corvana
