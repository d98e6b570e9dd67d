#pragma once
// Checks on a career as stored: a fingerprint of its whole content (to tell
// "exactly as before" from "exactly as after"), and the standings against
// the league games played.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <string>

namespace corvana {
class Database;
}

namespace corvana::test {

// The content of every table of the save database, independent of row
// order and storage (a VACUUM or rewritten rows change nothing). Left out:
// the save time of UTENTI and the referees the pre-match screen keeps for
// the coming match, which are not the day's work.
QByteArray ImprontaSalvataggio(Database& db);
// How a table's rows are told: as a set (a VACUUM or rows written again in
// another order change nothing), or in the order they were written (by
// rowid, as the game reads same-date games and bracket slots), for "the same,
// row for row".
enum class Righe { Insieme, InOrdine };
// The same, table by table (to name the tables that differ).
QMap<QString, QByteArray> ImpronteTabelle(Database& db, Righe righe = Righe::Insieme);
// The tables whose content differs between two of those, space-separated
// (an empty text when none does).
std::string TabelleDiverse(const QMap<QString, QByteArray>& a, const QMap<QString, QByteArray>& b);

// ImpronteTabelle of a connection, read again only when its file may have
// changed since the last reading: when the connection has changed a row
// (SQLite's count of the rows its INSERT, UPDATE and DELETE statements
// changed, a change rolled back since included) or the file's schema, when
// another connection has committed a change to the file, or when it is
// another connection. Otherwise the last reading is given again, which
// reading the tables again would give too: for a test that reads them
// often (the sweep, before and after each screen it opens).
class ImpronteRicordate {
public:
    QMap<QString, QByteArray> leggi(Database& db);

private:
    const void* connessione_ = nullptr;
    QString segno_;  // the counts of the last reading
    QMap<QString, QByteArray> ultime_;
};

// Every league club's counters (home and away wins, losses, points for and
// against) against the league games of the calendar with a score: an
// empty text when they agree, otherwise the first club that does not.
QString DifferenzeClassifica(Database& db, int slot);

}  // namespace corvana::test
