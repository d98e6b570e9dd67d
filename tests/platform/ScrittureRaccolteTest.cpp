// The file layer that gathers runs of writes: what SQLite asks of a file
// sees every write made before, in the order made, errors of a gathered
// write are answered, and a process killed at any moment of a commit leaves
// the database at the commit before or after it.
#include "platform/db/ScrittureRaccolte.h"
#include "platform/db/Database.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <sqlcipher/sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace corvana;

namespace {

sqlite3_vfs* strato() {
    sqlite3_vfs* vfs = sqlite3_vfs_find(ScrittureRaccolte());
    EXPECT_TRUE(vfs && ScrittureRaccolte());
    return vfs;
}

// A file opened through the layer, as SQLite opens it.
class FileAperto {
public:
    FileAperto(const QString& percorso, int tipo) : vfs_(strato()), nome_(percorso.toLocal8Bit()) {
        memoria_.resize(static_cast<size_t>(vfs_->szOsFile) / sizeof(std::max_align_t) + 1);
        aperto_ = vfs_->xOpen(vfs_, nome_.constData(), file(), tipo | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    ~FileAperto() {
        if (file()->pMethods) chiudi();
    }
    int aperto() const { return aperto_; }
    sqlite3_file* file() { return reinterpret_cast<sqlite3_file*>(memoria_.data()); }
    const sqlite3_io_methods& m() { return *file()->pMethods; }
    int scrivi(const QByteArray& byte, sqlite3_int64 da) { return m().xWrite(file(), byte.constData(), static_cast<int>(byte.size()), da); }
    QByteArray leggi(int n, sqlite3_int64 da) {
        QByteArray r(n, '\0');
        EXPECT_EQ(m().xRead(file(), r.data(), n, da), SQLITE_OK);
        return r;
    }
    sqlite3_int64 dimensione() {
        sqlite3_int64 d = -1;
        EXPECT_EQ(m().xFileSize(file(), &d), SQLITE_OK);
        return d;
    }
    int chiudi() {
        const int rc = m().xClose(file());
        file()->pMethods = nullptr;
        return rc;
    }

private:
    sqlite3_vfs* vfs_;
    QByteArray nome_;
    std::vector<std::max_align_t> memoria_;
    int aperto_;
};

// What another reader finds on the disk.
QByteArray lettoDalDisco(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ScrittureRaccolte, ReadsSizesAndSyncsSeeEveryWriteInTheOrderMade) {
    QTemporaryDir dir;
    const QString p = dir.filePath("prova.sav");
    FileAperto f(p, SQLITE_OPEN_MAIN_DB);
    ASSERT_EQ(f.aperto(), SQLITE_OK);
    // A run: gathered, not yet on the disk, but read and sized as written.
    ASSERT_EQ(f.scrivi(QByteArray(1024, 'a'), 0), SQLITE_OK);
    ASSERT_EQ(f.scrivi(QByteArray(4, 'b'), 1024), SQLITE_OK);
    EXPECT_EQ(QFileInfo(p).size(), 0);
    EXPECT_EQ(f.dimensione(), 1028);
    EXPECT_EQ(f.leggi(8, 1020), QByteArray("aaaabbbb"));
    // Writes that break the run, one over another: the later one wins.
    ASSERT_EQ(f.scrivi(QByteArray(100, 'x'), 2000), SQLITE_OK);
    ASSERT_EQ(f.scrivi(QByteArray(100, 'y'), 2050), SQLITE_OK);
    ASSERT_EQ(f.scrivi(QByteArray(10, 'z'), 2150), SQLITE_OK);
    ASSERT_EQ(f.scrivi(QByteArray(2, 'w'), 1026), SQLITE_OK);
    ASSERT_EQ(f.m().xSync(f.file(), SQLITE_SYNC_NORMAL), SQLITE_OK);
    QByteArray atteso =
        QByteArray(1024, 'a') + "bbww" + QByteArray(2000 - 1028, '\0') + QByteArray(50, 'x') + QByteArray(100, 'y') + QByteArray(10, 'z');
    EXPECT_EQ(lettoDalDisco(p), atteso);
    // A truncation cuts what was gathered as it cuts the file.
    ASSERT_EQ(f.scrivi(QByteArray(500, 'c'), 2160), SQLITE_OK);
    ASSERT_EQ(f.m().xTruncate(f.file(), 2200), SQLITE_OK);
    EXPECT_EQ(lettoDalDisco(p), atteso + QByteArray(40, 'c'));
    // Closing hands the last run over.
    ASSERT_EQ(f.scrivi(QByteArray(3, 'e'), 2200), SQLITE_OK);
    ASSERT_EQ(f.chiudi(), SQLITE_OK);
    EXPECT_EQ(lettoDalDisco(p), atteso + QByteArray(40, 'c') + "eee");
}

// The database file and its journal are gathered, any other file written as
// it comes; a run is never longer than its bound.
TEST(ScrittureRaccolte, OnlyTheDatabaseAndItsJournalGatherAndARunIsBounded) {
    QTemporaryDir dir;
    const struct {
        int tipo;
        bool raccolto;
    } casi[] = {
        {SQLITE_OPEN_MAIN_DB, true}, {SQLITE_OPEN_MAIN_JOURNAL, true}, {SQLITE_OPEN_MASTER_JOURNAL, false}, {SQLITE_OPEN_TEMP_DB, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        // A journal is created beside its database.
        const QString p = dir.filePath(QString::number(c.tipo)) + (c.tipo == SQLITE_OPEN_MAIN_JOURNAL ? "-journal" : "");
        QFile(dir.filePath(QString::number(c.tipo))).open(QIODevice::WriteOnly);
        FileAperto f(p, c.tipo);
        ASSERT_EQ(f.aperto(), SQLITE_OK);
        ASSERT_EQ(f.scrivi(QByteArray(1024, 'p'), 0), SQLITE_OK);
        EXPECT_EQ(QFileInfo(p).size(), c.raccolto ? 0 : 1024);
    }
    QFile(dir.filePath("lungo")).open(QIODevice::WriteOnly);
    const QString p = dir.filePath("lungo-journal");
    FileAperto f(p, SQLITE_OPEN_MAIN_JOURNAL);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(f.scrivi(QByteArray(1024, static_cast<char>('a' + i % 26)), i * 1024), SQLITE_OK);
    EXPECT_EQ(QFileInfo(p).size(), 300 / 64 * 64 * 1024);  // the runs of 64 KB
    EXPECT_EQ(f.dimensione(), 300 * 1024);
    EXPECT_EQ(f.leggi(1024, 299 * 1024), QByteArray(1024, static_cast<char>('a' + 299 % 26)));
}

// A file whose every write fails (a full disk): the gathered write's error
// is the answer of whichever call hands it over, never lost.
TEST(ScrittureRaccolte, TheErrorOfAGatheredWriteIsAnsweredByTheCallThatHandsItOver) {
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    const struct {
        const char* chiamata;
        std::function<int(FileAperto&)> fai;
    } casi[] = {
        {"sync", [](FileAperto& f) { return f.m().xSync(f.file(), SQLITE_SYNC_NORMAL); }},
        {"read",
         [](FileAperto& f) {
             char c;
             return f.m().xRead(f.file(), &c, 1, 0);
         }},
        {"size",
         [](FileAperto& f) {
             sqlite3_int64 d;
             return f.m().xFileSize(f.file(), &d);
         }},
        {"truncate", [](FileAperto& f) { return f.m().xTruncate(f.file(), 0); }},
        {"lock", [](FileAperto& f) { return f.m().xLock(f.file(), SQLITE_LOCK_SHARED); }},
        {"unlock", [](FileAperto& f) { return f.m().xUnlock(f.file(), SQLITE_LOCK_NONE); }},
        {"file control",
         [](FileAperto& f) {
             int v = -1;
             return f.m().xFileControl(f.file(), SQLITE_FCNTL_SYNC, &v);
         }},
        {"write elsewhere", [](FileAperto& f) { return f.scrivi("q", 9000); }},
        {"close", [](FileAperto& f) { return f.chiudi(); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.chiamata);
        FileAperto f(QStringLiteral("/dev/full"), SQLITE_OPEN_MAIN_DB);
        ASSERT_EQ(f.aperto(), SQLITE_OK);
        ASSERT_EQ(f.scrivi(QByteArray(1024, 'p'), 0), SQLITE_OK);
        EXPECT_EQ(c.fai(f), SQLITE_FULL);
    }
}

// ---- a process killed during a commit -------------------------------------

// The layer's methods (one set for files with locks, one without) and
// their copies that count.
struct Metodi {
    const sqlite3_io_methods* originali = nullptr;
    sqlite3_io_methods nostri{};
};
// A layer above the game's that kills the process at a chosen call of those
// that write, order writes or lock (counted once `conta` is set).
//
// With `blackout`, it also keeps beside each file what of it has reached the
// disk (`.sincronizzato`: the file as its last sync left it), so that the
// test can then take the power away: every file back to what was synced.
struct Assassino {
    static inline sqlite3_vfs vfs{};
    static inline Metodi metodi[2];
    static inline bool conta = false;
    static inline int contati = 0;
    static inline int bersaglio = 0;
    static inline bool blackout = false;
    static inline std::map<const sqlite3_file*, QString> nomi;

    static QString sincronizzato(const QString& nome) { return nome + QStringLiteral(".sincronizzato"); }
    static void sincronizza(const sqlite3_file* f) {
        const auto n = nomi.find(f);
        if (!blackout || n == nomi.end()) return;
        QFile::remove(sincronizzato(n->second));
        QFile::copy(n->second, sincronizzato(n->second));
    }
    // The power taken away: each file as its last sync left it; a file
    // never synced is gone, and so is the log's shared memory.
    static void togliCorrente(const QString& percorso) {
        QFile::remove(percorso + QStringLiteral("-shm"));
        for (const char* accanto : {"", "-journal", "-wal"}) {
            const QString f = percorso + QLatin1String(accanto);
            QFile::remove(f);
            QFile::rename(sincronizzato(f), f);
        }
    }

    static void forse() {
        if (conta && ++contati == bersaglio) ::raise(SIGKILL);
    }
    static const sqlite3_io_methods* o(sqlite3_file* f) {
        return f->pMethods == &metodi[0].nostri ? metodi[0].originali : metodi[1].originali;
    }
    static int apri(sqlite3_vfs*, const char* nome, sqlite3_file* f, int flag, int* usciti) {
        sqlite3_vfs* sotto = sqlite3_vfs_find(ScrittureRaccolte());
        const int rc = sotto->xOpen(sotto, nome, f, flag, usciti);
        if (!f->pMethods) return rc;
        Metodi* m = &metodi[0];
        while (m->originali && m->originali != f->pMethods) ++m;
        if (!m->originali) {
            m->originali = f->pMethods;
            m->nostri = *f->pMethods;
            m->nostri.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 da) {
                forse();
                return o(f)->xWrite(f, b, n, da);
            };
            m->nostri.xSync = [](sqlite3_file* f, int fl) {
                forse();
                const int rc = o(f)->xSync(f, fl);
                if (rc == SQLITE_OK) sincronizza(f);
                return rc;
            };
            m->nostri.xTruncate = [](sqlite3_file* f, sqlite3_int64 d) {
                forse();
                return o(f)->xTruncate(f, d);
            };
            m->nostri.xClose = [](sqlite3_file* f) {
                forse();
                nomi.erase(f);
                return o(f)->xClose(f);
            };
            m->nostri.xLock = [](sqlite3_file* f, int l) {
                forse();
                return o(f)->xLock(f, l);
            };
            m->nostri.xUnlock = [](sqlite3_file* f, int l) {
                forse();
                return o(f)->xUnlock(f, l);
            };
            // The log's locks, taken and released around its commit.
            if (m->originali->iVersion >= 2 && m->originali->xShmLock)
                m->nostri.xShmLock = [](sqlite3_file* f, int da, int n, int fl) {
                    forse();
                    return o(f)->xShmLock(f, da, n, fl);
                };
        }
        f->pMethods = &m->nostri;
        if (nome) nomi[f] = QString::fromLocal8Bit(nome);
        return rc;
    }
    // A file removed stays removed.
    static int elimina(sqlite3_vfs*, const char* nome, int sincronizzaCartella) {
        forse();
        sqlite3_vfs* sotto = sqlite3_vfs_find(ScrittureRaccolte());
        const int rc = sotto->xDelete(sotto, nome, sincronizzaCartella);
        if (blackout) QFile::remove(sincronizzato(QString::fromLocal8Bit(nome)));
        return rc;
    }
    static const char* registra() {
        if (!vfs.zName) {
            vfs = *sqlite3_vfs_find(ScrittureRaccolte());
            vfs.zName = "assassino";
            vfs.pNext = nullptr;
            vfs.xOpen = apri;
            vfs.xDelete = elimina;
            EXPECT_EQ(sqlite3_vfs_register(&vfs, 0), SQLITE_OK);
        }
        return vfs.zName;
    }
};

// A raw key: no key derivation, each of the many openings is quick.
const QString kChiave = QStringLiteral("x'2DD29CA851E7B56E4697B0E1F08507293D761A05CE4D1B628663F411A8086D99'");
const char* const kStato = "SELECT count(*) || '/' || total(length(v)) || '/' || total(v LIKE 'b%') FROM T";
// Pages changed, pages added, a row removed from the start.
const char* const kCommit = "BEGIN; UPDATE T SET v = 'b' || v WHERE id BETWEEN 300 AND 500;"
                            "INSERT INTO T (v) SELECT 'b' || v FROM T WHERE id <= 120; DELETE FROM T WHERE id = 1; COMMIT";

QString statoDi(const QString& percorso, QString* difetti) {
    auto db = Database::apri(percorso, kChiave);
    *difetti = db->difetti();
    return db->scalar(kStato).toString();
}

// With the rollback journal and with the write-ahead log the game keeps
// during a session alike, the process killed; then with the log as the game
// keeps it on screen and as the simulator keeps it, the power taken away
// too (every file back to what its last sync left on the disk).
TEST(ScrittureRaccolte, AProcessKilledAtAnyCallOfACommitLeavesTheDatabaseBeforeOrAfterIt) {
    QTemporaryDir dir;
    const QString modello = dir.filePath("modello.sav");
    const QString p = dir.filePath("prova.sav");
    QString prima, dopo, difetti;
    {
        auto db = Database::apri(modello, kChiave, true);
        db->exec("CREATE TABLE T (id INTEGER PRIMARY KEY, v TEXT)");
        Transazione t(*db);
        for (int i = 1; i <= 1500; ++i) db->exec("INSERT INTO T (v) VALUES (?)", {QString(80 + i % 40, QChar(u'a'))});
        t.conferma();
        prima = db->scalar(kStato).toString();
    }
    {
        const QString copia = dir.filePath("atteso.sav");
        ASSERT_TRUE(QFile::copy(modello, copia));
        auto db = Database::apri(copia, kChiave);
        db->script(kCommit);
        dopo = db->scalar(kStato).toString();
        ASSERT_NE(dopo, prima);
    }
    const char* vfs = Assassino::registra();
    using S = Database::Sincronia;
    const struct {
        const char* modo;
        const char* imposta;
        std::optional<S> sincronia;  // the game's own connection writing ahead so
        bool blackout;
        bool riportaIndietro;  // an undone commit reads pages back into the file
    } modi[] = {
        {"journal", "", {}, false, true},
        {"log", "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", {}, false, false},
        {"log sullo schermo, corrente tolta", "", S::Commit, true, false},
        {"log del simulatore, corrente tolta", "", S::Ripiego, true, false},
    };
    for (const auto& m : modi) {
        SCOPED_TRACE(m.modo);
        int uccisiPrima = 0, uccisiDopo = 0, ripristinati = 0;
        for (int bersaglio = 1;; ++bersaglio) {
            SCOPED_TRACE(bersaglio);
            for (const char* accanto : {"", "-journal", "-wal", "-shm"}) {
                QFile::remove(p + accanto);
                QFile::remove(Assassino::sincronizzato(p + accanto));
            }
            ASSERT_TRUE(QFile::copy(modello, p));
            if (m.blackout) {
                ASSERT_TRUE(QFile::copy(modello, Assassino::sincronizzato(p)));
            }
            int tubo[2];
            ASSERT_EQ(::pipe(tubo), 0);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(tubo[0]);
                Assassino::blackout = m.blackout;
                std::unique_ptr<Database> db;
                sqlite3* h = nullptr;
                int rc = SQLITE_OK;
                if (m.sincronia) {
                    db = Database::apri(p, kChiave, false, vfs);
                    db->scritturaAnticipata(*m.sincronia);
                    h = db->handle();
                } else {
                    const QByteArray chiave = kChiave.toUtf8();
                    rc = sqlite3_open_v2(p.toLocal8Bit().constData(), &h, SQLITE_OPEN_READWRITE, vfs);
                    if (rc == SQLITE_OK) rc = sqlite3_key(h, chiave.constData(), static_cast<int>(chiave.size()));
                    if (rc == SQLITE_OK) rc = sqlite3_exec(h, "SELECT count(*) FROM T", nullptr, nullptr, nullptr);
                }
                if (rc == SQLITE_OK) rc = sqlite3_exec(h, m.imposta, nullptr, nullptr, nullptr);
                Assassino::conta = true;
                Assassino::bersaglio = bersaglio;
                if (rc == SQLITE_OK) rc = sqlite3_exec(h, kCommit, nullptr, nullptr, nullptr);
                Assassino::conta = false;
                // The commit came back: the process dies all the same, unclosed.
                const char esito = rc == SQLITE_OK ? 'C' : 'E';
                if (::write(tubo[1], &esito, 1) != 1) ::_exit(3);
                ::raise(SIGKILL);
                ::_exit(4);
            }
            ::close(tubo[1]);
            char esito = 0;
            const bool risposta = ::read(tubo[0], &esito, 1) == 1;
            ::close(tubo[0]);
            int stato = 0;
            ::waitpid(pid, &stato, 0);
            ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << stato;
            ASSERT_TRUE(!risposta || esito == 'C') << "the commit failed";
            if (m.blackout) Assassino::togliCorrente(p);
            const bool toccato = lettoDalDisco(p) != lettoDalDisco(modello);
            const QString ora = statoDi(p, &difetti);
            EXPECT_EQ(difetti, QString());
            if (risposta) {
                // Killed after the commit returned: nothing of it is lost,
                // but for the power cut of the simulator's faster setting,
                // which takes the commits its log had not yet folded back.
                EXPECT_EQ(ora, m.sincronia == S::Ripiego ? prima : dopo);
                break;
            }
            if (ora == prima) {
                ++uccisiPrima;
                ripristinati += toccato;
            } else {
                ++uccisiDopo;
                EXPECT_EQ(ora, dopo);
            }
            ASSERT_LT(bersaglio, 2000) << "the commit never ends";
        }
        // Killed before the commit was whole on disk (the journal gone, or
        // the log's last frame written), the commit is undone; after, it
        // holds.
        EXPECT_GT(uccisiPrima, 10);
        if (m.sincronia != S::Ripiego) {
            EXPECT_GE(uccisiDopo, 1);
        }
        if (m.riportaIndietro) {
            EXPECT_GE(ripristinati, 1);
        }
    }
}

}  // namespace
