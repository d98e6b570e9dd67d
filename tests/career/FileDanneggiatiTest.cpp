// Bad database files in DATA, at start-up and when a career is loaded: each
// is refused with the game's message naming the file and what to do, no
// crash, and not a byte of any file changes.
#include "career/Avvio.h"
#include "career/Carriere.h"
#include "career/CreazioneCarriera.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Schema.h"
#include "core/Staff.h"
#include "platform/base/Casuale.h"
#include "platform/base/Formato.h"
#include "platform/base/Stato.h"
#include "support/Processi.h"
#include "support/Supporto.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace corvana;

namespace {

enum class Guasto { Vuoto, Troncato, PaginaDanneggiata, ByteCasuali, SenzaChiave, ChiaveSbagliata };

const std::pair<Guasto, const char*> kGuasti[] = {
    {Guasto::Vuoto, "vuoto"},
    {Guasto::Troncato, "troncato"},
    {Guasto::PaginaDanneggiata, "una pagina danneggiata"},
    {Guasto::ByteCasuali, "byte casuali"},
    {Guasto::SenzaChiave, "SQLite senza chiave"},
    {Guasto::ChiaveSbagliata, "chiave sbagliata"},
};

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A database file with the game's tables of that kind, under another key
// (or none): it opens as SQLite, but not as the game's file.
QByteArray altroDatabase(const QString& cartella, bool base, const QString& chiave) {
    const QString p = cartella + QStringLiteral("/altro.db");
    QFile::remove(p);
    {
        auto db = Database::apri(p, chiave, true);
        if (base) {
            for (const DefTabella& t : TabelleBase()) CreaTabella(*db, t);
        } else {
            CreaTabella(*db, TabellaTSerie());
            CreaTabella(*db, TabellaUtenti());
        }
    }
    const QByteArray r = leggi(p);
    QFile::remove(p);
    return r;
}

QByteArray rovina(const QByteArray& buono, Guasto g, const QString& cartella, bool base) {
    switch (g) {
    case Guasto::Vuoto:
        return {};
    case Guasto::Troncato:
        return buono.left(buono.size() / 2 + 100);
    case Guasto::PaginaDanneggiata: {
        QByteArray r = buono;
        const qsizetype pagina = 1024, k = r.size() / pagina / 2;
        for (qsizetype i = 0; i < 16; ++i) r[k * pagina + 200 + i] = static_cast<char>(r[k * pagina + 200 + i] ^ 0x5a);
        return r;
    }
    case Guasto::ByteCasuali: {
        std::mt19937 gen(7);
        QByteArray r(buono.size(), '\0');
        for (char& c : r) c = static_cast<char>(gen());
        return r;
    }
    case Guasto::SenzaChiave:
        return altroDatabase(cartella, base, QString());
    case Guasto::ChiaveSbagliata:
        return altroDatabase(cartella, base, QStringLiteral("un'altra chiave"));
    }
    return {};
}

// Every file under DATA with a digest of its bytes: what "nothing written" compares.
// The files of the DATA folder by their content. An open save's shared
// index and its log while it holds nothing belong to the session, not to
// the data.
QMap<QString, QByteArray> statoDati(const test::CartellaGioco& g) {
    QMap<QString, QByteArray> r;
    QDirIterator it(g.file("DATA"), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.endsWith("-shm") || (f.endsWith("-wal") && QFileInfo(f).size() == 0)) continue;
        r.insert(QDir(g.file("DATA")).relativeFilePath(f), QCryptographicHash::hash(leggi(f), QCryptographicHash::Sha256));
    }
    return r;
}

// Writes over a file in place (the same file the open connections hold).
void sovrascrivi(const QString& percorso, const QByteArray& contenuto) {
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
    f.write(contenuto);
}

class FileDanneggiati : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
            GTEST_SKIP() << "the generated base database is not built";
        ResetStato();
        ImpostaSeme(1);
    }
    void TearDown() override {
        ChiudiDatabase();
        ResetStato();
    }
    // The message start-up ends with, or an empty text when the game started.
    static QString avvio() {
        try {
            AvviaGioco();
        } catch (const ErroreDb& e) {
            return e.messaggio();
        }
        return {};
    }
    // A good start-up and a career saved in it; the game then closed.
    static int carrieraSalvata() {
        if (!avvio().isEmpty()) return 0;
        const int utente = DbSav().scalar("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = 'C1A' ORDER BY Id LIMIT 1").toInt();
        const int slot = CreaCarriera({QStringLiteral("Allenatore"), QString::number(utente), QStringLiteral("C"), false});
        ChiudiDatabase();
        ResetStato();
        ImpostaSeme(1);
        return slot;
    }
};

TEST_F(FileDanneggiati, AtStartUpEachBadFileIsRefusedUntouchedWithTheGamesMessage) {
    for (const bool base : {false, true}) {
        for (const auto& [guasto, nome] : kGuasti) {
            SCOPED_TRACE(std::string(base ? "BASE.vrn " : "CORVANA.sav ") + nome);
            test::CartellaGioco g(true);
            ASSERT_EQ(avvio(), QString());  // a good save file to start from
            ChiudiDatabase();
            const QString file = g.file(base ? "DATA/BASE.vrn" : "DATA/CORVANA.sav");
            const QByteArray cattivo = rovina(leggi(file), guasto, g.file("DATA"), base);
            QFile::remove(file);
            g.scrivi(base ? "DATA/BASE.vrn" : "DATA/CORVANA.sav", cattivo);
            const auto prima = statoDati(g);
            const QString m = avvio();
            EXPECT_EQ(m, base ? MessaggioBaseDanneggiata() : MessaggioSalvataggioDanneggiato());
            EXPECT_TRUE(m.contains(base ? "DATA/BASE.vrn" : "DATA/CORVANA.sav"));
            EXPECT_EQ(ctx().DbSalvataggio, nullptr);
            EXPECT_EQ(ctx().DbBase, nullptr);
            EXPECT_EQ(statoDati(g), prima);
        }
    }
}

TEST_F(FileDanneggiati, TheMessageNamesTheBackupWhenThereIsOne) {
    test::CartellaGioco g(true);
    ASSERT_EQ(avvio(), QString());
    ChiudiDatabase();
    QFile::copy(g.file("DATA/CORVANA.sav"), g.file("DATA/corvana.bak"));
    sovrascrivi(g.file("DATA/CORVANA.sav"), QByteArray(3000, 'x'));
    const QString m = avvio();
    EXPECT_TRUE(m.contains("Esiste la copia di sicurezza DATA/corvana.bak")) << m.toStdString();
    EXPECT_TRUE(m.contains("DATA/CORVANA.sav"));
    QFile::remove(g.file("DATA/corvana.bak"));
    EXPECT_FALSE(avvio().contains("corvana.bak"));
}

TEST_F(FileDanneggiati, AtLoadAFileDamagedSinceTheStartIsRefusedUntouched) {
    test::CartellaGioco g(true);
    const int slot = carrieraSalvata();
    ASSERT_GT(slot, 0);
    const QByteArray salvataggio = leggi(g.file("DATA/CORVANA.sav")), base = leggi(g.file("DATA/BASE.vrn"));
    for (const bool suBase : {false, true}) {
        for (const auto& [guasto, nome] : kGuasti) {
            SCOPED_TRACE(std::string(suBase ? "BASE.vrn " : "CORVANA.sav ") + nome);
            sovrascrivi(g.file("DATA/CORVANA.sav"), salvataggio);
            sovrascrivi(g.file("DATA/BASE.vrn"), base);
            ResetStato();
            ImpostaSeme(1);
            ASSERT_EQ(avvio(), QString());
            // Damaged while the game runs, between start-up and the load.
            const QString file = g.file(suBase ? "DATA/BASE.vrn" : "DATA/CORVANA.sav");
            sovrascrivi(file, rovina(suBase ? base : salvataggio, guasto, g.file("DATA"), suBase));
            const auto prima = statoDati(g);
            EsitoCaricamento esito = EsitoCaricamento::Caricata;
            EXPECT_NO_THROW(esito = CaricaCarriera(slot));
            EXPECT_EQ(esito, EsitoCaricamento::Rifiutata);
            ASSERT_EQ(autopilota().messaggi().size(), 1);
            EXPECT_EQ(autopilota().messaggi()[0].testo, suBase ? MessaggioBaseDanneggiata() : MessaggioSalvataggioDanneggiato());
            EXPECT_FALSE(ctx().CarrieraAttiva);
            EXPECT_EQ(statoDati(g), prima);
            ChiudiDatabase();
        }
    }
}

// As the unprivileged user, in a child process.
QString comeUtenteNormale(const std::function<QString()>& f) { return test::InUnFiglio(f, true); }

void permessi(const QString& percorso, int modo) { ASSERT_EQ(::chmod(percorso.toLocal8Bit().constData(), static_cast<mode_t>(modo)), 0); }

TEST_F(FileDanneggiati, AReadOnlySaveOrFolderIsReportedAtStartUpAndAtLoadInOneMessage) {
    test::CartellaGioco g(true);
    const int slot = carrieraSalvata();
    ASSERT_GT(slot, 0);
    permessi(g.percorso(), 0755);
    // The folder belongs to the user the checks run as.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(g.file("DATA").toLocal8Bit().constData(), 65534, 65534), 0);
    }
    const auto prova = [&](const char* caso, int modoCartella, int modoSalvataggio, int modoBase, bool salvataggioPresente) {
        SCOPED_TRACE(caso);
        const QString salvato = g.file("DATA/salvato.sav");
        if (!QFileInfo::exists(salvato)) QFile::copy(g.file("DATA/CORVANA.sav"), salvato);
        for (const char* f : {"DATA/CORVANA.sav", "DATA/CORVANA.sav-wal", "DATA/CORVANA.sav-shm"}) QFile::remove(g.file(f));
        if (salvataggioPresente) QFile::copy(salvato, g.file("DATA/CORVANA.sav"));
        permessi(g.file("DATA/BASE.vrn"), modoBase);
        if (salvataggioPresente) permessi(g.file("DATA/CORVANA.sav"), modoSalvataggio);
        permessi(g.file("DATA"), modoCartella);
        const auto prima = statoDati(g);
        const QString m = comeUtenteNormale([] { return avvio(); });
        permessi(g.file("DATA"), 0777);
        // Refused, nothing is written; started, the save is the game's to
        // write and the base is still only read.
        if (!m.isEmpty()) EXPECT_EQ(statoDati(g), prima);
        else EXPECT_EQ(statoDati(g).value("BASE.vrn"), prima.value("BASE.vrn"));
        return m;
    };
    const QString solaLettura = QStringLiteral("non si può scrivere: il file o la cartella DATA sono di sola lettura");
    EXPECT_TRUE(prova("salvataggio di sola lettura", 0777, 0444, 0444, true).contains(solaLettura));
    EXPECT_TRUE(prova("cartella di sola lettura", 0555, 0666, 0444, true).contains(solaLettura));
    const QString nuovo = prova("cartella di sola lettura senza salvataggio", 0555, 0666, 0444, false);
    EXPECT_TRUE(nuovo.startsWith("Impossibile creare il file dei salvataggi DATA/CORVANA.sav")) << nuovo.toStdString();
    // A folder the game may not write, not a full disk: the folder's rights are the remedy.
    EXPECT_TRUE(nuovo.endsWith("Rendere scrivibile la cartella DATA e riavviare il gioco.")) << nuovo.toStdString();
    EXPECT_FALSE(nuovo.contains("disco è pieno")) << nuovo.toStdString();
    // The base database is only read: a read-only one is fine.
    EXPECT_EQ(prova("base di sola lettura", 0777, 0666, 0444, true), QString());

    // At load: the folder turned read-only after start-up.
    permessi(g.file("DATA/CORVANA.sav"), 0666);
    const QString caricamento = comeUtenteNormale([&] {
        if (!avvio().isEmpty()) return QStringLiteral("avvio fallito");
        if (::chmod(g.file("DATA").toLocal8Bit().constData(), 0555) != 0) return QStringLiteral("chmod");
        autopilota().svuota();
        const EsitoCaricamento e = CaricaCarriera(slot);
        return e == EsitoCaricamento::Rifiutata && autopilota().messaggi().size() == 1 ? autopilota().messaggi()[0].testo
                                                                                       : QStringLiteral("caricata");
    });
    permessi(g.file("DATA"), 0777);
    EXPECT_TRUE(caricamento.contains(solaLettura)) << caricamento.toStdString();
}

// ---- logs beside the save --------------------------------------------------

// The save as a crash leaves it: the file and its write-ahead log, copied
// while the game still had it open, with the rows `Segno` held then.
struct SalvataggioInterrotto {
    QByteArray file, registro;
};
SalvataggioInterrotto interrompi(const test::CartellaGioco& g) {
    const QString sav = g.file("DATA/CORVANA.sav");
    EXPECT_EQ(ctx().DbSalvataggio->scalar("PRAGMA main.journal_mode").toString(), QStringLiteral("wal"));
    SalvataggioInterrotto r{leggi(sav), leggi(sav + "-wal")};
    EXPECT_FALSE(r.registro.isEmpty());
    return r;
}

TEST_F(FileDanneggiati, TheBackupPutBackBesideAStaleLogStartsWithTheBackupsStateAndTheLogKeptAside) {
    test::CartellaGioco g(true);
    ASSERT_EQ(avvio(), QString());
    const QString sav = g.file("DATA/CORVANA.sav");
    DbSav().exec("CREATE TABLE Segno (v TEXT)");
    DbSav().exec("INSERT INTO Segno VALUES ('copia')");
    DbSav().copia(g.file("DATA/corvana.bak"), PasswordGioco());
    // The session goes on, and the game crashes with its log beside the save.
    DbSav().exec("UPDATE Segno SET v = 'dopo'");
    for (int i = 0; i < 300; ++i) DbSav().exec("INSERT INTO Segno VALUES (?)", {QString(200, QChar(u'a' + i % 26))});
    const SalvataggioInterrotto crash = interrompi(g);
    ChiudiDatabase();
    ResetStato();
    g.scrivi("DATA/CORVANA.sav-wal", crash.registro);
    // The damaged-save message's advice: the backup copied over the save.
    g.scrivi("DATA/CORVANA.sav", leggi(g.file("DATA/corvana.bak")));
    QString avviso;
    ASSERT_NO_THROW(avviso = AvviaGioco());
    EXPECT_EQ(avviso, MessaggioRegistriDaParte({sav + "-wal.estraneo"}));
    EXPECT_TRUE(avviso.contains("DATA/CORVANA.sav-wal.estraneo")) << avviso.toStdString();
    EXPECT_EQ(DbSav().difetti(), QString());
    EXPECT_EQ(DbSav().scalar("SELECT group_concat(v) FROM Segno").toString(), QStringLiteral("copia"));
    EXPECT_EQ(leggi(sav + "-wal.estraneo"), crash.registro);
    ChiudiDatabase();
    // A second stale log beside it later is kept under a name of its own too.
    g.scrivi("DATA/CORVANA.sav", leggi(g.file("DATA/corvana.bak")));
    g.scrivi("DATA/CORVANA.sav-wal", crash.registro);
    EXPECT_EQ(AvviaGioco(), MessaggioRegistriDaParte({sav + "-wal.estraneo2"}));
    EXPECT_EQ(DbSav().scalar("SELECT group_concat(v) FROM Segno").toString(), QStringLiteral("copia"));
    EXPECT_EQ(leggi(sav + "-wal.estraneo"), crash.registro);
    EXPECT_EQ(leggi(sav + "-wal.estraneo2"), crash.registro);
    ChiudiDatabase();
    // The message's other advice: the save moved away, its log left behind.
    // The new save starts empty, the log kept aside.
    QFile::remove(sav);
    g.scrivi("DATA/CORVANA.sav-wal", crash.registro);
    EXPECT_EQ(AvviaGioco(), MessaggioRegistriDaParte({sav + "-wal.estraneo3"}));
    EXPECT_EQ(DbSav().difetti(), QString());
    EXPECT_FALSE(DbSav().esisteTabella("Segno"));
    EXPECT_EQ(leggi(sav + "-wal.estraneo3"), crash.registro);
}

TEST_F(FileDanneggiati, TheSavesOwnLogIsAppliedAtTheNextStart) {
    test::CartellaGioco g(true);
    ASSERT_EQ(avvio(), QString());
    DbSav().exec("CREATE TABLE Segno (v TEXT)");
    DbSav().exec("INSERT INTO Segno VALUES ('prima')");
    DbSav().exec("UPDATE Segno SET v = 'dopo'");
    const SalvataggioInterrotto crash = interrompi(g);
    ChiudiDatabase();
    g.scrivi("DATA/CORVANA.sav", crash.file);
    g.scrivi("DATA/CORVANA.sav-wal", crash.registro);
    EXPECT_EQ(AvviaGioco(), QString());
    EXPECT_EQ(DbSav().scalar("SELECT v FROM Segno").toString(), QStringLiteral("dopo"));
    EXPECT_FALSE(QFileInfo::exists(g.file("DATA/CORVANA.sav-wal.estraneo")));
}

TEST_F(FileDanneggiati, ARefusedSaveWithALogBesideItIsLeftByteForByte) {
    test::CartellaGioco g(true);
    ASSERT_EQ(avvio(), QString());
    DbSav().exec("CREATE TABLE Segno (v TEXT)");
    for (int i = 0; i < 300; ++i) DbSav().exec("INSERT INTO Segno VALUES (?)", {QString(200, QChar(u'a' + i % 26))});
    const SalvataggioInterrotto crash = interrompi(g);
    ChiudiDatabase();
    for (const auto& [guasto, nome] : kGuasti) {
        if (guasto == Guasto::PaginaDanneggiata) continue;  // the log may hold that page whole
        SCOPED_TRACE(nome);
        for (const char* f : {"DATA/CORVANA.sav-wal", "DATA/CORVANA.sav-shm"}) QFile::remove(g.file(f));
        g.scrivi("DATA/CORVANA.sav", rovina(crash.file, guasto, g.file("DATA"), false));
        g.scrivi("DATA/CORVANA.sav-wal", crash.registro);
        const auto prima = statoDati(g);
        EXPECT_EQ(avvio(), MessaggioSalvataggioDanneggiato());
        EXPECT_EQ(statoDati(g), prima);
        EXPECT_EQ(leggi(g.file("DATA/CORVANA.sav-wal")), crash.registro);
    }
}

// ---- the log's check on a copy beside the save -------------------------------

// A crash beside a save that holds some room: most rows folded into the
// file, the last one only in its log.
SalvataggioInterrotto interrompiSalvataggioGrande(const test::CartellaGioco& g) {
    DbSav().exec("CREATE TABLE Segno (v TEXT)");
    DbSav().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                 "INSERT INTO Segno SELECT hex(randomblob(100)) FROM n");
    DbSav().scalar("PRAGMA main.wal_checkpoint(TRUNCATE)");
    DbSav().exec("INSERT INTO Segno VALUES ('ultima')");
    return interrompi(g);
}
QString ultimaRiga() { return DbSav().scalar("SELECT v FROM Segno ORDER BY rowid DESC LIMIT 1").toString(); }

// What `avvio` gives on a disk that takes no file past `byte` bytes, as a
// full disk: in a process of its own, which the limit does not outlive.
QString suDiscoPieno(rlim_t byte, const std::function<QString()>& avvio) {
    return test::InUnFiglio(
        [byte, &avvio] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limite{byte, byte};
            if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return QStringLiteral("setrlimit");
            return avvio();
        },
        false);
}

TEST_F(FileDanneggiati, TheSavesOwnLogIsCheckedBesideItWhateverTheTemporaryFolder) {
    test::CartellaGioco g(true);
    ASSERT_EQ(avvio(), QString());
    const SalvataggioInterrotto crash = interrompiSalvataggioGrande(g);
    ChiudiDatabase();
    g.scrivi("DATA/CORVANA.sav", crash.file);
    g.scrivi("DATA/CORVANA.sav-wal", crash.registro);
    // A temporary folder that can hold nothing: it is a file.
    g.scrivi("file", "x");
    const QByteArray temporanea = qgetenv("TMPDIR");
    const bool impostata = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", g.file("file").toLocal8Bit());
    const QString m = avvio();
    if (impostata) qputenv("TMPDIR", temporanea);
    else qunsetenv("TMPDIR");
    ASSERT_EQ(m, QString()) << m.toStdString();
    EXPECT_EQ(ultimaRiga(), QStringLiteral("ultima"));
    EXPECT_EQ(DbSav().scalar("SELECT count(*) FROM Segno").toInt(), 2001);
    // The copy it was checked on is gone.
    EXPECT_EQ(QDir(g.file("DATA")).entryList({QStringLiteral("*.prova*")}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(FileDanneggiati, WhenTheSavesFolderCannotHoldTheCopyTheStartSaysSoAndLosesNothing) {
    test::CartellaGioco g(true);
    ASSERT_EQ(avvio(), QString());
    const SalvataggioInterrotto crash = interrompiSalvataggioGrande(g);
    ChiudiDatabase();
    ResetStato();
    const QString sav = g.file("DATA/CORVANA.sav");
    g.scrivi("DATA/CORVANA.sav", crash.file);
    g.scrivi("DATA/CORVANA.sav-wal", crash.registro);
    ASSERT_GT(crash.file.size(), 256 * 1024);
    const auto prima = statoDati(g);
    // No file written may grow past 64 KB: the save's copy cannot be made.
    const QString m = suDiscoPieno(64 * 1024, avvio);
    EXPECT_EQ(m, MessaggioCopiaDiProvaImpossibile(sav)) << m.toStdString();
    EXPECT_FALSE(m.contains(QStringLiteral("danneggiato"))) << m.toStdString();
    // It names the room to free, written in Italian: at least the save and
    // its log, and not much more (the copy's shared index, the rounding).
    const QRegularExpressionMatch cifra =
        QRegularExpression(QStringLiteral("Liberare sul disco almeno (\\d{1,3}(?:\\.\\d{3})*,\\d) MB ")).match(m);
    ASSERT_TRUE(cifra.hasMatch()) << m.toStdString();
    const double megabyte = LeggiNumero(cifra.captured(1)).value_or(0) * 1e6;
    const qint64 salvataggioERegistro = QFileInfo(sav).size() + QFileInfo(sav + "-wal").size();
    EXPECT_GE(megabyte, static_cast<double>(salvataggioERegistro)) << m.toStdString();
    EXPECT_LT(megabyte, static_cast<double>(salvataggioERegistro + 150'000)) << m.toStdString();
    EXPECT_EQ(statoDati(g), prima);
    EXPECT_EQ(leggi(sav + "-wal"), crash.registro);
    // With room again, the same files start, the log's rows in them.
    ASSERT_EQ(avvio(), QString());
    EXPECT_EQ(ultimaRiga(), QStringLiteral("ultima"));
}

// ---- the room named for the check copy, on a small disk ---------------------

// A crash beside a save whose log holds about `pagine` pages written since
// the file was last folded (the log is never folded on its own meanwhile).
SalvataggioInterrotto interrompiConRegistro(const test::CartellaGioco& g, int pagine) {
    DbSav().exec("PRAGMA main.wal_autocheckpoint=0");
    DbSav().exec("CREATE TABLE Segno (v)");
    DbSav().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 7114) "
                 "INSERT INTO Segno SELECT hex(randomblob(100)) FROM n");
    DbSav().scalar("PRAGMA main.wal_checkpoint(TRUNCATE)");
    // A row as long as a page fills a page of its own.
    DbSav().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                 "INSERT INTO Segno SELECT randomblob(900) FROM n",
                 {pagine});
    DbSav().exec("INSERT INTO Segno VALUES ('ultima')");
    return interrompi(g);
}

// A disk with as much free room as the start's message asks to free is
// enough to check the save on its copy, however long the log beside it: the
// copy's log needs a shared index of 32 KB for every 4,096 of its frames,
// and a disk gives files whole blocks. The least room the start needs is
// found on a real small disk, one block at a time.
TEST_F(FileDanneggiati, TheRoomTheStartAsksToFreeIsEnoughWhateverTheLogsLength) {
    struct Caso {
        const char* nome;
        int pagine;
    };
    const Caso casi[] = {
        {"un registro breve", 300},
        {"il registro oltre la prima parte del suo indice", 4262},
        {"il registro in tre parti del suo indice", 8400},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        test::CartellaGioco g(true);
        ASSERT_EQ(avvio(), QString());
        const SalvataggioInterrotto crash = interrompiConRegistro(g, c.pagine);
        ChiudiDatabase();
        ResetStato();
        const QMap<QString, QByteArray> dati{
            {"BASE.vrn", leggi(g.file("DATA/BASE.vrn"))}, {"CORVANA.sav", crash.file}, {"CORVANA.sav-wal", crash.registro}};
        // No room at all: the start names the room to free.
        const QString rifiuto = test::SuDiscoPiccolo(g.file("DATA"), dati, 0, avvio);
        if (rifiuto == test::kSenzaDiscoPiccolo) GTEST_SKIP() << "the system lets no test mount a small disk";
        ASSERT_TRUE(rifiuto.startsWith(QStringLiteral("Accanto al file DATA/CORVANA.sav c'è un registro"))) << rifiuto.toStdString();
        const QRegularExpressionMatch cifra =
            QRegularExpression(QStringLiteral("Liberare sul disco almeno (\\d{1,3}(?:\\.\\d{3})*,\\d) MB ")).match(rifiuto);
        ASSERT_TRUE(cifra.hasMatch()) << rifiuto.toStdString();
        constexpr qint64 kBlocco = 4096;
        const qint64 figura = std::llround(LeggiNumero(cifra.captured(1)).value_or(0) * 1e6) / kBlocco * kBlocco;
        // The least room that starts, between the save's and its log's own
        // (too little: the copy's index would not fit) and the figure's.
        qint64 poco = static_cast<qint64>(crash.file.size() + crash.registro.size()) / kBlocco * kBlocco, basta = figura;
        const QString allaFigura = test::SuDiscoPiccolo(g.file("DATA"), dati, figura, avvio);
        EXPECT_TRUE(allaFigura.isEmpty()) << "refused with the " << figura << " bytes free the message asks for ("
                                          << cifra.captured(1).toStdString() << " MB): " << allaFigura.toStdString();
        if (!allaFigura.isEmpty()) continue;
        ASSERT_NE(test::SuDiscoPiccolo(g.file("DATA"), dati, poco, avvio), QString());
        while (basta - poco > kBlocco) {
            const qint64 mezzo = (poco + basta) / 2 / kBlocco * kBlocco;
            const QString m = test::SuDiscoPiccolo(g.file("DATA"), dati, mezzo, avvio);
            if (m.isEmpty()) basta = mezzo;
            else {
                // Refused only for the copy's room, in the message's words.
                EXPECT_EQ(m, rifiuto);
                poco = mezzo;
            }
        }
        // Not much more than the least room either: the rounding and the
        // disk's own records of the copy's files.
        EXPECT_LT(figura, basta + 150'000) << rifiuto.toStdString();
    }
}

// A crash right after the log was folded into the save (as the backup copy
// leaves it): an empty log beside it, on a disk that takes no more. Opening
// the save needs the log's shared index, which cannot be written: the start
// says so, calls nothing damaged and changes nothing.
TEST_F(FileDanneggiati, ASaveTheDiskCannotOpenIsNotCalledDamaged) {
    test::CartellaGioco g(true);
    ASSERT_EQ(avvio(), QString());
    const QString sav = g.file("DATA/CORVANA.sav");
    DbSav().exec("CREATE TABLE Segno (v TEXT)");
    DbSav().exec("INSERT INTO Segno VALUES ('ultima')");
    DbSav().scalar("PRAGMA main.wal_checkpoint(TRUNCATE)");
    const SalvataggioInterrotto crash{leggi(sav), leggi(sav + "-wal")};
    ASSERT_TRUE(crash.registro.isEmpty());
    ChiudiDatabase();
    ResetStato();
    g.scrivi("DATA/CORVANA.sav", crash.file);
    g.scrivi("DATA/CORVANA.sav-wal", crash.registro);
    const auto prima = statoDati(g);
    const QString m = suDiscoPieno(8 * 1024, avvio);
    EXPECT_EQ(m, MessaggioFileNonApribile(sav)) << m.toStdString();
    EXPECT_EQ(statoDati(g), prima);
    ASSERT_EQ(avvio(), QString());
    EXPECT_EQ(ultimaRiga(), QStringLiteral("ultima"));
}

// The files of the DATA folder by name, the check copy's among them.
QStringList fileDati(const test::CartellaGioco& g) {
    return QDir(g.file("DATA")).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The check copy's files beside the save, by name.
std::string copiaDiProva(const test::CartellaGioco& g) {
    return QDir(g.file("DATA")).entryList({QStringLiteral("*.prova*")}, QDir::Files | QDir::Hidden, QDir::Name).join(u' ').toStdString();
}

// A save as the game leaves it after a clean close: its log folded back and
// the file on its rollback journal, nothing beside it (or an empty log). On a
// disk that cannot take the log's shared index the start says so in the
// game's words: switching the save to its log would first rewrite the file,
// which then could not be read again until there is room. Nothing changes.
TEST_F(FileDanneggiati, ACleanlyClosedSaveOnAFullDiskIsRefusedAtTheStartUntouched) {
    test::CartellaGioco g(true);
    const int slot = carrieraSalvata();
    ASSERT_GT(slot, 0);
    const QString sav = g.file("DATA/CORVANA.sav");
    const QByteArray chiuso = leggi(sav);
    ASSERT_EQ(fileDati(g), QStringList({"BASE.vrn", "CORVANA.sav"}));
    for (const bool registroVuoto : {false, true}) {
        SCOPED_TRACE(registroVuoto ? "con un registro vuoto" : "senza registro");
        for (const char* f : {"DATA/CORVANA.sav-wal", "DATA/CORVANA.sav-shm"}) QFile::remove(g.file(f));
        g.scrivi("DATA/CORVANA.sav", chiuso);
        if (registroVuoto) g.scrivi("DATA/CORVANA.sav-wal", QByteArray());
        const auto prima = statoDati(g);
        const QString m = suDiscoPieno(8 * 1024, avvio);
        EXPECT_EQ(m.toStdString(), MessaggioFileNonApribile(sav).toStdString());
        EXPECT_TRUE(m.contains(QStringLiteral("il disco è pieno"))) << m.toStdString();
        EXPECT_TRUE(statoDati(g) == prima) << "a file of DATA changed";
        EXPECT_TRUE(leggi(sav) == chiuso) << "the save was rewritten";
        EXPECT_EQ(copiaDiProva(g), "");
    }
    // With room again, the career loads.
    ASSERT_EQ(avvio(), QString());
    autopilota().svuota();
    EXPECT_EQ(CaricaCarriera(slot), EsitoCaricamento::Caricata);
    EXPECT_TRUE(autopilota().messaggi().empty());
}

// Whether a start on a disk that takes no file past `byte` bytes was killed
// there: in a process of its own, ended by the system as it writes past the
// limit, wherever it is (a start cut short, as by a power cut or a kill).
bool avvioUcciso(rlim_t byte) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limite{byte, byte}, senzaCore{0, 0};
        if (::setrlimit(RLIMIT_CORE, &senzaCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(2);
        try {
            AvviaGioco();
        } catch (...) {}
        ::_exit(0);
    }
    int stato = 0;
    ::waitpid(pid, &stato, 0);
    return WIFSIGNALED(stato) && WTERMSIG(stato) == SIGXFSZ;
}

// A start cut short while it checked the save on its copy leaves the copy
// (and the copy's own log) beside the save: the next start removes it,
// checks the save again and starts, the log's rows in it. The same after a
// start cut short while it tried the log beside a save without one.
TEST_F(FileDanneggiati, AStartAfterAStartCutShortRemovesTheCheckCopyAndStarts) {
    test::CartellaGioco g(true);
    ASSERT_EQ(avvio(), QString());
    DbSav().exec("CREATE TABLE Segno (v TEXT)");
    DbSav().exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                 "INSERT INTO Segno SELECT hex(randomblob(100)) FROM n");
    // As the game leaves it: the log folded back, on its rollback journal.
    ChiudiDatabase();
    const QByteArray pulito = leggi(g.file("DATA/CORVANA.sav"));
    ASSERT_EQ(avvio(), QString());
    // The log's last rows take new pages past the file's end: applied to
    // the copy, they make it grow.
    for (int i = 0; i < 40; ++i) DbSav().exec("INSERT INTO Segno VALUES (?)", {QString(400, QChar(u'a' + i % 26))});
    DbSav().exec("INSERT INTO Segno VALUES ('ultima')");
    const SalvataggioInterrotto crash = interrompi(g);
    ChiudiDatabase();
    ResetStato();
    const auto file = static_cast<rlim_t>(crash.file.size());
    ASSERT_LT(static_cast<rlim_t>(crash.registro.size()), file);
    struct Caso {
        const char* nome;
        bool conRegistro;
        rlim_t limite;
        QStringList lasciati;  // what the start cut short leaves beside the save
    };
    const Caso casi[] = {
        {"mentre copiava il salvataggio", true, file / 2, {"CORVANA.sav.prova"}},
        // The copy and its log whole: applying the log to the copy is cut.
        {"mentre applicava il registro alla copia", true, file, {"CORVANA.sav.prova", "CORVANA.sav.prova-shm", "CORVANA.sav.prova-wal"}},
        {"mentre provava il registro accanto al salvataggio",
         false,
         16 * 1024,
         {"CORVANA.sav.prova", "CORVANA.sav.prova-shm", "CORVANA.sav.prova-wal"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* f : {"DATA/CORVANA.sav-wal", "DATA/CORVANA.sav-shm"}) QFile::remove(g.file(f));
        g.scrivi("DATA/CORVANA.sav", c.conRegistro ? crash.file : pulito);
        if (c.conRegistro) g.scrivi("DATA/CORVANA.sav-wal", crash.registro);
        ASSERT_TRUE(avvioUcciso(c.limite));
        EXPECT_EQ(copiaDiProva(g), c.lasciati.join(u' ').toStdString());
        ASSERT_EQ(avvio().toStdString(), "");
        EXPECT_EQ(copiaDiProva(g), "");
        EXPECT_EQ(DbSav().scalar("SELECT count(*) FROM Segno").toInt(), c.conRegistro ? 2041 : 2000);
        if (c.conRegistro) {
            EXPECT_EQ(ultimaRiga(), QStringLiteral("ultima"));
        }
        ChiudiDatabase();
        ResetStato();
    }
}

// ---- one process owns the save ---------------------------------------------

// A second process of the game started on the same folder: it starts with
// nothing open (the connections it inherits are left to the first).
QString secondoProcesso() {
    return test::InUnFiglio(
        [] {
            (void)ctx().DbSalvataggio.release();
            (void)ctx().DbBase.release();
            try {
                AvviaGioco();
            } catch (const ErroreDb& e) {
                return e.messaggio();
            }
            return QString();
        },
        false);
}

TEST_F(FileDanneggiati, ASecondProcessOnTheSameDataFolderIsRefusedAndTheFirstGoesOn) {
    test::CartellaGioco g(true);
    ASSERT_EQ(avvio(), QString());
    DbSav().exec("CREATE TABLE Segno (v TEXT)");
    const QString secondo = secondoProcesso();
    EXPECT_TRUE(secondo.contains("è già in uso da un'altra finestra di Corvana o dal simulatore")) << secondo.toStdString();
    // The first plays on, and the second never wrote.
    EXPECT_NO_THROW(DbSav().exec("INSERT INTO Segno VALUES ('primo')"));
    EXPECT_EQ(DbSav().scalar("SELECT group_concat(v) FROM Segno").toString(), QStringLiteral("primo"));
    // Started again, the first still owns the folder.
    ASSERT_EQ(avvio(), QString());
    EXPECT_TRUE(secondoProcesso().contains("già in uso"));
    // Once the first has closed, the next one starts.
    ChiudiDatabase();
    EXPECT_EQ(secondoProcesso(), QString());
    // Another folder is another save.
    ASSERT_EQ(avvio(), QString());
    test::CartellaGioco altra(true);
    EXPECT_EQ(secondoProcesso(), QString());
}

}  // namespace
