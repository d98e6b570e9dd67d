#include "platform/db/Cifratura.h"
#include "PasswordDiProva.h"
#include "platform/db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <openssl/evp.h>

using namespace corvana;

namespace {

using test::kPassword;

// A few hundred pages: names long enough to fill them, and an index.
void riempi(Database& db, int primo, int quanti) {
    Transazione t(db);
    for (int i = primo; i < primo + quanti; ++i)
        db.exec("INSERT INTO Giocatori (Id, Cognome, Forza) VALUES (?, ?, ?)",
                {i, QStringLiteral("Giocatore numero %1 ").arg(i).repeated(4), 500.5 + i});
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
    if (!PreparaCifratura())
        GTEST_SKIP() << "the game's steps are not in use (another SQLCipher, or switched off): the library's own encrypt";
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

// The game's steps run only on the library version they are declared for,
// and the switch in the environment leaves the library's own: either way the
// process says which on stderr, and the tests of the steps skip.
TEST(Cifratura, TheStepsRunOnlyOnTheirVersionAndCanBeSwitchedOff) {
    QTemporaryDir dir;
    const QString versione = Database::apri(dir.filePath("v.sav"), kPassword, true)->scalar("PRAGMA cipher_version").toString();
    const bool dichiarata = versione == QLatin1String("3.4.1");
    const bool spenta = !qEnvironmentVariable("CORVANA_CIFRATURA_LIBRERIA", QStringLiteral("0")).isEmpty() &&
                        qEnvironmentVariable("CORVANA_CIFRATURA_LIBRERIA", QStringLiteral("0")) != QLatin1String("0");
    EXPECT_EQ(PreparaCifratura(), dichiarata && !spenta) << versione.toStdString();

    QProcess figlio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVANA_CIFRATURA_LIBRERIA"), QStringLiteral("1"));
    figlio.setProcessEnvironment(env);
    figlio.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                 {QStringLiteral("--gtest_filter=Cifratura.EachProviderReadsWhatTheOtherWrote")});
    ASSERT_TRUE(figlio.waitForFinished(120000));
    EXPECT_EQ(figlio.exitCode(), 0);
    const QString errori = QString::fromUtf8(figlio.readAllStandardError()), uscita = QString::fromUtf8(figlio.readAllStandardOutput());
    EXPECT_TRUE(errori.contains(QStringLiteral("Cifratura delle pagine: passi della libreria"))) << errori.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("[  SKIPPED ] 1 test"))) << uscita.toStdString();
}

// The keys a file is encrypted with under the password: the page key,
// derived from the password and the file's salt (its first 16 bytes), and
// the pages' signature key, derived from the page key.
struct ChiaviFile {
    std::array<unsigned char, 32> pagine{}, firme{};
};
ChiaviFile chiaviDi(const QString& percorso) {
    ChiaviFile k;
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray sale = f.read(16), password = kPassword.toUtf8();
    EXPECT_EQ(sale.size(), 16);
    QByteArray saleFirma = sale;
    for (char& c : saleFirma) c = static_cast<char>(c ^ 0x3a);
    EXPECT_EQ(PKCS5_PBKDF2_HMAC_SHA1(password.constData(), static_cast<int>(password.size()),
                                     reinterpret_cast<const unsigned char*>(sale.constData()), 16, 64000, 32, k.pagine.data()),
              1);
    EXPECT_EQ(PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(k.pagine.data()), 32,
                                     reinterpret_cast<const unsigned char*>(saleFirma.constData()), 16, 2, 32, k.firme.data()),
              1);
    return k;
}
bool conservate(const ChiaviFile& k) { return ChiaveConservata(k.pagine.data(), 32) || ChiaveConservata(k.firme.data(), 32); }
bool entrambeConservate(const ChiaviFile& k) { return ChiaveConservata(k.pagine.data(), 32) && ChiaveConservata(k.firme.data(), 32); }

// A file's keys, in its contexts and derived, are kept while a connection
// to it is open, and dropped with its last connection: their bytes are
// found nowhere in the memory that kept them. One still open keeps its own.
TEST(Cifratura, AClosedFilesKeysAreDroppedAndWiped) {
    if (!PreparaCifratura()) GTEST_SKIP() << "the game's steps are not in use (another SQLCipher, or switched off): no keys of theirs";
    QTemporaryDir dir;
    const size_t prima = ContestiCifratura();
    auto a = Database::apri(dir.filePath("a.sav"), kPassword, true);
    a->exec("CREATE TABLE Giocatori (Id INTEGER, Cognome TEXT, Forza REAL)");
    riempi(*a, 1, 50);
    const ChiaviFile chiaviA = chiaviDi(dir.filePath("a.sav"));
    EXPECT_TRUE(entrambeConservate(chiaviA));
    const size_t conA = ContestiCifratura();
    EXPECT_GT(conA, prima);
    ChiaviFile chiaviB;
    {
        auto b = Database::apri(dir.filePath("b.sav"), kPassword, true);
        b->exec("CREATE TABLE Giocatori (Id INTEGER, Cognome TEXT, Forza REAL)");
        riempi(*b, 1, 50);
        chiaviB = chiaviDi(dir.filePath("b.sav"));
        EXPECT_TRUE(entrambeConservate(chiaviB));
        EXPECT_GT(ContestiCifratura(), conA);  // another salt: other keys
        // A second connection to b, closed: b's keys stay for the first.
        Database::apri(dir.filePath("b.sav"), kPassword)->scalar("SELECT count(*) FROM Giocatori");
        EXPECT_TRUE(entrambeConservate(chiaviB));
    }
    EXPECT_FALSE(conservate(chiaviB));
    EXPECT_TRUE(entrambeConservate(chiaviA));
    EXPECT_EQ(ContestiCifratura(), conA);
    EXPECT_EQ(a->scalar("SELECT count(*) FROM Giocatori").toInt(), 50);
    a.reset();
    EXPECT_FALSE(conservate(chiaviA));
    EXPECT_EQ(ContestiCifratura(), prima);
    // Opened again, the file's key is derived again: nothing of it was kept.
    const size_t derivazioni = DerivazioniChiave();
    controlla(dir.filePath("a.sav"), 50);
    EXPECT_EQ(DerivazioniChiave(), derivazioni + 1);
    EXPECT_FALSE(conservate(chiaviA));
}

// A key is derived once for a password and a salt while its file is open: a
// second connection to it derives nothing, a backup copy derives only the
// key of its own new salt, and the copy opens as well under the library's
// own steps, which derive every key themselves.
TEST(Cifratura, AKeyIsDerivedOnceForAPasswordAndASaltWhileItsFileIsOpen) {
    if (!PreparaCifratura()) GTEST_SKIP() << "the game's steps are not in use (another SQLCipher, or switched off): the library derives";
    QTemporaryDir dir;
    const QString a = dir.filePath("a.sav"), copia = dir.filePath("a.bak");
    {
        auto db = Database::apri(a, kPassword, true);
        db->exec("CREATE TABLE Giocatori (Id INTEGER, Cognome TEXT, Forza REAL)");
        riempi(*db, 1, 300);
    }
    const size_t prima = DerivazioniChiave();
    auto db = Database::apri(a, kPassword);
    db->scritturaAnticipata();
    riempi(*db, 301, 10);
    EXPECT_EQ(DerivazioniChiave(), prima + 1);
    EXPECT_EQ(Database::apri(a, kPassword)->scalar("SELECT count(*) FROM Giocatori").toInt(), 310);
    EXPECT_EQ(DerivazioniChiave(), prima + 1);
    EXPECT_THROW(Database::apri(a, QStringLiteral("Altra")), ErroreDb);
    EXPECT_EQ(DerivazioniChiave(), prima + 2);
    db->copia(copia, kPassword);
    EXPECT_EQ(DerivazioniChiave(), prima + 3);
    CifraturaDellaLibreria(true);
    controlla(copia, 310);
    CifraturaDellaLibreria(false);
}
