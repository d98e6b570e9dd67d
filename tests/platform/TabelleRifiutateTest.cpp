// The refusal of whole tables the sweep stands on (support/LetturaRifiutata.h,
// TabelleRifiutate): every statement that reads a refused table, or writes
// it, fails as it is prepared, whether or not it would find a row and
// however it reaches the table; the authoriser's refusals are counted, each
// once; what it does not name reads and takes writes; and once it is over
// every table reads and takes writes as before, no view left behind.
#include "PasswordDiProva.h"
#include "platform/db/Database.h"
#include "support/LetturaRifiutata.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sqlcipher/sqlite3.h>
#include <string>

using namespace corvana;

namespace {

using test::kPassword;

// A statement on the table %1 (of the file %2), and how it is refused: by
// the authoriser, counted, or by the view in front, with SQLite's own error.
struct Istruzione {
    const char* nome;
    const char* sql;
    bool contata = true;
};

const Istruzione kIstruzioni[] = {
    {"its columns", "SELECT Id, Nome FROM %1"},
    {"its rows counted", "SELECT count(*) FROM %1"},
    {"whether it has a row", "SELECT 1 FROM %1 LIMIT 1"},
    {"EXISTS", "SELECT EXISTS (SELECT 1 FROM %1)"},
    {"a row by its key", "SELECT Nome FROM %1 WHERE Id = 1"},
    {"by rowid", "SELECT rowid FROM %1 WHERE rowid = 1"},
    {"named with its file", "SELECT Nome FROM %2.%1"},
    // reached only for a row of another table, which has none
    {"after a table with no row", "SELECT L.Id FROM Libera_7 L LEFT JOIN %1 T ON T.Id = L.Id"},
    {"in a branch never taken", "SELECT CASE WHEN 0 THEN (SELECT count(*) FROM %1) END"},
    {"an insert", "INSERT INTO %1 (Id) VALUES (9)"},
    {"an update named with its file", "UPDATE %2.%1 SET Nome = 'x'"},
    {"a delete named with its file", "DELETE FROM %2.%1"},
    {"with its index", "SELECT Nome FROM %1 INDEXED BY Indice_%1 WHERE Id = 1", false},
    {"an update", "UPDATE %1 SET Nome = 'x' WHERE Id = 1", false},
    {"a delete", "DELETE FROM %1", false},
};

class TabelleRifiutateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        {
            const std::unique_ptr<Database> base = Database::apri(dir.filePath("base.vrn"), kPassword, true);
            base->script("CREATE TABLE SQUADRE_BASE (Id INTEGER, Nome TEXT); CREATE INDEX Indice_SQUADRE_BASE ON SQUADRE_BASE (Id);"
                         "CREATE TABLE NOMI_BASE (Id INTEGER, Nome TEXT); INSERT INTO NOMI_BASE (Id, Nome) VALUES (1, 'Rossi');");
        }
        db = Database::apri(dir.filePath("prova.sav"), kPassword, true);
        db->script("CREATE TABLE Giocatori_7 (Id INTEGER, Nome TEXT); CREATE INDEX Indice_Giocatori_7 ON Giocatori_7 (Id);"
                   "INSERT INTO Giocatori_7 (Id, Nome) VALUES (1, 'Rossi'), (2, 'Bianchi');"
                   "CREATE TABLE Vuota_7 (Id INTEGER, Nome TEXT); CREATE INDEX Indice_Vuota_7 ON Vuota_7 (Id);"
                   "CREATE TABLE Libera_7 (Id INTEGER, Nome TEXT);");
        db->attach(dir.filePath("base.vrn"), QStringLiteral("base"), kPassword);
    }
    // Every table's rows, for what a refused statement must have left alone.
    QString righe() {
        QString r;
        for (const char* t : {"Giocatori_7", "Vuota_7", "Libera_7", "base.SQUADRE_BASE", "base.NOMI_BASE"})
            r += QLatin1String(t) + QStringLiteral(": ") +
                 db->scalar(QStringLiteral("SELECT group_concat(Id || Nome) FROM %1").arg(QLatin1String(t))).toString() +
                 QStringLiteral("; ");
        return r;
    }
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
};

TEST_F(TabelleRifiutateTest, EveryStatementThatReadsOrWritesARefusedTableFailsAsItIsPreparedWhetherOrNotItFindsARow) {
    struct Tabella {
        const char* file;
        const char* nome;
        bool vuota;
    };
    const Tabella tabelle[] = {{"main", "Giocatori_7", false}, {"main", "Vuota_7", true}, {"base", "SQUADRE_BASE", true}};
    const QString prima = righe();
    // a statement run before the refusal, kept prepared
    const QString tenuta = QStringLiteral("SELECT count(*) FROM Vuota_7");
    EXPECT_EQ(db->scalar(tenuta).toInt(), 0);
    int rifiutate = 0;
    {
        std::vector<std::pair<QString, QString>> nomi;
        for (const Tabella& t : tabelle) nomi.emplace_back(QLatin1String(t.file), QLatin1String(t.nome));
        const test::TabelleRifiutate rifiuto(*db, nomi, &rifiutate);
        for (const Tabella& t : tabelle)
            for (const Istruzione& i : kIstruzioni) {
                SCOPED_TRACE(std::string(t.nome) + (t.vuota ? " (no row)" : "") + ", " + i.nome);
                const int contate = rifiutate;
                try {
                    db->exec(QString::fromLatin1(i.sql)
                                 .replace(QLatin1String("%1"), QLatin1String(t.nome))
                                 .replace(QLatin1String("%2"), QLatin1String(t.file)));
                    ADD_FAILURE() << "not refused";
                } catch (const ErroreDb& e) {
                    EXPECT_EQ(e.codice(), i.contata ? SQLITE_AUTH : SQLITE_ERROR) << e.messaggio().toStdString();
                }
                EXPECT_EQ(rifiutate, contate + (i.contata ? 1 : 0));
            }
        const int contate = rifiutate;
        EXPECT_THROW(db->scalar(tenuta), ErroreDb);
        EXPECT_THROW(db->cerca(QStringLiteral("Vuota_7"), 1, QStringLiteral("Nome")), ErroreDb);
        EXPECT_EQ(rifiutate, contate + 2);
        // what it does not name reads and takes writes
        EXPECT_EQ(db->scalar("SELECT Nome FROM base.NOMI_BASE WHERE Id = 1").toString(), "Rossi");
        db->exec("INSERT INTO Libera_7 (Id) VALUES (1)");
        db->exec("DELETE FROM Libera_7");
        EXPECT_EQ(rifiutate, contate + 2);
    }
    EXPECT_EQ(righe(), prima);
    EXPECT_EQ(db->scalar(tenuta).toInt(), 0);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM sqlite_temp_master").toInt(), 0) << "a view of the refusal left behind";
    db->exec("INSERT INTO Vuota_7 (Id, Nome) VALUES (3, 'Verdi')");
    EXPECT_EQ(db->scalar("SELECT Nome FROM Vuota_7 INDEXED BY Indice_Vuota_7 WHERE Id = 3").toString(), "Verdi");
}

}  // namespace
