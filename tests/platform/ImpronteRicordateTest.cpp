// The fingerprints the sweep reads before and after each screen, read again
// only when the file may have changed: whatever changed the tables, the
// reading given is the one the tables give now, never an older one.
#include "PasswordDiProva.h"
#include "platform/db/Database.h"
#include "support/StatoCarriera.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace corvana;

namespace {

using test::kPassword;

// The cases share one database and one `ricordate` and run in order, so each case starts from what
// the earlier ones left behind.
TEST(ImpronteRicordate, AfterEveryKindOfWriteTheReadingIsTheOneTheTablesGiveNow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString percorso = dir.filePath(QStringLiteral("prova.sav"));
    // The file is kept at `percorso` so the last two cases can open a second connection on the
    // same file.
    const std::unique_ptr<Database> db = Database::apri(percorso, kPassword, true);
    db->exec("CREATE TABLE Giocatori_7 (Id INTEGER PRIMARY KEY, Forza REAL)");
    db->exec("CREATE TABLE Squadre_7 (Id INTEGER, Nome TEXT)");
    db->exec("INSERT INTO Giocatori_7 (Id, Forza) VALUES (1, 700), (2, 650)");
    db->exec("INSERT INTO Squadre_7 (Id, Nome) VALUES (3, 'Aquile')");
    struct Caso {
        const char* nome;
        std::function<void()> scrivi;
    };
    // "nothing written again" comes right after an update, so it checks that the reading that was
    // just refreshed holds steady when nothing changes; "a table dropped" removes the table made
    // by "a new table".
    const Caso casi[] = {
        {"nothing written", [] {}},
        {"an update", [&] { db->exec("UPDATE Giocatori_7 SET Forza = 710 WHERE Id = 1"); }},
        {"nothing written again", [] {}},
        {"an insert", [&] { db->exec("INSERT INTO Squadre_7 (Id, Nome) VALUES (4, 'Delfini')"); }},
        {"a row replaced", [&] { db->exec("INSERT OR REPLACE INTO Giocatori_7 (Id, Forza) VALUES (2, 600)"); }},
        {"a DELETE without WHERE", [&] { db->exec("DELETE FROM Squadre_7"); }},
        {"a write by a trigger alone",
         [&] {
             db->exec("CREATE TEMP VIEW Nuove AS SELECT Id, Nome FROM Squadre_7");
             // The insert reaches Squadre_7 only through the trigger, so no statement the test
             // runs names that table.
             db->exec("CREATE TEMP TRIGGER Nuova INSTEAD OF INSERT ON Nuove BEGIN INSERT INTO Squadre_7 (Id) VALUES (NEW.Id); END");
             db->exec("INSERT INTO Nuove (Id) VALUES (5)");
             // Dropping the view takes its trigger with it, and nothing temporary is left for
             // later cases.
             db->exec("DROP VIEW temp.Nuove");
         }},
        {"a write rolled back",
         [&] {
             // No `conferma` is called, so leaving the scope ends the transaction without
             // committing the update.
             Transazione t(*db);
             db->exec("UPDATE Giocatori_7 SET Forza = 0");
         }},
        {"a new table", [&] { db->exec("CREATE TABLE Tab_7 (Chiave TEXT)"); }},
        {"a column added", [&] { db->exec("ALTER TABLE Squadre_7 ADD COLUMN Soldi REAL DEFAULT 5"); }},
        {"a table dropped", [&] { db->exec("DROP TABLE Tab_7"); }},
        {"another connection's write", [&] { Database::apri(percorso, kPassword)->exec("UPDATE Giocatori_7 SET Forza = 1"); }},
        {"another connection's new table", [&] { Database::apri(percorso, kPassword)->exec("CREATE TABLE Altra_7 (x)"); }},
    };
    // This is made once, outside the loop, so a reading it kept from an earlier case would show up
    // as a difference here.
    test::ImpronteRicordate ricordate;
    for (const Caso& c : casi) {
        c.scrivi();
        // An empty result means no table differs; the case name shows which write left an
        // out-of-date reading.
        EXPECT_EQ(test::TabelleDiverse(ricordate.leggi(*db), test::ImpronteTabelle(*db)), "") << c.nome;
    }
}

}  // namespace
