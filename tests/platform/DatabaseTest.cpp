#include "platform/db/Database.h"
#include "PasswordDiProva.h"
#include "platform/db/Conferme.h"
#include "support/LetturaRifiutata.h"
#include "support/Processi.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlcipher/sqlite3.h>
#include <sys/resource.h>

using namespace corvana;

namespace {

using test::kPassword;

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        db = Database::apri(percorso(), kPassword, true);
        db->exec("CREATE TABLE Giocatori_7 (Id INTEGER, Cognome TEXT COLLATE NOCASE, Forza REAL, Nota TEXT COLLATE NOCASE)");
        db->exec("INSERT INTO Giocatori_7 (Id, Cognome, Forza, Nota) VALUES (?, ?, ?, ?)", {1, "Rossi", 812.5, Valore::null()});
        db->exec("INSERT INTO Giocatori_7 (Id, Cognome, Forza, Nota) VALUES (?, ?, ?, ?)", {2, "Bianchi", 640, "panchina"});
    }
    QString percorso() const { return dir.filePath("prova.sav"); }
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
};

TEST_F(DatabaseTest, TextRoundTripsThroughBoundParameters) {
    const QString testi[] = {
        QStringLiteral("D'Antoni"),
        QStringLiteral("100% \"vero\""),
        QStringLiteral("a_b%c\\d"),
        QStringLiteral("Nicolò Ferrè, Cantù"),
        QStringLiteral("'); DROP TABLE Giocatori_7; --"),
        QString(),
    };
    int id = 100;
    for (const QString& t : testi) {
        db->exec("INSERT INTO Giocatori_7 (Id, Cognome) VALUES (?, ?)", {id, t});
        EXPECT_EQ(db->cerca("Giocatori_7", id, "Cognome").toString(), t);
        EXPECT_EQ(db->scalar("SELECT count(*) FROM Giocatori_7 WHERE Cognome = ?", {t}).toInt(), 1) << t.toStdString();
        ++id;
    }
    EXPECT_TRUE(db->esisteTabella("giocatori_7"));
}

// Annota(n, x) is x in the statement, and hands x back as note n, typed as
// the statement worked it out; a note taken is empty until written again.
TEST_F(DatabaseTest, AStatementHandsBackTheValuesItWorksOutAsNotes) {
    db->exec("UPDATE Giocatori_7 SET Forza = Annota(0, Forza + ?), Nota = Annota(1, Nota) WHERE Id = 1", {1.5});
    const Valore forza = db->prendiNota(0), nota = db->prendiNota(1);
    EXPECT_EQ(forza.tipo(), Valore::Tipo::Reale);
    EXPECT_EQ(forza.toDouble(), 814.0);
    EXPECT_EQ(nota.tipo(), Valore::Tipo::Null);
    EXPECT_EQ(db->cerca("Giocatori_7", 1, "Forza").toDouble(), 814.0);
    EXPECT_EQ(db->prendiNota(0).tipo(), Valore::Tipo::Empty);
    EXPECT_EQ(db->prendiNota(1).tipo(), Valore::Tipo::Empty);

    EXPECT_EQ(db->scalar("SELECT Annota(3, ?) || Annota(-1, 'b') || Annota(4, 'c')", {QStringLiteral("Nicolò Ferrè")}).toString(),
              QStringLiteral("Nicolò Ferrèbc"));
    EXPECT_EQ(db->prendiNota(3).toString(), QStringLiteral("Nicolò Ferrè"));
    EXPECT_EQ(db->prendiNota(4).tipo(), Valore::Tipo::Empty);
    // Each row's call keeps its own value: the last row's stays.
    db->exec("UPDATE Giocatori_7 SET Forza = Annota(2, Id * 10) WHERE Id IN (1, 2)");
    EXPECT_EQ(db->prendiNota(2).toLong(), 20);
}

// Short texts read again are shared, not made again: more of them than the
// connection keeps, of the same lengths, each reads back as itself.
TEST_F(DatabaseTest, ManyShortTextsReadBackEachAsItself) {
    QStringList testi;
    const QString lettere = QStringLiteral("abcdefghijklmnopqrsè");
    for (QChar a : lettere)
        for (QChar b : lettere) testi << QString(a) + b;
    testi << QStringLiteral("12345678") << QStringLiteral("123456789") << QStringLiteral("Cantù");
    Transazione t(*db);
    for (int i = 0; i < testi.size(); ++i) db->exec("INSERT INTO Giocatori_7 (Id, Cognome) VALUES (?, ?)", {1000 + i, testi[i]});
    for (int giro = 0; giro < 2; ++giro) {
        Cursore c = db->query("SELECT Id, Cognome FROM Giocatori_7 WHERE Id >= 1000 ORDER BY rowid");
        int letti = 0;
        while (c.next()) {
            EXPECT_EQ(c.valore(1).toString(), testi[c.valore(0).toInt() - 1000]);
            ++letti;
        }
        EXPECT_EQ(letti, testi.size());
    }
}

// The statement cache hashes only part of a text: texts alike but for one
// character anywhere each run as themselves, asked again in turn.
TEST_F(DatabaseTest, StatementsAlikeButForOneCharacterEachRunAsThemselves) {
    const QString base(40, QLatin1Char('a'));
    QStringList letterali{base};
    for (int i = 0; i < base.size(); ++i) letterali << QString(base).replace(i, 1, QLatin1Char('b'));
    for (int giro = 0; giro < 3; ++giro)
        for (const QString& l : letterali) ASSERT_EQ(db->scalar("SELECT '" + l + "' FROM Giocatori_7 WHERE Id = 1").toString(), l) << giro;
}

TEST_F(DatabaseTest, LikeMatchesEscapedUserTextLiterally) {
    db->exec("INSERT INTO Giocatori_7 (Id, Cognome) VALUES (?, ?)", {10, "50%_off"});
    db->exec("INSERT INTO Giocatori_7 (Id, Cognome) VALUES (?, ?)", {11, "50xyoff"});
    const auto conta = [&](const QString& cerca) {
        return db->scalar("SELECT count(*) FROM Giocatori_7 WHERE Cognome LIKE ? ESCAPE '\\'", {EscapeLike(cerca) + "%"}).toInt();
    };
    EXPECT_EQ(conta("50%_"), 1);
    EXPECT_EQ(conta("ROSS"), 1);  // the game compares text without regard to case
}

TEST_F(DatabaseTest, KeyedLookupTellsEmptyFromNull) {
    EXPECT_TRUE(db->cerca("Giocatori_7", 999, "Nota").isEmpty());
    EXPECT_TRUE(db->cerca("Giocatori_7", 0, "Nota").isEmpty());
    const Valore nullo = db->cerca("Giocatori_7", 1, "Nota");
    EXPECT_TRUE(nullo.isNull());
    EXPECT_FALSE(nullo.isEmpty());
    EXPECT_EQ(db->cerca("Giocatori_7", 1, "Forza").toDouble(), 812.5);
    EXPECT_EQ(db->cerca("Giocatori_7", 2, "Nota").toString(), "panchina");
    // Empty and Null read as 0 and "".
    EXPECT_EQ(Valore().toInt(), 0);
    EXPECT_EQ(nullo.toString(), "");
    EXPECT_TRUE(db->scalar("SELECT Id FROM Giocatori_7 WHERE Id = ?", {42}).isEmpty());
}

TEST_F(DatabaseTest, RolledBackTransactionLeavesTablesAsBefore) {
    {
        Transazione t(*db);
        db->exec("UPDATE Giocatori_7 SET Forza = 0");
        {
            Transazione interna(*db);
            db->exec("DELETE FROM Giocatori_7 WHERE Id = 2");
            interna.conferma();
        }
        // no conferma(): everything above is undone
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 2);
    EXPECT_EQ(db->cerca("Giocatori_7", 1, "Forza").toDouble(), 812.5);

    {
        Transazione t(*db);
        db->exec("UPDATE Giocatori_7 SET Forza = 700 WHERE Id = 2");
        {
            Transazione interna(*db);
            db->exec("DELETE FROM Giocatori_7");
        }  // the inner block is undone, the outer goes on
        t.conferma();
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 2);
    EXPECT_EQ(db->cerca("Giocatori_7", 2, "Forza").toInt(), 700);
}

// A watched table names the rows written since it was last asked for, by
// every kind of write, and says "all of them" whenever it cannot name them
// all: a reader keeping rows in memory trusts it to miss none.
TEST_F(DatabaseTest, AWatchedTableNamesTheRowsWrittenSinceItWasLastAskedOrSaysAll) {
    db->exec("CREATE TABLE Squadre_7 (Id INTEGER, Stato TEXT)");
    db->exec("CREATE TABLE Unica_7 (Id INTEGER UNIQUE)");
    using Righe = std::vector<int64_t>;
    const auto tutte = std::nullopt;
    struct Caso {
        const char* nome;
        std::function<void()> scrivi;
        std::optional<Righe> attese;  // none: every row may have changed
    };
    const Caso casi[] = {
        {"the first reading", [] {}, tutte},
        {"nothing written", [] {}, Righe{}},
        {"an update, an insert, a delete, the same row twice, another table",
         [&] {
             db->exec("UPDATE Giocatori_7 SET Forza = 1 WHERE Id = 2");
             db->exec("INSERT INTO Giocatori_7 (Id) VALUES (3)");
             db->exec("DELETE FROM Giocatori_7 WHERE Id = 1");
             db->exec("UPDATE Giocatori_7 SET Forza = 2 WHERE Id = 2");
             db->exec("INSERT INTO Squadre_7 (Id) VALUES (50)");
         },
         Righe{1, 2, 3}},
        {"a confirmed transaction, an empty update",
         [&] {
             Transazione t(*db);
             db->exec("UPDATE Giocatori_7 SET Forza = Forza WHERE Id = 3");
             db->exec("UPDATE Giocatori_7 SET Forza = 0 WHERE Id = 99");
             t.conferma();
         },
         Righe{3}},
        {"a DELETE without WHERE", [&] { db->exec("DELETE FROM Giocatori_7"); }, Righe{2, 3}},
        {"the rows of a rolled-back savepoint",
         [&] {
             Transazione t(*db);
             db->exec("INSERT INTO Giocatori_7 (Id) VALUES (4)");
             Transazione interna(*db);
             db->exec("UPDATE Giocatori_7 SET Forza = 5");
         },
         tutte},
        {"a rollback by SQL", [&] { db->script("BEGIN; INSERT INTO Giocatori_7 (Id) VALUES (6); ROLLBACK"); }, tutte},
        {"a new table", [&] { db->exec("CREATE TABLE Altra_7 (x)"); }, tutte},
        {"another connection's write", [&] { Database::apri(percorso(), kPassword)->exec("INSERT INTO Giocatori_7 (Id) VALUES (7)"); },
         tutte},
        {"more rows than are kept",
         [&] {
             Transazione t(*db);
             db->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 70000) "
                      "INSERT INTO Giocatori_7 (Id) SELECT i FROM n");
             t.conferma();
         },
         tutte},
        {"nothing written again", [] {}, Righe{}},
        {"a statement moving rows to other rowids", [&] { db->exec("UPDATE Giocatori_7 SET rowid = rowid + 100000 WHERE Id = 7"); }, tutte},
        {"and from then on", [] {}, tutte},
    };
    for (const Caso& c : casi) {
        c.scrivi();
        const Database::RigheScritte r = db->righeScritte("giocatori_7");
        EXPECT_EQ(r.tutte, !c.attese) << c.nome;
        if (c.attese) {
            EXPECT_EQ(r.rowid, *c.attese) << c.nome;
        }
    }
    // A reader's own write takes back its naming only when it named the one
    // row meant, and a row named before the write stays named (another table:
    // the first one's rows can no longer be named).
    for (int id = 1; id <= 3; ++id) db->exec("INSERT INTO Squadre_7 (Id) VALUES (?)", {id});
    db->righeScritte("Squadre_7");
    const auto ritira = [&](const char* dove, int64_t rowid) {
        const size_t segno = db->righeNominate("Squadre_7");
        db->exec(QStringLiteral("UPDATE Squadre_7 SET Stato = 'A' WHERE %1").arg(QLatin1String(dove)));
        return db->ritiraRiga("Squadre_7", segno, rowid);
    };
    const int64_t r1 = db->scalar("SELECT rowid FROM Squadre_7 WHERE Id = 1").toLong();
    const int64_t r2 = db->scalar("SELECT rowid FROM Squadre_7 WHERE Id = 2").toLong();
    const int64_t r3 = db->scalar("SELECT rowid FROM Squadre_7 WHERE Id = 3").toLong();
    EXPECT_TRUE(ritira("Id = 1", r1));
    EXPECT_FALSE(ritira("Id IN (2, 3)", r2));
    EXPECT_FALSE(ritira("Id = 1", r2));
    db->exec("UPDATE Squadre_7 SET Stato = 'B' WHERE Id = 3");
    EXPECT_TRUE(ritira("Id = 3", r3));
    EXPECT_EQ(db->righeScritte("Squadre_7").rowid, (Righe{r1, r2, r3}));
    EXPECT_TRUE(ritira("Id = 2", r2));
    EXPECT_EQ(db->righeScritte("Squadre_7").rowid, Righe{});
    {
        Transazione t(*db);
        EXPECT_TRUE(ritira("Id = 2", r2));
    }
    EXPECT_TRUE(db->righeScritte("Squadre_7").tutte);

    // A unique index lets a replacing write remove rows unseen.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(db->righeScritte("Unica_7").tutte);

    // A watched table is dropped as asked, and its rows then are all gone.
    db->exec("DELETE FROM Squadre_7 WHERE Id = 1");
    db->exec("DROP TABLE Squadre_7");
    EXPECT_FALSE(db->esisteTabella("Squadre_7"));
    EXPECT_TRUE(db->righeScritte("Squadre_7").tutte);
    db->exec("DROP TABLE IF EXISTS main.Giocatori_7");
    EXPECT_FALSE(db->esisteTabella("Giocatori_7"));
}

// A table's written rows have one reader: a second one is refused, and the
// first still gets every row written since its last look.
// A table's version changes with every write of its rows, whatever the
// statement, and never otherwise: whoever keeps some of its rows in memory
// reads them again exactly when it changes.
TEST_F(DatabaseTest, ATablesVersionChangesWithEveryWriteOfItsRowsAWholeDeleteToo) {
    db->exec("CREATE TABLE Squadre_7 (Id INTEGER, Stato TEXT)");
    db->exec("INSERT INTO Squadre_7 (Id) VALUES (50), (51)");
    struct Caso {
        const char* nome;
        std::function<void()> scrivi;
        bool cambia;
    };
    const Caso casi[] = {
        {"nothing written", [] {}, false},
        {"another table written", [&] { db->exec("UPDATE Giocatori_7 SET Forza = 1"); }, false},
        {"an update", [&] { db->exec("UPDATE Squadre_7 SET Stato = 'ITA' WHERE Id = 50"); }, true},
        {"an insert", [&] { db->exec("INSERT INTO Squadre_7 (Id) VALUES (52)"); }, true},
        {"a DELETE without WHERE", [&] { db->exec("DELETE FROM Squadre_7"); }, true},
        {"a DELETE without WHERE of an empty table", [&] { db->exec("DELETE FROM Squadre_7"); }, false},
        {"a DELETE without WHERE in a transaction",
         [&] {
             db->exec("INSERT INTO Squadre_7 (Id) VALUES (53)");
             const uint64_t prima = db->versioneTabella("Squadre_7");
             Transazione t(*db);
             db->exec("DELETE FROM squadre_7");
             t.conferma();
             EXPECT_NE(db->versioneTabella("Squadre_7"), prima);
         },
         true},
        {"a rolled-back savepoint", [&] { Transazione t(*db); }, true},
    };
    uint64_t versione = db->versioneTabella("Squadre_7");
    for (const Caso& c : casi) {
        c.scrivi();
        const uint64_t dopo = db->versioneTabella("Squadre_7");
        EXPECT_EQ(dopo != versione, c.cambia) << c.nome;
        versione = dopo;
    }
    EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Squadre_7").toInt(), 0);
}

// A caller's authoriser is asked first, about every statement as it is
// prepared: what it refuses fails there, what it silences reads as Null,
// and a statement kept from before it is prepared again under it; what it
// lets pass goes on under the connection's own (a DELETE without WHERE of
// a watched table still names its rows). Taken off, with or without the
// connection's own standing, the kept statements read as before.
TEST_F(DatabaseTest, ACallersAuthoriserIsAskedFirstAndAStatementKeptFromBeforeIsPreparedAgainUnderIt) {
    const QString cognome = QStringLiteral("SELECT Cognome FROM Giocatori_7 WHERE Id = 1");
    const QString nota = QStringLiteral("SELECT Nota FROM Giocatori_7 WHERE Id = 2");
    const Database::Autorizzazione autorizza = [](void* chiesti, int azione, const char* tabella, const char* colonna, const char*,
                                                  const char*) {
        ++*static_cast<int*>(chiesti);
        if (azione != SQLITE_READ || qstricmp(tabella, "Giocatori_7") != 0) return SQLITE_OK;
        if (qstricmp(colonna, "Nota") == 0) return SQLITE_IGNORE;
        return qstricmp(colonna, "Cognome") == 0 ? SQLITE_DENY : SQLITE_OK;
    };
    for (const bool sorvegliata : {false, true}) {
        SCOPED_TRACE(sorvegliata ? "a table watched" : "nothing watched");
        db->exec("CREATE TABLE Squadre_7 (Id INTEGER)");
        db->exec("INSERT INTO Squadre_7 (Id) VALUES (50), (51)");
        if (sorvegliata) {
            EXPECT_TRUE(db->righeScritte("Squadre_7").tutte);
        }
        // both kept from before the authoriser
        EXPECT_EQ(db->scalar(cognome).toString(), "Rossi");
        EXPECT_EQ(db->scalar(nota).toString(), "panchina");
        int chiesti = 0;
        db->impostaAutorizzazione(autorizza, &chiesti);
        try {
            db->scalar(cognome);
            ADD_FAILURE() << "the kept statement ran unrefused";
        } catch (const ErroreDb& e) {
            EXPECT_EQ(e.codice(), SQLITE_AUTH);
        }
        EXPECT_TRUE(db->scalar(nota).isNull());
        EXPECT_GT(chiesti, 0);
        db->exec("DELETE FROM Squadre_7");
        if (sorvegliata) {
            const Database::RigheScritte r = db->righeScritte("Squadre_7");
            EXPECT_FALSE(r.tutte);
            EXPECT_EQ(r.rowid, (std::vector<int64_t>{1, 2}));
        }
        db->impostaAutorizzazione(nullptr, nullptr);
        chiesti = 0;
        EXPECT_EQ(db->scalar(cognome).toString(), "Rossi");
        EXPECT_EQ(db->scalar(nota).toString(), "panchina");
        EXPECT_EQ(chiesti, 0);
        db->exec("INSERT INTO Squadre_7 (Id) VALUES (52)");
        db->exec("DELETE FROM Squadre_7");
        if (sorvegliata) {
            EXPECT_EQ(db->righeScritte("Squadre_7").rowid, (std::vector<int64_t>{1}));
        }
        db->exec("DROP TABLE Squadre_7");
    }
}

TEST_F(DatabaseTest, ASecondReaderOfATablesWrittenRowsIsRefused) {
    db->exec("CREATE TABLE Squadre_7 (Id INTEGER)");
    const int primo = 0, secondo = 0;
    db->righeScritte("Giocatori_7", &primo);
    db->exec("UPDATE Giocatori_7 SET Forza = 1 WHERE Id = 2");
    EXPECT_THROW(db->righeScritte("giocatori_7", &secondo), ErroreDb);
    EXPECT_THROW(db->righeScritte("Giocatori_7"), ErroreDb);
    const Database::RigheScritte r = db->righeScritte("Giocatori_7", &primo);
    EXPECT_FALSE(r.tutte);
    EXPECT_EQ(r.rowid, std::vector<int64_t>{2});
    // Another table may have another reader.
    EXPECT_TRUE(db->righeScritte("Squadre_7", &secondo).tutte);
}

TEST_F(DatabaseTest, AJoinedBlockHasNoSavepointAndAnUnconfirmedOneUndoesTheWholeAction) {
    int savepoint = 0;
    sqlite3_trace_v2(
        db->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* n, void*, void* x) {
            if (QByteArray(static_cast<const char*>(x)).startsWith("SAVEPOINT")) ++*static_cast<int*>(n);
            return 0;
        },
        &savepoint);
    const auto forza = [&](int id) { return db->cerca("Giocatori_7", id, "Forza").toDouble(); };
    {
        Transazione t(*db);
        for (int i = 0; i < 3; ++i) {
            Transazione unita(*db, Transazione::Annidata::Unita);
            db->exec("UPDATE Giocatori_7 SET Forza = Forza + 1 WHERE Id = 1");
            unita.conferma();
        }
        t.conferma();
    }
    EXPECT_EQ(savepoint, 1);
    EXPECT_EQ(forza(1), 815.5);

    // A joined block left unconfirmed: the action cannot be confirmed and
    // nothing of it stays, whatever came before or after the block.
    {
        Transazione t(*db);
        db->exec("UPDATE Giocatori_7 SET Forza = 1 WHERE Id = 2");
        {
            Transazione unita(*db, Transazione::Annidata::Unita);
            db->exec("DELETE FROM Giocatori_7 WHERE Id = 1");
        }
        db->exec("UPDATE Giocatori_7 SET Forza = 2 WHERE Id = 2");
        EXPECT_THROW(t.conferma(), ErroreDb);
    }
    EXPECT_TRUE(sqlite3_get_autocommit(db->handle()));
    EXPECT_EQ(forza(1), 815.5);
    EXPECT_EQ(forza(2), 640);

    // Inside a savepoint undone on its own, the outer action goes on.
    {
        Transazione t(*db);
        {
            Transazione interna(*db);
            Transazione unita(*db, Transazione::Annidata::Unita);
            db->exec("DELETE FROM Giocatori_7");
        }
        db->exec("UPDATE Giocatori_7 SET Forza = 3 WHERE Id = 2");
        t.conferma();
    }
    EXPECT_EQ(forza(2), 3);

    // Alone, it is the action's own transaction.
    {
        Transazione unita(*db, Transazione::Annidata::Unita);
        db->exec("UPDATE Giocatori_7 SET Forza = 4 WHERE Id = 2");
    }
    EXPECT_EQ(forza(2), 3);
    sqlite3_trace_v2(db->handle(), 0, nullptr, nullptr);
}

TEST_F(DatabaseTest, ARollbackWithAQueryStillOpenEndsTheTransactionAndWritesNothing) {
    QFile f(percorso());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray primaDeiByte = f.readAll();
    f.close();
    {
        Cursore fuori = db->query("SELECT Id FROM Giocatori_7 ORDER BY Id");
        ASSERT_TRUE(fuori.next());
        Transazione t(*db);
        db->exec("UPDATE Giocatori_7 SET Forza = 0");
        db->exec("CREATE TABLE Nuova (x)");
    }
    EXPECT_TRUE(sqlite3_get_autocommit(db->handle()));
    EXPECT_EQ(db->cerca("Giocatori_7", 1, "Forza").toDouble(), 812.5);
    EXPECT_FALSE(db->esisteTabella("Nuova"));
    // Not a byte of the file changed, and the next action works.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), primaDeiByte);
    f.close();
    Transazione t(*db);
    db->exec("UPDATE Giocatori_7 SET Forza = 1 WHERE Id = 1");
    t.conferma();
    EXPECT_EQ(db->cerca("Giocatori_7", 1, "Forza").toInt(), 1);
}

// On an error of the disk SQLite ends the whole open transaction, even in
// a statement that only reads. Whatever the block goes on to do then (a
// write, a read, a block inside it, its commit) is refused, never run in
// the file outside the transaction; once the block is rolled back the
// connection works again, and nothing of the block is in the file. The
// engine's own error in the same read leaves the transaction standing: the
// block goes on and commits.
TEST_F(DatabaseTest, WhatABlockDoesAfterSQLiteEndedItsTransactionIsRefusedAndNothingOfItIsWritten) {
    using Poi = std::function<void(Transazione&)>;
    const struct {
        const char* nome;
        Poi poi;
    } casi[] = {
        {"una scrittura", [this](Transazione&) { db->exec("INSERT INTO Giocatori_7 (Id) VALUES (9)"); }},
        {"una lettura", [this](Transazione&) { db->scalar("SELECT count(*) FROM Giocatori_7"); }},
        {"un blocco annidato",
         [this](Transazione&) {
             Transazione dentro(*db);
             db->exec("INSERT INTO Giocatori_7 (Id) VALUES (9)");
             dentro.conferma();
         }},
        {"la conferma", [](Transazione& t) { t.conferma(); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        {
            Transazione t(*db);
            db->exec("UPDATE Giocatori_7 SET Forza = 1 WHERE Id = 1");
            test::RifiutaLettura(*db, "Giocatori_7", "Id = 2", test::Rifiuto::Disco);
            EXPECT_THROW(db->scalar("SELECT Cognome FROM Giocatori_7 WHERE Id = 2"), ErroreDb);
            ASSERT_TRUE(db->transazioneCaduta());
            EXPECT_THROW(c.poi(t), ErroreDb);
        }
        EXPECT_FALSE(db->transazioneCaduta());
        EXPECT_EQ(db->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 2);
        EXPECT_EQ(db->cerca("Giocatori_7", 1, "Forza").toDouble(), 812.5);
    }
    // the engine's own refusal of the read: the block goes on
    {
        Transazione t(*db);
        db->exec("UPDATE Giocatori_7 SET Forza = 1 WHERE Id = 1");
        test::RifiutaLettura(*db, "Giocatori_7", "Id = 2");
        EXPECT_THROW(db->scalar("SELECT Cognome FROM Giocatori_7 WHERE Id = 2"), ErroreDb);
        EXPECT_FALSE(db->transazioneCaduta());
        test::AmmettiLettura(*db, "Giocatori_7");
        db->exec("INSERT INTO Giocatori_7 (Id) VALUES (9)");
        t.conferma();
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 3);
    EXPECT_EQ(db->cerca("Giocatori_7", 1, "Forza").toInt(), 1);
}

TEST_F(DatabaseTest, ErrorsAreReportedNotSwallowed) {
    EXPECT_THROW(db->exec("SELECT Manca FROM Giocatori_7"), ErroreDb);
    EXPECT_THROW(db->exec("SELECT * FROM Giocatori_7 WHERE Id = ?", {}), ErroreDb);  // parameter count
    // The connection keeps working after an error.
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 2);
}

// A write the disk has no room for is told to the player as a full disk,
// whichever way the system refuses it: the engine's own full disk, or an
// I/O error whose cause is a full disk or quota, or a file grown past the
// size the system lets the game write (a limit set in a child process
// here, reached by a frame of the log that starts right at it). An I/O
// error of another cause stays one.
TEST_F(DatabaseTest, AWriteTheDiskHasNoRoomForIsToldAsAFullDisk) {
    const QString pieno =
        QStringLiteral("Il disco è pieno. Non si è perso nulla di quanto già salvato: liberare spazio sul disco e proseguire.");
    db->scritturaAnticipata();
    // The log: its 32-byte header, then frames of a page and 24 bytes; the
    // limit lets its shared index (32 KB) be written.
    const qint64 frame = db->scalar("PRAGMA page_size").toLong() + 24;
    const auto limite = static_cast<rlim_t>(32 + (32 * 1024 / frame + 1) * frame);
    const QString detto = test::InUnFiglio([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limite, limite};
        if (::setrlimit(RLIMIT_FSIZE, &r) != 0) return QStringLiteral("setrlimit");
        try {
            db->exec("INSERT INTO Giocatori_7 (Nota) VALUES (hex(randomblob(200000)))");
        } catch (const ErroreDb& e) {
            return QStringLiteral("%1 %2 %3").arg(e.codice() & 0xff).arg(e.delDisco()).arg(e.perGiocatore());
        }
        return QStringLiteral("scritto");
    });
    EXPECT_EQ(detto.toStdString(), QStringLiteral("%1 1 %2").arg(SQLITE_IOERR).arg(pieno).toStdString());
    struct Caso {
        int codice, erroreSistema;
        bool discoPieno;
    };
    const Caso casi[] = {{SQLITE_FULL, 0, true},
                         {SQLITE_IOERR_WRITE, ENOSPC, true},
                         {SQLITE_IOERR_WRITE, EDQUOT, true},
                         {SQLITE_IOERR_FSYNC, EIO, false},
                         {SQLITE_IOERR_READ, 0, false}};
    for (const Caso& c : casi) {
        const ErroreDb e = ErroreDb::delMotore(c.codice, QStringLiteral("motore"), QStringLiteral("COMMIT"), c.erroreSistema);
        EXPECT_EQ(e.discoPieno(), c.discoPieno) << c.codice << " " << c.erroreSistema;
        EXPECT_EQ(e.perGiocatore() == pieno, c.discoPieno) << e.perGiocatore().toStdString();
        EXPECT_TRUE(e.delDisco());
    }
}

// Each piece of work that wrote rows of a file for good moves the count of
// writes committed on once, whatever way it wrote them: a transaction's
// commit, a statement outside one (as the save stamp is written), a table
// emptied at once. Work undone, a statement that failed after writing a row,
// a commit the disk has no room for (in a child process, under a limit on
// the files' size), a read, and the rows of a connection's temp tables (a
// screen's scratch work) leave it where it was.
TEST_F(DatabaseTest, EachWriteThatReachedAFileMovesTheCountOfWritesCommittedOnOnce) {
    db->scritturaAnticipata();
    db->exec("CREATE TEMP TABLE Appunti (x)");
    const qint64 frame = db->scalar("PRAGMA page_size").toLong() + 24;
    const auto limite = static_cast<rlim_t>(32 + (32 * 1024 / frame + 1) * frame);
    const auto senzaSpazio = [&](const std::function<void()>& scrivi) {
        const QString esito = test::InUnFiglio([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{limite, limite};
            if (::setrlimit(RLIMIT_FSIZE, &r) != 0) return QStringLiteral("setrlimit");
            const unsigned long prima = ScrittureConfermate();
            try {
                scrivi();
            } catch (const ErroreDb& e) {
                if (!e.discoPieno()) return QStringLiteral("non un disco pieno: ") + e.messaggio();
                return QString::number(ScrittureConfermate() - prima);
            }
            return QStringLiteral("scritto");
        });
        EXPECT_EQ(esito, QStringLiteral("0")) << "the child's count moved on, or it did not fail on a full disk";
    };
    const QString grande = "INSERT INTO Giocatori_7 (Nota) VALUES (hex(randomblob(200000)))";
    struct Caso {
        const char* nome;
        std::function<void()> lavoro;
        unsigned long contate;
    };
    const Caso casi[] = {
        {"a transaction committed",
         [&] {
             Transazione t(*db);
             db->exec("UPDATE Giocatori_7 SET Forza = Forza + 1");
             t.conferma();
         },
         1},
        {"a statement outside a transaction", [&] { db->exec("UPDATE Giocatori_7 SET Forza = Forza + 1 WHERE Id = 1"); }, 1},
        {"a table emptied at once", [&] { db->exec("DELETE FROM Giocatori_7"); }, 1},
        {"a transaction rolled back",
         [&] {
             Transazione t(*db);
             db->exec("UPDATE Giocatori_7 SET Forza = Forza + 1");
         },
         0},
        {"a statement that failed after writing a row",
         [&] {
             EXPECT_THROW(db->exec("UPDATE Giocatori_7 SET Forza = CASE WHEN Id = 2 THEN abs(-9223372036854775807 - 1) ELSE 1 END"),
                          ErroreDb);
         },
         0},
        {"a statement the disk has no room for", [&] { senzaSpazio([&] { db->exec(grande); }); }, 0},
        {"a commit the disk has no room for",
         [&] {
             senzaSpazio([&] {
                 Transazione t(*db);
                 db->exec(grande);
                 t.conferma();
             });
         },
         0},
        {"a read", [&] { EXPECT_EQ(db->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 2); }, 0},
        {"a temp table outside a transaction", [&] { db->exec("INSERT INTO Appunti SELECT Id FROM Giocatori_7"); }, 0},
        {"a temp table in a transaction committed",
         [&] {
             Transazione t(*db);
             db->exec("INSERT INTO Appunti SELECT Id FROM Giocatori_7");
             db->exec("DELETE FROM Appunti WHERE x = 1");
             t.conferma();
         },
         0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // each on the fixture's two rows
        db->exec("DELETE FROM Giocatori_7 WHERE Id NOT IN (1, 2)");
        if (db->scalar("SELECT count(*) FROM Giocatori_7").toInt() != 2)
            db->exec("INSERT INTO Giocatori_7 (Id, Cognome, Forza) VALUES (1, 'Rossi', 812.5), (2, 'Bianchi', 640)");
        const unsigned long prima = ScrittureConfermate();
        c.lavoro();
        EXPECT_EQ(ScrittureConfermate() - prima, c.contate);
    }
}

TEST_F(DatabaseTest, NestedWalksOfTheSameQueryAreIndependent) {
    const QString sql = "SELECT Id FROM Giocatori_7 ORDER BY Id";
    int coppie = 0;
    Cursore esterno = db->query(sql);
    while (esterno.next()) {
        Cursore interno = db->query(sql);
        while (interno.next()) ++coppie;
    }
    EXPECT_EQ(coppie, 4);
}

TEST_F(DatabaseTest, FieldsByNameInAnyCaseAndOrderTheFirstOfTwoEqualNames) {
    Cursore c = db->query("SELECT G.Id, G.Cognome, G.Forza, H.Cognome, H.Id AS IdAltro FROM Giocatori_7 G, Giocatori_7 H "
                          "WHERE G.Id = 1 AND H.Id = 2");
    ASSERT_TRUE(c.next());
    // Backwards, forwards and again: a field is found wherever the last one was.
    EXPECT_EQ(c["idaltro"].toInt(), 2);
    EXPECT_EQ(c["FORZA"].toDouble(), 812.5);
    EXPECT_EQ(c[QStringLiteral("Id")].toInt(), 1);
    EXPECT_EQ(c[QLatin1String("cognome")].toString(), "Rossi");  // two columns named so: the first
    EXPECT_EQ(c["Cognome"].toString(), "Rossi");
    EXPECT_EQ(c.valore(3).toString(), "Bianchi");
    EXPECT_TRUE(c["Cognom"].isEmpty());
    EXPECT_TRUE(c["Cognomee"].isEmpty());
    EXPECT_TRUE(c[u"Forzà"].isEmpty());
    EXPECT_FALSE(c.haColonna("Nota"));
    EXPECT_TRUE(c.haColonna("IDALTRO"));
}

TEST_F(DatabaseTest, AKeptQueryOnATableThatGainedAColumnReadsTheNewColumn) {
    const QString sql = "SELECT * FROM Giocatori_7 ORDER BY Id";
    EXPECT_EQ(db->query(sql).colonne(), 4);
    db->exec("ALTER TABLE Giocatori_7 ADD COLUMN Eta INTEGER");
    db->exec("UPDATE Giocatori_7 SET Eta = 30");
    Cursore c = db->query(sql);
    c.colonne();
    c["Id"];  // asked before the first step, on the statement as it was kept
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.colonne(), 5);
    EXPECT_EQ(c["Eta"].toInt(), 30);
}

TEST_F(DatabaseTest, GameFunctionsFollowTheGameRules) {
    struct Caso {
        const char* sql;
        Valore atteso;
    };
    const Caso casi[] = {
        {"SELECT Val('12abc')", 12},
        {"SELECT Val('  3.5 punti')", 3.5},
        {"SELECT Val('abc')", 0},
        {"SELECT Year('2007-12-07')", 2007},
        {"SELECT Month('2007-12-07')", 12},
        {"SELECT Day('2007-12-07')", 7},
        {"SELECT IIf(1 > 0, 'si', 'no')", "si"},
        {"SELECT IIf(NULL, 'si', 'no')", "no"},
        {"SELECT CInt(2.5)", 2},
        {"SELECT CInt(3.5)", 4},
        {"SELECT CLng(-2.5)", -2},
        {"SELECT Int(-2.5)", -3},
        {"SELECT Fix(-2.5)", -2},
    };
    for (const Caso& c : casi) EXPECT_EQ(db->scalar(c.sql), c.atteso) << c.sql;
    EXPECT_TRUE(db->scalar("SELECT Year(NULL)").isNull());
}

// Stored texts and figures past any whole type: the conversions give the
// range's end, Val the figure itself.
TEST_F(DatabaseTest, GameConversionsOfHugeFiguresSaturate) {
    struct Caso {
        const char* sql;
        Valore atteso;
    };
    const Caso casi[] = {
        {"SELECT CLng(1e30)", static_cast<long long>(INT64_MAX)},
        {"SELECT CLng(-1e30)", static_cast<long long>(INT64_MIN)},
        {"SELECT CInt('1e30')", static_cast<long long>(INT64_MAX)},
        {"SELECT Int(-1e300)", static_cast<long long>(INT64_MIN)},
        {"SELECT Val('1e30') = 1e30", 1},
        {"SELECT Val(?) > 9e18", 1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(std::string(c.sql).find('?') != std::string::npos ? db->scalar(c.sql, {QString(30, u'9')}) : db->scalar(c.sql), c.atteso)
            << c.sql;
}

TEST_F(DatabaseTest, ValReadsTheLeadingNumberOfAnyTextInCodeAndInSql) {
    struct Caso {
        const char* testo;
        double atteso;
    };
    const Caso casi[] = {
        {"5.", 5},       {".5", 0.5},       {"-.5", -0.5},
        {"+.5e+3", 500}, {"1e", 1},         {"2E-2x", 0.02},
        {"00012", 12},   {" \t 42abc", 42}, {"12 34", 12},
        {"1,5", 1},      {"0x10", 0},       {"", 0},
        {"-", 0},        {"1e309", 0},      {"123456789012345678901234567890123456789012345", 1.2345678901234567e44},
        {"3\u0663", 0},  // another script's digit: the text is not a number Qt reads
        {"7 \u00e9", 7},
    };
    for (const Caso& c : casi) {
        EXPECT_DOUBLE_EQ(Valore(c.testo).toDouble(), c.atteso) << c.testo;
        EXPECT_DOUBLE_EQ(db->scalar("SELECT Val(?)", {QString::fromUtf8(c.testo)}).toDouble(), c.atteso) << c.testo;
    }
    EXPECT_TRUE(std::signbit(Valore("-0").toDouble()));
}

TEST_F(DatabaseTest, WrongPasswordIsAClearError) {
    db.reset();
    try {
        Database::apri(percorso(), QStringLiteral("sbagliata"));
        FAIL() << "a wrong password must not open the file";
    } catch (const ErroreDb& e) {
        EXPECT_TRUE(e.messaggio().contains("password")) << e.what();
    }
    EXPECT_NO_THROW(Database::apri(percorso(), kPassword));
}

TEST_F(DatabaseTest, DamagedOrMissingFileIsAClearError) {
    db.reset();
    QFile f(percorso());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(700));  // truncated in the middle of the first page
    f.close();
    EXPECT_THROW(Database::apri(percorso(), kPassword), ErroreDb);
    try {
        Database::apri(dir.filePath("nessuno.sav"), kPassword);
        FAIL();
    } catch (const ErroreDb& e) {
        EXPECT_TRUE(e.messaggio().contains("nessuno.sav"));
    }
}

TEST_F(DatabaseTest, AttachReachesTheOtherFileWithItsKey) {
    const QString altro = dir.filePath("base.vrn");
    {
        auto base = Database::apri(altro, kPassword, true);
        base->exec("CREATE TABLE T_serie (ID TEXT COLLATE NOCASE, DESCRIZIONE TEXT)");
        base->exec("INSERT INTO T_serie VALUES (?, ?)", {"A", "Serie A"});
    }
    db->attach(altro, "base", kPassword);
    EXPECT_EQ(db->scalar("SELECT DESCRIZIONE FROM T_serie WHERE ID = ?", {"a"}).toString(), "Serie A");
    db->detach("base");
    EXPECT_THROW(db->attach(altro, "base", "sbagliata"), ErroreDb);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 2);
}

}  // namespace

namespace {
TEST_F(DatabaseTest, CopyWhileOpenGivesAKeyedTwin) {
    db.reset();
    db = Database::apri(percorso(), kPassword);  // opened as the game opens it: no file creation
    const QString copia = dir.filePath("copia.bak");
    db->copia(copia, kPassword);
    auto twin = Database::apri(copia, kPassword);
    EXPECT_EQ(twin->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 2);
    EXPECT_THROW(Database::apri(copia, "altra"), ErroreDb);
    db->exec("INSERT INTO Giocatori_7 (Id) VALUES (3)");  // the original goes on
    EXPECT_EQ(twin->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 2);
}
}  // namespace

namespace {
// Writing ahead to the log lasts as long as the connection: commits, copies
// and compaction work through it, and once closed the file is back to its
// rollback journal with nothing beside it and nothing lost.
TEST_F(DatabaseTest, WritingAheadLastsAsLongAsTheConnectionAndLeavesTheFileAsBefore) {
    const auto modo = [](Database& d) { return d.scalar("PRAGMA main.journal_mode").toString(); };
    const QString log = percorso() + "-wal";
    db.reset();
    ASSERT_EQ(modo(*Database::apri(percorso(), kPassword)), "delete");
    db = Database::apri(percorso(), kPassword);
    db->scritturaAnticipata(Database::Sincronia::Ripiego);
    EXPECT_EQ(modo(*db), "wal");
    EXPECT_EQ(db->scalar("PRAGMA main.synchronous").toInt(), 1);  // NORMAL: synced when folded back
    {
        Transazione t(*db);
        for (int id = 3; id <= 400; ++id) db->exec("INSERT INTO Giocatori_7 (Id, Cognome) VALUES (?, ?)", {id, QString(60, u'x')});
        t.conferma();
    }
    EXPECT_TRUE(QFile::exists(log));
    // Another connection reads the commit through the log.
    EXPECT_EQ(Database::apri(percorso(), kPassword)->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 400);
    // The backup copy is whole and keeps the rollback journal.
    const QString copia = dir.filePath("copia.bak");
    db->copia(copia, kPassword);
    EXPECT_FALSE(QFile::exists(copia + "-wal"));
    EXPECT_EQ(modo(*Database::apri(copia, kPassword)), "delete");
    EXPECT_EQ(Database::apri(copia, kPassword)->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 400);
    // Compaction gives the freed pages back.
    db->exec("DELETE FROM Giocatori_7 WHERE Id > 2");
    ASSERT_GT(db->scalar("PRAGMA main.freelist_count").toInt(), 0);
    db->svuotaCache();
    db->exec("VACUUM");
    EXPECT_EQ(db->scalar("PRAGMA main.freelist_count").toInt(), 0);
    db->exec("INSERT INTO Giocatori_7 (Id) VALUES (9)");
    db.reset();
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_FALSE(QFile::exists(percorso() + "-shm"));
    db = Database::apri(percorso(), kPassword);
    EXPECT_EQ(modo(*db), "delete");
    EXPECT_EQ(db->scalar("SELECT group_concat(Id) FROM Giocatori_7").toString(), "1,2,9");
}
}  // namespace

namespace {
// A statement trace (the simulator's SQL profile) stays on across a backup
// copy: the copy is whole, and the statements after it are traced again.
TEST_F(DatabaseTest, ACopyUnderAStatementTraceIsWholeAndTheTraceGoesOn) {
    static int tracciate = 0;
    tracciate = 0;
    db->impostaTraccia(
        SQLITE_TRACE_PROFILE, [](unsigned, void*, void*, void*) { return ++tracciate, 0; }, nullptr);
    db->exec("INSERT INTO Giocatori_7 (Id) VALUES (3)");
    EXPECT_EQ(tracciate, 1);
    const QString copia = dir.filePath("copia.bak");
    db->copia(copia, kPassword);
    EXPECT_EQ(Database::apri(copia, kPassword)->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 3);
    const int dopoLaCopia = tracciate;
    db->exec("INSERT INTO Giocatori_7 (Id) VALUES (4)");
    EXPECT_EQ(tracciate, dopoLaCopia + 1);
    db->impostaTraccia(0, nullptr, nullptr);
    db->exec("INSERT INTO Giocatori_7 (Id) VALUES (5)");
    EXPECT_EQ(tracciate, dopoLaCopia + 1);
}
}  // namespace

namespace {

// The pages the connection fetched from its file since it was last asked.
int pagineDalFile(Database& d) {
    int attuale = 0, massimo = 0;
    sqlite3_db_status(d.handle(), SQLITE_DBSTATUS_CACHE_MISS, &attuale, &massimo, 1);
    return attuale;
}

// What a backup copy is: one file, with no log or journal beside it, that
// opens with its password, keeps the rollback journal, passes the integrity
// check and holds `righe` players.
void controllaCopia(const QString& copia, const QString& password, int righe) {
    for (const char* accanto : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(QFile::exists(copia + accanto)) << accanto;
    auto d = Database::apri(copia, password);
    EXPECT_EQ(d->scalar("PRAGMA main.journal_mode").toString(), "delete");
    EXPECT_EQ(d->difetti(), QString());
    EXPECT_EQ(d->scalar("SELECT count(*) FROM Giocatori_7").toInt(), righe);
}

// A save several times larger than the page cache, its small working set
// (the players) read, and a few players committed last.
std::unique_ptr<Database> salvataggioGrande(const QString& percorso, bool anticipata) {
    auto d = Database::apri(percorso, kPassword, true);
    if (anticipata) d->scritturaAnticipata(Database::Sincronia::Ripiego);
    d->exec("PRAGMA cache_size = 40");
    d->exec("CREATE TABLE Giocatori_7 (Id INTEGER, Cognome TEXT)");
    d->exec("CREATE TABLE Archivio (Testo TEXT)");
    {
        Transazione t(*d);
        for (int i = 0; i < 1500; ++i) d->exec("INSERT INTO Archivio VALUES (?)", {QString(200, QChar(u'a' + i % 26))});
        t.conferma();
    }
    for (int id = 1; id <= 5; ++id) d->exec("INSERT INTO Giocatori_7 VALUES (?, 'Rossi')", {id});
    EXPECT_EQ(d->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 5);
    return d;
}

// The copy of a save in either journal mode holds every commit, those the
// log still keeps among them, and takes none of the file's pages through the
// connection's cache: the working set read again after it is still there.
TEST_F(DatabaseTest, ACopyHoldsEveryCommitAndLeavesTheWorkingSetInTheCache) {
    struct Caso {
        const char* nome;
        bool anticipata;  // writes ahead to its log
    };
    for (const Caso& caso : {Caso{"registro", true}, Caso{"giornale", false}}) {
        SCOPED_TRACE(caso.nome);
        const QString file = dir.filePath(QStringLiteral("%1.sav").arg(caso.nome));
        auto d = salvataggioGrande(file, caso.anticipata);
        const int pagine = d->scalar("PRAGMA main.page_count").toInt();
        ASSERT_GT(pagine, 300);
        if (caso.anticipata) {
            EXPECT_GT(QFileInfo(file + "-wal").size(), 0);
        }
        pagineDalFile(*d);
        const QString copia = dir.filePath(QStringLiteral("%1.bak").arg(caso.nome));
        d->copia(copia, kPassword);
        EXPECT_EQ(d->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 5);
        EXPECT_LT(pagineDalFile(*d), 5) << "of " << pagine;
        controllaCopia(copia, kPassword, 5);
        EXPECT_EQ(Database::apri(copia, kPassword)->scalar("SELECT count(*) FROM Archivio").toInt(), 1500);
        // Keyed with a salt of its own: no log of the save ever applies to it.
        QFile a(file), b(copia);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_NE(a.read(16), b.read(16));
        // The save goes on, and closes as it always does.
        d->exec("INSERT INTO Giocatori_7 VALUES (6, 'Bianchi')");
        d.reset();
        EXPECT_FALSE(QFile::exists(file + "-wal"));
        EXPECT_EQ(Database::apri(file, kPassword)->scalar("SELECT count(*) FROM Giocatori_7").toInt(), 6);
        controllaCopia(copia, kPassword, 5);
    }
}

// When the file's bytes are not the copy asked for, every row is exported:
// a log that another reader keeps from being folded whole (its latest
// commits are only in the log), or a copy keyed with another password.
TEST_F(DatabaseTest, ACopyThatTheFileCannotGiveIsExportedWhole) {
    struct Caso {
        const char* nome;
        bool lettore;  // another connection reads an older state of the log
        const char* password;
    };
    const Caso casi[] = {{"lettore", true, "Chiave!Prova14"}, {"chiave", false, "AltraChiave!7"}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const QString file = dir.filePath(QStringLiteral("%1.sav").arg(caso.nome));
        auto d = salvataggioGrande(file, true);
        std::unique_ptr<Database> altra;
        std::optional<Cursore> lettura;
        if (caso.lettore) {
            altra = Database::apri(file, kPassword);
            lettura.emplace(altra->query("SELECT Id FROM Giocatori_7"));
            ASSERT_TRUE(lettura->next());
            // Asked now rather than after waiting for the reader.
            d->exec("PRAGMA busy_timeout = 0");
        }
        d->exec("INSERT INTO Giocatori_7 VALUES (6, 'Bianchi')");
        const QString copia = dir.filePath(QStringLiteral("%1.bak").arg(caso.nome));
        d->copia(copia, QString::fromUtf8(caso.password));
        controllaCopia(copia, QString::fromUtf8(caso.password), 6);
        if (QString::fromUtf8(caso.password) != kPassword) {
            EXPECT_THROW(Database::apri(copia, kPassword), ErroreDb);
        }
        lettura.reset();
    }
}

// Inside a transaction the file holds neither the state before it nor the
// one after (its pages are written as the cache overflows): the copy is
// refused as it always was, the transaction goes on, and the copy after it
// holds its work.
TEST_F(DatabaseTest, ACopyInsideATransactionIsRefusedAndTheTransactionGoesOn) {
    const QString file = dir.filePath("transazione.sav");
    auto d = salvataggioGrande(file, false);
    const QString copia = dir.filePath("transazione.bak");
    {
        Transazione t(*d);
        d->exec("UPDATE Archivio SET Testo = upper(Testo)");
        d->exec("INSERT INTO Giocatori_7 VALUES (6, 'Bianchi')");
        EXPECT_THROW(d->copia(copia, kPassword), ErroreDb);
        t.conferma();
    }
    QFile::remove(copia);
    d->copia(copia, kPassword);
    controllaCopia(copia, kPassword, 6);
    EXPECT_EQ(Database::apri(copia, kPassword)->scalar("SELECT count(*) FROM Archivio WHERE Testo = upper(Testo)").toInt(), 1500);
}

}  // namespace
