#include "career/Avvio.h"
#include "career/Carriere.h"
#include "career/CreazioneCarriera.h"
#include "core/Contesto.h"
#include "platform/base/Casuale.h"
#include "platform/base/Stato.h"
#include "platform/db/Cifratura.h"
#include "platform/files/Percorsi.h"
#include "support/Supporto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>

using namespace corvana;

namespace {

// A base database with the one table start-up reads through the attachment.
void CreaBaseMinima(const test::CartellaGioco& g) {
    auto db = Database::apri(g.file("DATA/BASE.vrn"), PasswordGioco(), true);
    db->exec("CREATE TABLE T_serie (ID TEXT COLLATE NOCASE, DESCRIZIONE TEXT COLLATE NOCASE)");
    db->exec("INSERT INTO T_serie VALUES (?, ?)", {"A", "Serie A"});
}

TEST(Avvio, AnnoTxtCases) {
    test::CartellaGioco g;
    struct Caso {
        const char* nome;
        const char* contenuto;
        Data data;
        int anno;
    };
    const Caso casi[] = {
        {"assente", nullptr, Data(2007, 9, 1), 2007},
        {"solo data", "15/08/2008\n", Data(2008, 8, 15), 2007},
        {"data e anno", "01/09/2008\r\n2008\r\n", Data(2008, 9, 1), 2008},
        {"spazzatura", "ciao mondo\n\x01\x02 anno\n", Data(2007, 9, 1), 2007},
        {"data impossibile", "31/02/2008\n2008\n", Data(2007, 9, 1), 2008},
        {"vuoto", "", Data(2007, 9, 1), 2007},
        {"righe lunghissime", nullptr, Data(2007, 9, 1), 2007},
    };
    for (const Caso& c : casi) {
        QFile::remove(g.file("DATA/Anno.txt"));
        if (c.contenuto) g.scrivi("DATA/Anno.txt", c.contenuto);
        if (QLatin1String(c.nome) == QLatin1String("righe lunghissime"))
            g.scrivi("DATA/Anno.txt", "01/09/2008\n" + QByteArray(1 << 20, '9'));
        const AnnoModello a = LeggiAnno(g.file("DATA/Anno.txt"));
        EXPECT_EQ(a.dataInizio, c.data) << c.nome;
        EXPECT_EQ(a.annoBase, c.anno) << c.nome;
    }
    // A pipe in its place is not waited on.
    QFile::remove(g.file("DATA/Anno.txt"));
    ASSERT_EQ(::mkfifo(g.file("DATA/Anno.txt").toLocal8Bit().constData(), 0600), 0);
    EXPECT_EQ(LeggiAnno(g.file("DATA/Anno.txt")).annoBase, 2007);
}

TEST(Avvio, FreshStartCreatesASaveDatabaseThatReopensWithThePassword) {
    test::CartellaGioco g;
    CreaBaseMinima(g);
    g.scrivi("DATA/Anno.txt", "01/09/2008\n2008\n");
    ResetStato();
    AvviaGioco();
    EXPECT_EQ(ctx().SlotCarriera, 84);
    EXPECT_EQ(ctx().IdSquadraUtente, 2);
    EXPECT_EQ(ctx().AnnoBase, 2008);
    EXPECT_EQ(ctx().DataInizio, Data(2008, 9, 1));
    ASSERT_TRUE(QFile::exists(g.file("DATA/CORVANA.sav")));
    EXPECT_FALSE(QFile::exists(g.file("DATA/CORVANA.sav.tmp")));
    // The base templates are reached through the save connection.
    EXPECT_EQ(DbSav().scalar("SELECT DESCRIZIONE FROM base.T_serie WHERE ID = 'A'").toString(), "Serie A");
    EXPECT_EQ(DbSav().scalar("SELECT count(*) FROM UTENTI").toInt(), 0);
    ChiudiDatabase();

    auto sav = Database::apri(g.file("DATA/CORVANA.sav"), PasswordGioco());
    EXPECT_TRUE(sav->esisteTabella("UTENTI"));
    EXPECT_TRUE(sav->esisteTabella("T_SERIE"));
    sav->exec("INSERT INTO UTENTI (GIOCATORE, SQUADRA, ALLENAMENTO, SALVA, TIPO) VALUES (?, ?, 0, '', 'C')", {"Mario", 443});
    EXPECT_EQ(sav->ultimoId(), 1);  // the first career gets number 1
    sav.reset();
    EXPECT_THROW(Database::apri(g.file("DATA/CORVANA.sav"), "senza chiave"), ErroreDb);
    ResetStato();
}

// On screen every commit of the save is synced before the action returns;
// the simulator's faster setting syncs the log only when it is folded back.
TEST(Avvio, TheGameSyncsEveryCommitAndTheSimulatorMayNot) {
    test::CartellaGioco g;
    CreaBaseMinima(g);
    const struct {
        bool veloci;
        int sincronia;  // SQLite's synchronous: 2 FULL, 1 NORMAL
    } casi[] = {{false, 2}, {true, 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.veloci);
        ResetStato();
        ImpostaCommitVeloci(c.veloci);
        AvviaGioco();
        EXPECT_EQ(DbSav().scalar("PRAGMA main.journal_mode").toString(), QStringLiteral("wal"));
        EXPECT_EQ(DbSav().scalar("PRAGMA main.synchronous").toInt(), c.sincronia);
        RiapriSalvataggio();
        EXPECT_EQ(DbSav().scalar("PRAGMA main.synchronous").toInt(), c.sincronia);
        ChiudiDatabase();
    }
    ResetStato();
}

TEST(Avvio, MissingOrDamagedDatabasesGiveAClearErrorAndCreateNothingHalfMade) {
    test::CartellaGioco g;
    ResetStato();
    try {
        AvviaGioco();
        FAIL();
    } catch (const ErroreDb& e) {
        EXPECT_TRUE(e.messaggio().contains("BASE.vrn"));
    }
    EXPECT_FALSE(QFile::exists(g.file("DATA/CORVANA.sav")));

    g.scrivi("DATA/BASE.vrn", QByteArray(4096, 'x'));
    EXPECT_THROW(AvviaGioco(), ErroreDb);
    EXPECT_EQ(ctx().DbSalvataggio, nullptr);

    // A save database that cannot be created leaves no file behind.
    QFile::remove(g.file("DATA/CORVANA.sav"));
    QDir(g.file("DATA")).mkdir("bloccata.sav.tmp");  // a folder where the temporary file would go
    EXPECT_THROW(CreaSav(g.file("DATA/bloccata.sav"), PasswordGioco()), ErroreDb);
    EXPECT_FALSE(QFile::exists(g.file("DATA/bloccata.sav")));
    ResetStato();
}

// The keys a game file is encrypted with: its page key, derived from the
// game's password and the file's salt (its first 16 bytes), and its pages'
// signature key, derived from the page key.
std::array<std::array<unsigned char, 32>, 2> chiaviFile(const QString& percorso) {
    std::array<std::array<unsigned char, 32>, 2> k{};
    QFile f(percorso);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << percorso.toStdString();
    const QByteArray sale = f.read(16), password = PasswordGioco().toUtf8();
    EXPECT_EQ(sale.size(), 16);
    QByteArray saleFirma = sale;
    for (char& c : saleFirma) c = static_cast<char>(c ^ 0x3a);
    EXPECT_EQ(PKCS5_PBKDF2_HMAC_SHA1(password.constData(), static_cast<int>(password.size()),
                                     reinterpret_cast<const unsigned char*>(sale.constData()), 16, 64000, 32, k[0].data()),
              1);
    EXPECT_EQ(PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(k[0].data()), 32,
                                     reinterpret_cast<const unsigned char*>(saleFirma.constData()), 16, 2, 32, k[1].data()),
              1);
    return k;
}
int chiaviConservate(const std::array<std::array<unsigned char, 32>, 2>& k) {
    return (ChiaveConservata(k[0].data(), 32) ? 1 : 0) + (ChiaveConservata(k[1].data(), 32) ? 1 : 0);
}

// A new career, from the start-up in a folder holding the base alone to the
// career made, derives each file's page key once (the slow derivation from
// the password, tens of milliseconds): the save is made, checked and opened
// for the game, the base checked and attached, and each file's key, derived
// at its first opening, is held by one of its connections until the next is
// open. A later start that loads the career does the same. Closing the
// databases still drops and wipes every key of both files.
TEST(Avvio, ANewCareerDerivesEachFilesKeyOnceAndClosingWipesThem) {
    if (!PreparaCifratura()) GTEST_SKIP() << "the game's encryption steps are not in use: the library derives its keys itself";
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the generated base database is not built";
    test::CartellaGioco g(true);
    const auto base = chiaviFile(g.file("DATA/BASE.vrn"));
    ASSERT_EQ(chiaviConservate(base), 0);
    int slot = 0;
    for (const bool nuova : {true, false}) {
        SCOPED_TRACE(nuova ? "a new career" : "the career loaded at the next start");
        ResetStato();
        ImpostaSeme(1);
        const size_t prima = DerivazioniChiave();
        AvviaGioco();
        if (nuova) {
            const int club = DbSav().scalar("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = 'C1A' ORDER BY Id LIMIT 1").toInt();
            slot = CreaCarriera({QStringLiteral("Mario Rossi"), QString::number(club), QStringLiteral("C"), false});
            ASSERT_GT(slot, 0);
        } else {
            ASSERT_EQ(CaricaCarriera(slot), EsitoCaricamento::Caricata);
        }
        EXPECT_EQ(DerivazioniChiave() - prima, 2u) << "one key for the base, one for the save";
        const auto sav = chiaviFile(g.file("DATA/CORVANA.sav"));
        EXPECT_EQ(chiaviConservate(base), 2);
        EXPECT_EQ(chiaviConservate(sav), 2);
        ChiudiDatabase();
        EXPECT_EQ(chiaviConservate(base), 0);
        EXPECT_EQ(chiaviConservate(sav), 0);
    }
    ResetStato();
}

}  // namespace
