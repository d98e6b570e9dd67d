#include "platform/db/Cifratura.h"
#include "platform/db/Database.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

const QString kPassword = QStringLiteral("Chiave!Prova14");

// A few hundred pages: names long enough to fill them, and an index.
void riempi(Database& db, int primo, int quanti) {
    Transazione t(db);
    for (int i = primo; i < primo + quanti; ++i)
        db.exec("INSERT INTO Giocatori (Id, Cognome, Forza) VALUES (?, ?, ?)", {i, QStringLiteral("Giocatore numero %1 ").arg(i).repeated(4), 500.5 + i});
    t.conferma();
}

// Every row from `primo` to `ultimo` is there, whole, and the file checks out.
void controlla(const QString& percorso, int ultimo) {
    auto db = Database::apri(percorso, kPassword);
    EXPECT_EQ(db->scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Giocatori").toInt(), ultimo);
    EXPECT_EQ(db->scalar("SELECT count(*) FROM Giocatori WHERE Cognome = ? AND Forza = ?",
                         {QStringLiteral("Giocatore numero %1 ").arg(ultimo).repeated(4), 500.5 + ultimo})
                  .toInt(),
              1);
}

}  // namespace

// The pages the game encrypts with its own steps are the library's pages:
// each reads what the other wrote, in the rollback journal and in the log,
// and a page changed on disk is still refused.
TEST(Cifratura, EachProviderReadsWhatTheOtherWrote) {
    ASSERT_TRUE(PreparaCifratura()) << "SQLCipher 3 with OpenSSL: the game's steps should be installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath("a.sav"), b = dir.filePath("b.sav");

    CifraturaDellaLibreria(true);
    {
        auto db = Database::apri(a, kPassword, true);
        db->exec("CREATE TABLE Giocatori (Id INTEGER, Cognome TEXT, Forza REAL)");
        db->exec("CREATE INDEX Giocatori_Id ON Giocatori (Id)");
        riempi(*db, 1, 600);
    }

    CifraturaDellaLibreria(false);
    controlla(a, 600);
    {
        auto db = Database::apri(a, kPassword);
        db->scritturaAnticipata();
        riempi(*db, 601, 400);
        db->exec("UPDATE Giocatori SET Forza = Forza + 0 WHERE Id % 7 = 0");
    }
    {
        auto db = Database::apri(b, kPassword, true);
        db->exec("CREATE TABLE Giocatori (Id INTEGER, Cognome TEXT, Forza REAL)");
        riempi(*db, 1, 300);
    }

    CifraturaDellaLibreria(true);
    controlla(a, 1000);
    controlla(b, 300);
    CifraturaDellaLibreria(false);

    // One byte changed in the middle of b: its page no longer checks out.
    {
        QFile f(b);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2);
        char c = 0;
        ASSERT_TRUE(f.getChar(&c));
        f.seek(f.size() / 2);
        ASSERT_TRUE(f.putChar(static_cast<char>(c ^ 0x20)));
    }
    EXPECT_THROW(
        {
            auto db = Database::apri(b, kPassword);
            db->scalar("SELECT sum(length(Cognome)) FROM Giocatori");
        },
        ErroreDb);
}
