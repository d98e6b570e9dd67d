/*
 * Keeps season-summary rows in the settings table: Chiave the kind, Valore the season, Formula the
 * slot, Descr the club id. Rows come back in insertion order. Deleting clears one kind for every
 * season at once.
 */
#include "season/RigheRiepilogo.h"

#include "core/Contesto.h"
#include "platform/db/Database.h"

namespace corvana {

void CancellaRigheRiepilogo(const QString& chiave) {
    DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = ?").arg(TabImpostazioni()), {chiave});
}

void ScriviRigaRiepilogo(const QString& chiave, int anno, const QString& formula, int idSquadra) {
    DbSav().exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula, Descr) VALUES (?, ?, ?, ?)").arg(TabImpostazioni()),
                 {chiave, QString::number(anno), formula, QString::number(idSquadra)});
}

std::vector<std::pair<QString, int>> LeggiRigheRiepilogo(const QString& chiave, int anno) {
    std::vector<std::pair<QString, int>> r;
    Cursore c =
        DbSav().query(QStringLiteral("SELECT Formula, Descr FROM %1 WHERE Chiave = ? AND Valore = ? ORDER BY rowid").arg(TabImpostazioni()),
                      {chiave, QString::number(anno)});
    while (c.next()) r.emplace_back(c.valore(0).toString(), c.valore(1).toInt());
    return r;
}

// Slots are 1-based numbers. A slot out of range or not numeric is ignored, and for a repeated
// slot the later row wins. With posti 6, a row with slot "5" fills r[4].
std::vector<int> ClubPerPosto(const QString& chiave, int anno, int posti) {
    std::vector<int> r(static_cast<size_t>(posti), 0);
    for (const auto& [posto, id] : LeggiRigheRiepilogo(chiave, anno)) {
        const int i = posto.toInt();
        if (i >= 1 && i <= posti) r[static_cast<size_t>(i - 1)] = id;
    }
    return r;
}

}  // namespace corvana
