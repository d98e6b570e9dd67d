// A file written whole or not at all, on a disk that fills up before the
// new bytes are all written: under a limit on the size of the files written
// (at the first byte, or halfway), and on a small disk the system says is
// full; and on a disk that takes the bytes but refuses them at the sync or
// at the closing, or refuses any other step. The file there before stays
// byte for byte, nothing is left beside it, and the failure says why; with
// room again the file is written whole. The file written has the old
// file's permissions, or the umask's; the kernel sees the new file synced,
// then its folder. A writer killed at any of its steps leaves the file
// whole; what it leaves beside it the next write of that file removes, and
// nothing else, not a file of the same kind of name that the writer did not
// leave there (on a disk without marks, one whose name its inode and birth
// time do not give), nor the files another program makes, meanwhile, under
// the names the writer was to take; on every kind of disk, as far as the
// disk lets it.
#include "platform/files/FileIntero.h"
#include "support/ChiamateFiltrate.h"
#include "support/DiscoPieno.h"
#include "support/Processi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

using namespace corvana;

namespace {

const QByteArray kVecchio("Vero\r\nVero\r\n7\r\nFalso\r\nVero\r\n");
// A few bytes, as the pre-match's choices; and more than any buffer of the
// system's or the library's holds, as a dump.
const QByteArray kPiccolo("Falso\r\nFalso\r\n5\r\nFalso\r\nVero\r\n");
const QByteArray kGrande(256 * 1024, 'n');

QByteArray leggi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nessun file)");
}

QStringList elenco(const QString& cartella) { return QDir(cartella).entryList(QDir::Files | QDir::Hidden | QDir::System); }

// `byte` written to `percorso` in pieces of 4,000 bytes: how it ended.
EsitoFile scriviAPezzi(const QString& percorso, const QByteArray& byte) {
    FileIntero f(percorso);
    for (qsizetype da = 0; da < byte.size(); da += 4000) f.scrivi(byte.mid(da, 4000));
    return f.conferma();
}

const char* Nome(PassoFile p) {
    switch (p) {
    case PassoFile::Sgombra:
        return "Sgombra";
    case PassoFile::CreaSenzaNome:
        return "CreaSenzaNome";
    case PassoFile::CreaConNome:
        return "CreaConNome";
    case PassoFile::Blocca:
        return "Blocca";
    case PassoFile::Segna:
        return "Segna";
    case PassoFile::Scrive:
        return "Scrive";
    case PassoFile::Permessi:
        return "Permessi";
    case PassoFile::Sincronizza:
        return "Sincronizza";
    case PassoFile::Chiude:
        return "Chiude";
    case PassoFile::Nomina:
        return "Nomina";
    case PassoFile::Rinomina:
        return "Rinomina";
    case PassoFile::Smarca:
        return "Smarca";
    case PassoFile::SincronizzaCartella:
        return "SincronizzaCartella";
    }
    return "?";
}

// The disks a writer meets, by what they keep of what it needs: unnamed
// files and user extended attributes (the test's own folder), no attributes
// (a memory disk, ramfs, mounted for a child process, which keeps no birth
// times either), no attributes but birth times (the test's own folder in a
// child process whose attribute calls the kernel refuses, as such a disk
// does: ChiamateFiltrate.h), no unnamed files (the test's own folder, which
// refuses them as such a disk does, through the writer's seam), neither.
enum class Disco { Ogni, SenzaSegni, SenzaSegniConNascite, SenzaFileSenzaNome, SenzaNessuno };

std::string Nome(Disco d) {
    switch (d) {
    case Disco::Ogni:
        return "Ogni";
    case Disco::SenzaSegni:
        return "SenzaSegni";
    case Disco::SenzaSegniConNascite:
        return "SenzaSegniConNascite";
    case Disco::SenzaFileSenzaNome:
        return "SenzaFileSenzaNome";
    case Disco::SenzaNessuno:
        return "SenzaNessuno";
    }
    return "?";
}

bool senzaSegni(Disco d) { return d == Disco::SenzaSegni || d == Disco::SenzaSegniConNascite || d == Disco::SenzaNessuno; }
bool senzaFileSenzaNome(Disco d) { return d == Disco::SenzaFileSenzaNome || d == Disco::SenzaNessuno; }

// What a writer on `disco` is told at each step, after `prima` (a test's own
// stop) has seen it.
ChiamateDisco sul(Disco disco, std::function<void(PassoFile)> prima = {}) {
    return {[disco, prima](PassoFile p) {
        if (prima) prima(p);
        return senzaFileSenzaNome(disco) && p == PassoFile::CreaSenzaNome ? EOPNOTSUPP : 0;
    }};
}

// What a child process says where the system lets it set no filter.
const QString kNessunFiltro = QStringLiteral("nessun filtro");

// `f`, run on `disco` in the folder `cartella`: for a disk without
// attributes, in a child process that has a memory disk of that kind
// mounted there, or whose attribute calls the kernel refuses.
QString eseguitoSulDisco(Disco disco, const QString& cartella, const std::function<QString()>& f) {
    if (disco == Disco::SenzaSegniConNascite) return test::InUnFiglio([&] { return test::RifiutaGliAttributi() ? f() : kNessunFiltro; });
    return senzaSegni(disco) ? test::SuDiscoDelTipo(cartella, "ramfs", f) : f();
}

// What the disk of the folder `cartella` keeps of what the writer needs to
// tell its leftovers: unnamed files, user extended attributes, locks, birth
// times.
struct Tiene {
    bool senzaNome = false, segni = false, blocchi = false, nascite = false;
};
Tiene tieneIlDisco(const QString& cartella) {
    Tiene t;
    const QByteArray via = QFile::encodeName(cartella);
    const int fd = ::open(via.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    t.senzaNome = fd >= 0;
    if (fd >= 0) ::close(fd);
    const QByteArray prova = via + "/.prova-del-disco";
    const int p = ::open(prova.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (p < 0) return t;
    t.segni = ::fsetxattr(p, "user.corvana.prova", "s", 1, 0) == 0;
    t.blocchi = ::flock(p, LOCK_EX | LOCK_NB) == 0;
    struct statx x {};
    t.nascite = ::statx(p, "", AT_EMPTY_PATH, STATX_BTIME, &x) == 0 && (x.stx_mask & STATX_BTIME);
    ::close(p);
    ::unlink(prova.constData());
    return t;
}

// Why the disk of `cartella` cannot stand for `disco`; empty where it can.
QString nonPuo(Disco disco, const QString& cartella) {
    const Tiene t = tieneIlDisco(cartella);
    if (!t.blocchi) return QStringLiteral("the disk keeps no locks");
    if (!t.senzaNome) return QStringLiteral("the disk keeps no unnamed files (O_TMPFILE)");
    if (t.segni == senzaSegni(disco))
        return t.segni ? QStringLiteral("the disk meant to keep no user extended attributes keeps them")
                       : QStringLiteral("the test's folder keeps no user extended attributes");
    if (disco == Disco::SenzaSegniConNascite && !t.nascite) return QStringLiteral("the test's folder keeps no birth times");
    return {};
}

// Why a writer in `cartella` puts no mark on its new file (a disk without
// locks gives no proof, one without user extended attributes no mark);
// empty where it puts one.
QString nonSegna(const QString& cartella) {
    const Tiene t = tieneIlDisco(cartella);
    if (!t.blocchi) return QStringLiteral("the disk keeps no locks");
    if (!t.segni) return QStringLiteral("the test's folder keeps no user extended attributes");
    return {};
}

// The proof of the file open on `fd` as a writer draws it: its inode, and
// its birth time where the disk keeps one. The test draws it, and the names
// it gives, on its own, as the header states them: taken from the writer,
// they would follow whatever the writer draws.
QByteArray SegnoDi(int fd) {
    struct statx s {};
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &s) != 0) return {};
    QByteArray segno = QByteArray::number(static_cast<qulonglong>(s.stx_ino));
    if (s.stx_mask & STATX_BTIME)
        segno += ' ' + QByteArray::number(static_cast<qlonglong>(s.stx_btime.tv_sec)) + '.' + QByteArray::number(s.stx_btime.tv_nsec);
    return segno;
}

// The `prova`-th (from 0) new name a writer of the file `file` gives its
// unnamed new file whose proof is `segno`: the file's name, a dot and six
// hexadecimal digits, the first of the SHA-256 of the file's name, the
// proof and the try, a slash between each.
QString NomeDalSegno(const QString& file, const QByteArray& segno, int prova) {
    const QByteArray impronta =
        QCryptographicHash::hash(QFile::encodeName(file) + '/' + segno + '/' + QByteArray::number(prova), QCryptographicHash::Sha256);
    return file + u'.' + QString::fromLatin1(impronta.left(3).toHex());
}

// This process's descriptors open on a file for which `su` holds (of what
// fstat says of it).
std::vector<int> Descrittori(const std::function<bool(const struct stat&)>& su) {
    std::vector<int> fd;
    for (const QString& voce : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat s {};
        if (::fstat(voce.toInt(), &s) == 0 && su(s)) fd.push_back(voce.toInt());
    }
    return fd;
}

// What stat says of the file at `percorso` (zeros where it says nothing).
struct stat statDi(const QString& percorso) {
    struct stat s {};
    ::stat(QFile::encodeName(percorso).constData(), &s);
    return s;
}

// The leftover of a writer of `percorso` on `disco` killed between its new
// file's name and the file's, as a crash or a power cut stops it: its name
// (empty where it did not die there, or left no single new file).
QString lasciatoDaUnUcciso(const QString& percorso, const QByteArray& byte, Disco disco = Disco::Ogni) {
    const QString cartella = QFileInfo(percorso).path();
    const QStringList prima = elenco(cartella);
    const test::FiglioFinito ucciso = test::InUnFiglioCheScrive([&](int) {
        FileIntero f(percorso, sul(disco, [](PassoFile p) {
                         if (p == PassoFile::Rinomina) ::raise(SIGKILL);
                     }));
        f.scrivi(byte);
        f.conferma();
    });
    if (!WIFSIGNALED(ucciso.stato) || WTERMSIG(ucciso.stato) != SIGKILL) return {};
    QStringList lasciati = elenco(cartella);
    for (const QString& f : prima) lasciati.removeOne(f);
    return lasciati.size() == 1 ? lasciati[0] : QString();
}

// On a disk that takes no byte more, or fills halfway, under a limit on the
// size of the files written; a few bytes or many, with the old file there,
// and without it.
TEST(FileIntero, OnAFullDiskTheOldFileStaysWholeAndNothingIsLeftBesideIt) {
    struct Caso {
        const char* nome;
        const QByteArray& nuovo;
        qint64 limite;  // the bytes the system lets any file have
        bool vecchio;   // a file there before
    };
    const Caso casi[] = {
        {"a few bytes, no byte more", kPiccolo, 0, true},
        {"a few bytes, full halfway", kPiccolo, kPiccolo.size() / 2, true},
        {"many bytes, full halfway", kGrande, kGrande.size() / 2, true},
        {"no byte more, no file before", kPiccolo, 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir d;
        const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
        if (c.vecchio) {
            ASSERT_TRUE(ScriviFileIntero(percorso, kVecchio));
        }
        const QStringList prima = elenco(d.path());
        EsitoFile e;
        {
            test::DiscoPieno disco;
            disco.riempiOltre(c.limite);
            e = scriviAPezzi(percorso, c.nuovo);
        }
        EXPECT_FALSE(e);
        EXPECT_EQ(e.errore(), EFBIG);
        EXPECT_TRUE(e.discoPieno());
        EXPECT_EQ(e.motivo(), QStringLiteral("il disco è pieno"));
        EXPECT_EQ(elenco(d.path()), prima);
        if (c.vecchio) {
            EXPECT_EQ(leggi(percorso), kVecchio);
        }
        // With room again: the new bytes, whole, and nothing else.
        EXPECT_TRUE(scriviAPezzi(percorso, c.nuovo));
        EXPECT_EQ(leggi(percorso), c.nuovo);
        EXPECT_EQ(elenco(d.path()), QStringList{QStringLiteral("pref.vrn")});
    }
}

// On a small disk without a byte free, where the system says the disk is
// full (ENOSPC): the same.
TEST(FileIntero, OnASmallDiskTheSystemSaysIsFullTheOldFileStaysWhole) {
    QTemporaryDir d;
    const QString r = test::SuDiscoPiccolo(d.path(), {{QStringLiteral("pref.vrn"), kVecchio}}, 0, [&] {
        const EsitoFile e = ScriviFileIntero(d.filePath(QStringLiteral("pref.vrn")), kPiccolo);
        return QStringList{QString::number(e.errore()), e.discoPieno() ? QStringLiteral("pieno") : QStringLiteral("non pieno"),
                           elenco(d.path()).join(u' '), QString::fromLatin1(leggi(d.filePath(QStringLiteral("pref.vrn"))).toHex())}
            .join(u'\n');
    });
    if (r == test::kSenzaDiscoPiccolo) GTEST_SKIP() << "the system lets no test mount a small disk: tried under a file-size limit only";
    EXPECT_EQ(r, QStringList({QString::number(ENOSPC), QStringLiteral("pieno"), QStringLiteral("pref.vrn riempitivo"),
                              QString::fromLatin1(kVecchio.toHex())})
                     .join(u'\n'));
}

// A file left unconfirmed (its writer gave up before the end) is never put
// in place; a link stands for the file it names, which keeps its
// permissions, and stays a link.
TEST(FileIntero, AnUnconfirmedFileIsDroppedAndALinksFileIsWrittenWithItsPermissions) {
    QTemporaryDir d;
    const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
    ASSERT_TRUE(ScriviFileIntero(percorso, kVecchio));
    {
        FileIntero f(percorso);
        ASSERT_TRUE(f.scrivi(kGrande));
    }
    EXPECT_EQ(leggi(percorso), kVecchio);
    EXPECT_EQ(elenco(d.path()), QStringList{QStringLiteral("pref.vrn")});

    ASSERT_TRUE(QFile::setPermissions(percorso, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QString link = d.filePath(QStringLiteral("link.vrn"));
    ASSERT_TRUE(QFile::link(percorso, link));
    EXPECT_TRUE(ScriviFileIntero(link, kPiccolo));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(leggi(percorso), kPiccolo);
    struct stat s {};
    ASSERT_EQ(::stat(QFile::encodeName(percorso).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0640u);
    EXPECT_EQ(elenco(d.path()), QStringList({QStringLiteral("link.vrn"), QStringLiteral("pref.vrn")}));
}

// The permissions of the file written: where there was no file, those the
// process's umask gives any file it makes (0666 less the umask); where there
// was one, the old file's, whatever the umask; whether the new file is made
// unnamed or with a name.
TEST(FileIntero, ANewFileHasThePermissionsTheUmaskGivesAndAReplacedOneKeepsTheOldOnes) {
    struct Caso {
        int prima;  // the old file's permissions; -1, no file
        mode_t umask;
        mode_t dopo;
    };
    const Caso casi[] = {{-1, 022, 0644}, {-1, 027, 0640}, {-1, 0, 0666}, {0640, 022, 0640}, {0755, 077, 0755}, {0604, 022, 0604}};
    for (const Disco disco : {Disco::Ogni, Disco::SenzaFileSenzaNome})
        for (const Caso& c : casi) {
            SCOPED_TRACE(Nome(disco) + ", before " + std::to_string(c.prima) + ", umask " + std::to_string(c.umask));
            QTemporaryDir d;
            const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
            if (c.prima >= 0) {
                ASSERT_TRUE(ScriviFileIntero(percorso, kVecchio));
                ASSERT_EQ(::chmod(QFile::encodeName(percorso).constData(), static_cast<mode_t>(c.prima)), 0);
            }
            const mode_t umask = ::umask(c.umask);
            EsitoFile e;
            {
                FileIntero f(percorso, sul(disco));
                f.scrivi(kPiccolo);
                e = f.conferma();
            }
            ::umask(umask);
            EXPECT_TRUE(e) << e.errore();
            EXPECT_EQ(leggi(percorso), kPiccolo);
            EXPECT_EQ(statDi(percorso).st_mode & 07777, c.dopo);
        }
}

// A step of the writer's that a disk on `disco` refuses with `errore`, the
// file there before or not: how the write ended, whether the writer asked
// for that step at all, and what it left, the file and the folder, each
// checked against the file there before, or the new one whole.
struct Rifiutato {
    Disco disco;
    PassoFile passo;
    int errore;
    bool vecchio;
};
void ControllaRifiuto(const Rifiutato& r, int esito, const char* motivo) {
    SCOPED_TRACE(std::string(Nome(r.passo)) + ", " + Nome(r.disco) + (r.vecchio ? ", a file before" : ", no file before"));
    QTemporaryDir d;
    const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
    if (r.vecchio) {
        ASSERT_TRUE(ScriviFileIntero(percorso, kVecchio));
    }
    const QStringList prima = elenco(d.path());
    bool chiesto = false;
    ChiamateDisco disco = sul(r.disco);
    FileIntero f(percorso, {[&](PassoFile p) {
                     if (p != r.passo) return disco.prima(p);
                     chiesto = true;
                     return r.errore;
                 }});
    // the bytes all written, unless a step before them was refused
    EXPECT_EQ(f.scrivi(kGrande), esito == 0 || r.passo > PassoFile::Scrive);
    const EsitoFile e = f.conferma();
    EXPECT_TRUE(chiesto);
    EXPECT_EQ(e.errore(), esito);
    EXPECT_EQ(e.motivo(), QString::fromUtf8(motivo));
    if (esito != 0) {
        EXPECT_EQ(elenco(d.path()), prima);
        EXPECT_EQ(leggi(percorso), r.vecchio ? kVecchio : QByteArray("(nessun file)"));
    } else {
        EXPECT_EQ(elenco(d.path()), QStringList{QStringLiteral("pref.vrn")});
        EXPECT_EQ(leggi(percorso), kGrande);
    }
    // The disk taking every step again: written whole, nothing beside it.
    EXPECT_TRUE(ScriviFileIntero(percorso, kPiccolo));
    EXPECT_EQ(leggi(percorso), kPiccolo);
    EXPECT_EQ(elenco(d.path()), QStringList{QStringLiteral("pref.vrn")});
}

// A disk that took every byte, then refuses them where only the sync or
// the closing finds out: out of room (space promised, not there), out of
// quota (a network disk tells it at the closing), or failing. The file
// there before, or none, stays as it was, and the failure is told.
TEST(FileIntero, ASyncOrACloseTheDiskRefusesLeavesTheOldFileWholeAndIsTold) {
    struct Caso {
        const char* nome;
        PassoFile passo;
        int errore;
        const char* motivo;
    };
    const Caso casi[] = {
        {"sync, no room", PassoFile::Sincronizza, ENOSPC, "il disco è pieno"},
        {"sync, failing disk", PassoFile::Sincronizza, EIO, "il disco non ha scritto il file"},
        {"close, over the quota", PassoFile::Chiude, EDQUOT, "il disco è pieno"},
        {"close, failing disk", PassoFile::Chiude, EIO, "il disco non ha scritto il file"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const bool vecchio : {true, false}) ControllaRifiuto({Disco::Ogni, c.passo, c.errore, vecchio}, c.errore, c.motivo);
    }
}

// Every other step a disk may refuse. Before the new file has the file's
// name, a refusal leaves the file as it was and nothing beside it, and is
// told; what the writer does without (unnamed files, a lock, a mark, the
// permissions) and what comes after the name (the mark taken off, the
// folder's sync) leave the new file written whole.
TEST(FileIntero, EveryOtherStepTheDiskRefusesIsToldOrDoneWithout) {
    {
        // the writer makes each of these steps only on a disk that keeps all
        // it needs, as the tests' folder is to
        QTemporaryDir d;
        if (const QString manca = nonPuo(Disco::Ogni, d.path()); !manca.isEmpty()) GTEST_SKIP() << manca.toStdString();
    }
    struct Caso {
        Rifiutato rifiutato;
        int esito;
        const char* motivo;
    };
    constexpr auto Ogni = Disco::Ogni;
    constexpr auto ConNome = Disco::SenzaFileSenzaNome;
    const char* pieno = "il disco è pieno";
    const char* guasto = "il disco non ha scritto il file";
    const char* soloLettura = "il file o la sua cartella sono di sola lettura";
    const Caso casi[] = {
        {{Ogni, PassoFile::CreaSenzaNome, ENOSPC, true}, ENOSPC, pieno},
        {{Ogni, PassoFile::CreaSenzaNome, EACCES, false}, EACCES, soloLettura},
        {{Ogni, PassoFile::CreaSenzaNome, EOPNOTSUPP, true}, 0, ""},  // a disk that keeps no unnamed files
        {{Ogni, PassoFile::CreaSenzaNome, EISDIR, false}, 0, ""},     // a kernel too old for them
        {{ConNome, PassoFile::CreaConNome, ENOSPC, true}, ENOSPC, pieno},
        {{Ogni, PassoFile::Blocca, ENOLCK, true}, 0, ""},
        {{Ogni, PassoFile::Segna, ENOTSUP, true}, 0, ""},
        {{Ogni, PassoFile::Segna, ENOSPC, true}, ENOSPC, pieno},
        {{ConNome, PassoFile::Segna, EDQUOT, false}, EDQUOT, pieno},
        {{Ogni, PassoFile::Scrive, EIO, true}, EIO, guasto},
        {{ConNome, PassoFile::Scrive, ENOSPC, true}, ENOSPC, pieno},
        {{Ogni, PassoFile::Permessi, EPERM, true}, 0, ""},
        {{Ogni, PassoFile::Nomina, ENOSPC, true}, ENOSPC, pieno},
        {{Ogni, PassoFile::Nomina, EIO, false}, EIO, guasto},
        {{Ogni, PassoFile::Rinomina, EIO, true}, EIO, guasto},
        {{ConNome, PassoFile::Rinomina, EACCES, false}, EACCES, soloLettura},
        {{Ogni, PassoFile::Smarca, EPERM, true}, 0, ""},
        {{Ogni, PassoFile::SincronizzaCartella, EIO, true}, 0, ""},
    };
    for (const Caso& c : casi) ControllaRifiuto(c.rifiutato, c.esito, c.motivo);
}

// The writer syncs its new file, whole, before the file has a name, and the
// folder once the file has it, on every kind of disk, the file there before
// or not: the kernel sees each call, and on what (in a child process, once
// the step begins, a filter kills the writer as it syncs the new file's
// descriptors, or the folder's, and nothing else).
TEST(FileIntero, TheWriterSyncsTheNewFileAndThenItsFolder) {
    for (const PassoFile passo : {PassoFile::Sincronizza, PassoFile::SincronizzaCartella})
        for (const Disco disco : {Disco::Ogni, Disco::SenzaFileSenzaNome})
            for (const bool vecchio : {true, false}) {
                SCOPED_TRACE(std::string(Nome(passo)) + ", " + Nome(disco) + (vecchio ? ", a file before" : ", no file before"));
                QTemporaryDir d;
                const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
                if (vecchio) {
                    ASSERT_TRUE(ScriviFileIntero(percorso, kVecchio));
                }
                const struct stat cartella = statDi(d.path());
                // the new file (of the bytes written, on the folder's disk), or the folder
                const auto sincronizzato = [&](const struct stat& s) {
                    return passo == PassoFile::Sincronizza
                               ? S_ISREG(s.st_mode) && s.st_dev == cartella.st_dev && s.st_size == kGrande.size()
                               : S_ISDIR(s.st_mode) && s.st_dev == cartella.st_dev && s.st_ino == cartella.st_ino;
                };
                const test::FiglioFinito r = test::InUnFiglioCheScrive([&](int tubo) {
                    FileIntero f(percorso, sul(disco, [&](PassoFile p) {
                                     const QByteArray nome = QByteArray(Nome(p)) + ' ';
                                     if (::write(tubo, nome.constData(), static_cast<size_t>(nome.size())) < 0) ::_exit(3);
                                     if (p != passo) return;
                                     if (!test::UccisoAlSyncDi(Descrittori(sincronizzato))) {
                                         if (::write(tubo, "!", 1) < 0) ::_exit(3);
                                         ::_exit(4);
                                     }
                                 }));
                    f.scrivi(kGrande);
                    f.conferma();
                });
                const QString passi = QString::fromLatin1(r.scritto);
                if (passi.endsWith(u'!')) GTEST_SKIP() << "the system lets no test filter a process's calls";
                const bool uccisoAlSync = WIFSIGNALED(r.stato) && WTERMSIG(r.stato) == SIGSYS;
                EXPECT_TRUE(uccisoAlSync) << "status " << r.stato << ", steps: " << passi.toStdString();
                EXPECT_TRUE(passi.endsWith(QString::fromLatin1(Nome(passo)) + u' ')) << passi.toStdString();
            }
}

// A writer killed between its new file's name and the file's, as a crash
// or a power cut stops it, leaves its new file behind. The next write of
// the same file removes it; a live writer's new file (stopped there too),
// and every file of another name (one that only looks like the writer's
// among them), stay.
TEST(FileIntero, TheNextWriteRemovesTheNewFileOfAWriterKilledBeforeTheNameAndNothingElse) {
    QTemporaryDir d;
    const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
    ASSERT_TRUE(ScriviFileIntero(percorso, kVecchio));
    QTemporaryDir altrove;
    const QString bersaglio = altrove.filePath(QStringLiteral("bersaglio"));
    ASSERT_TRUE(ScriviFileIntero(bersaglio, kPiccolo));
    const QStringList estranei{QStringLiteral("pref.vrn.bak"),     QStringLiteral("pref.vrn.ABCDEF"), QStringLiteral("pref.vrn.3fa9c"),
                               QStringLiteral("pref.vrn.3fa9c0a"), QStringLiteral("pref.vrn.3fa9cg"), QStringLiteral("altro.vrn.3fa9c0"),
                               QStringLiteral("pref.vrn3fa9c0")};
    for (const QString& e : estranei) ASSERT_TRUE(ScriviFileIntero(d.filePath(e), kPiccolo)) << e.toStdString();
    // A folder and a link with the writer's kind of name are not its files.
    ASSERT_TRUE(QDir(d.path()).mkdir(QStringLiteral("pref.vrn.00beef")));
    ASSERT_TRUE(QFile::link(bersaglio, d.filePath(QStringLiteral("pref.vrn.0badd0"))));
    const QStringList primaDelVivo = elenco(d.path());

    // A writer still at work, stopped between its new file's name and the
    // file's: what follows happens while it is there.
    QStringList conIlVivo;
    const std::function<void()> mentreVive = [&] {
        conIlVivo = elenco(d.path());
        ASSERT_EQ(conIlVivo.size(), primaDelVivo.size() + 1) << "the live writer's new file has a name";

        // Another, killed there.
        const QString lasciato = lasciatoDaUnUcciso(percorso, kGrande);
        ASSERT_FALSE(lasciato.isEmpty());
        EXPECT_EQ(leggi(d.filePath(lasciato)), kGrande);
        EXPECT_EQ(leggi(percorso), kVecchio);

        // The next write: the killed writer's file goes, nothing else.
        ASSERT_TRUE(ScriviFileIntero(percorso, kPiccolo));
        EXPECT_EQ(elenco(d.path()), conIlVivo);
        EXPECT_EQ(leggi(percorso), kPiccolo);
        for (const QString& e : estranei) EXPECT_EQ(leggi(d.filePath(e)), kPiccolo) << e.toStdString();
        EXPECT_TRUE(QFileInfo(d.filePath(QStringLiteral("pref.vrn.00beef"))).isDir());
        EXPECT_TRUE(QFileInfo(d.filePath(QStringLiteral("pref.vrn.0badd0"))).isSymLink());
        EXPECT_EQ(leggi(bersaglio), kPiccolo);
    };
    bool fermato = false;
    FileIntero vivo(percorso, {[&](PassoFile p) {
                        if (p == PassoFile::Rinomina && !fermato) {
                            fermato = true;
                            mentreVive();
                        }
                        return 0;
                    }});
    ASSERT_TRUE(vivo.scrivi(kGrande));

    // The live writer ends as it would have without the others.
    EXPECT_TRUE(vivo.conferma());
    EXPECT_TRUE(fermato);
    EXPECT_EQ(leggi(percorso), kGrande);
    EXPECT_EQ(elenco(d.path()), primaDelVivo);
}

// Another process that holds a POSIX record lock (fcntl, the lock lockf
// takes) on the whole of a file while it lives, which flock does not see.
class BloccoPosixAltrui {
public:
    explicit BloccoPosixAltrui(const QString& file) {
        const QByteArray via = QFile::encodeName(file);
        int pronto[2], fine[2];
        if (::pipe(pronto) != 0 || ::pipe(fine) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pronto[0]);
            ::close(fine[1]);
            const int fd = ::open(via.constData(), O_RDWR);
            struct flock l {};
            l.l_type = F_WRLCK;
            l.l_whence = SEEK_SET;
            const char preso = fd >= 0 && ::fcntl(fd, F_SETLK, &l) == 0 ? 's' : 'n';
            if (::write(pronto[1], &preso, 1) != 1) ::_exit(1);
            // held until the test closes its end
            for (char c; ::read(fine[0], &c, 1) > 0;) {}
            ::_exit(0);
        }
        ::close(pronto[1]);
        ::close(fine[0]);
        fine_ = fine[1];
        char preso = 'n';
        if (::read(pronto[0], &preso, 1) != 1) preso = 'n';
        ::close(pronto[0]);
        // the lock as this process sees it: held by the other one
        const int fd = ::open(via.constData(), O_RDONLY);
        struct flock l {};
        l.l_type = F_RDLCK;
        l.l_whence = SEEK_SET;
        tenuto_ = preso == 's' && fd >= 0 && ::fcntl(fd, F_GETLK, &l) == 0 && l.l_type == F_WRLCK && l.l_pid == pid_;
        if (fd >= 0) ::close(fd);
    }
    ~BloccoPosixAltrui() {
        if (fine_ >= 0) ::close(fine_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    BloccoPosixAltrui(const BloccoPosixAltrui&) = delete;
    BloccoPosixAltrui& operator=(const BloccoPosixAltrui&) = delete;
    bool tenuto() const { return tenuto_; }

private:
    pid_t pid_ = -1;
    int fine_ = -1;
    bool tenuto_ = false;
};

// The extended attributes of `da` set on `a` too, as a copy that keeps them
// sets them.
bool copiaAttributi(const QString& da, const QString& a) {
    const QByteArray viaDa = QFile::encodeName(da), viaA = QFile::encodeName(a);
    char nomi[4096];
    const ssize_t n = ::listxattr(viaDa.constData(), nomi, sizeof nomi);
    if (n < 0) return false;
    for (const char* nome = nomi; nome < nomi + n; nome += std::strlen(nome) + 1) {
        char valore[4096];
        const ssize_t v = ::getxattr(viaDa.constData(), nome, valore, sizeof valore);
        if (v < 0 || ::setxattr(viaA.constData(), nome, valore, static_cast<size_t>(v), 0) != 0) return false;
    }
    return true;
}

// Files of the very kind of name the writer gives its new files that it did
// not leave there: a year-month archive and another file of the user's, one
// that another process holds under a POSIX lock while the write runs, one
// this writer wrote whole under that name, a copy of a killed writer's
// leftover that took its mark along (as a copy that keeps the extended
// attributes does), and a second name given to another killed writer's
// leftover. The next write removes the one leftover that is only the
// killed writer's, and every other file stays, byte for byte.
TEST(FileIntero, AFileOfALeftoversKindOfNameThatTheWriterDidNotLeaveStaysByteForByte) {
    QTemporaryDir d;
    const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
    ASSERT_TRUE(ScriviFileIntero(percorso, kVecchio));
    const QString archivio = QStringLiteral("pref.vrn.202612"), altro = QStringLiteral("pref.vrn.c0ffee"),
                  bloccato = QStringLiteral("pref.vrn.0b10cc"), scrittoIntero = QStringLiteral("pref.vrn.5ca1ed"),
                  copia = QStringLiteral("pref.vrn.c0b1a0"), secondoNome = QStringLiteral("pref.vrn.d0b1e0");

    // a killed writer's leftover given a second name; then another's, copied
    const QString conDueNomi = lasciatoDaUnUcciso(percorso, "il primo ucciso\n");
    ASSERT_FALSE(conDueNomi.isEmpty());
    ASSERT_EQ(::link(QFile::encodeName(d.filePath(conDueNomi)).constData(), QFile::encodeName(d.filePath(secondoNome)).constData()), 0);
    const QString lasciato = lasciatoDaUnUcciso(percorso, "il secondo ucciso\n");
    ASSERT_FALSE(lasciato.isEmpty());
    // with its extended attributes, as `cp --preserve=xattr` copies it
    ASSERT_TRUE(QFile::copy(d.filePath(lasciato), d.filePath(copia)));
    ASSERT_TRUE(copiaAttributi(d.filePath(lasciato), d.filePath(copia)));
    // the user's files, and one this writer wrote under such a name
    QMap<QString, QByteArray> estranei{{archivio, "le partite di dicembre\n"},
                                       {altro, kPiccolo},
                                       {bloccato, "tenuto da un altro programma\n"},
                                       {scrittoIntero, "scritto intero\n"}};
    for (auto it = estranei.cbegin(); it != estranei.cend(); ++it) {
        if (it.key() == scrittoIntero) {
            ASSERT_TRUE(ScriviFileIntero(d.filePath(it.key()), it.value()));
        } else {
            QFile f(d.filePath(it.key()));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && f.write(it.value()) == it.value().size());
        }
    }
    estranei.insert(copia, "il secondo ucciso\n");
    estranei.insert(conDueNomi, "il primo ucciso\n");
    estranei.insert(secondoNome, "il primo ucciso\n");

    const QStringList prima = elenco(d.path());
    ASSERT_TRUE(prima.contains(lasciato));
    {
        const BloccoPosixAltrui blocco(d.filePath(bloccato));
        EXPECT_TRUE(blocco.tenuto());
        ASSERT_TRUE(ScriviFileIntero(percorso, kPiccolo));
    }
    QStringList atteso = prima;
    atteso.removeOne(lasciato);
    EXPECT_EQ(elenco(d.path()), atteso);
    EXPECT_EQ(leggi(percorso), kPiccolo);
    for (auto it = estranei.cbegin(); it != estranei.cend(); ++it)
        EXPECT_EQ(leggi(d.filePath(it.key())), it.value()) << it.key().toStdString();
}

// On a small disk (a memory disk, where the mark takes none of the room the
// files have), a writer killed after its new file took most of the room:
// before its new file had a name, it left nothing, and the room is free at
// once; between its new file's name and the file's, it left that file, and
// the next write removes it first, and has its room.
TEST(FileIntero, OnASmallDiskTheNextWriteHasTheRoomAKilledWritersLeftoverTook) {
    QTemporaryDir d;
    const QByteArray kMeta(40 * 1024, 'm');
    const QString r = test::SuDiscoPiccolo(d.path(), {{QStringLiteral("pref.vrn"), kVecchio}}, 48 * 1024, [&]() -> QString {
        // What the writer needs to tell its leftover: its lock, and an
        // unnamed file's name or a mark.
        const Tiene t = tieneIlDisco(d.path());
        if (!t.blocchi || (!t.senzaNome && !t.segni)) return QStringLiteral("salta");
        const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
        const test::FiglioFinito senzaNome = test::InUnFiglioCheScrive([&](int) {
            FileIntero f(percorso, {[](PassoFile p) {
                             if (p == PassoFile::Nomina) ::raise(SIGKILL);
                             return 0;
                         }});
            f.scrivi(kMeta);
            f.conferma();
        });
        const QString dopoSenzaNome = elenco(d.path()).join(u' ');
        const QString lasciato = lasciatoDaUnUcciso(percorso, kMeta);
        const EsitoFile e = ScriviFileIntero(percorso, kMeta);
        return QStringList{WIFSIGNALED(senzaNome.stato) ? QStringLiteral("ucciso") : QStringLiteral("non ucciso"),
                           dopoSenzaNome,
                           lasciato.isEmpty() ? QStringLiteral("nessun file lasciato") : QStringLiteral("un file lasciato"),
                           QString::number(e.errore()),
                           elenco(d.path()).join(u' '),
                           leggi(percorso) == kMeta ? QStringLiteral("scritto") : QStringLiteral("non scritto")}
            .join(u'\n');
    });
    if (r == test::kSenzaDiscoPiccolo) GTEST_SKIP() << "the system lets no test mount a small disk";
    if (r == QLatin1String("salta"))
        GTEST_SKIP() << "the small disk keeps no locks, or neither unnamed files nor user extended attributes: a killed writer's "
                        "new file stays there, and its room with it";
    EXPECT_EQ(r, QStringList({QStringLiteral("ucciso"), QStringLiteral("pref.vrn riempitivo"), QStringLiteral("un file lasciato"),
                              QStringLiteral("0"), QStringLiteral("pref.vrn riempitivo"), QStringLiteral("scritto")})
                     .join(u'\n'));
}

// A file this writer wrote whole under a name of a leftover's kind (of
// another file's), its writer killed before it took the mark off: the mark
// names the new name it had, not the one it has, and the next write of the
// other file leaves it there, byte for byte.
TEST(FileIntero, AFileWrittenWholeUnderALeftoversKindOfNameStaysThoughItsWriterDiedBeforeTakingItsMarkOff) {
    QTemporaryDir d;
    if (const QString manca = nonSegna(d.path()); !manca.isEmpty()) GTEST_SKIP() << manca.toStdString();
    const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
    const QString intero = d.filePath(QStringLiteral("pref.vrn.5ca1ed"));
    ASSERT_TRUE(ScriviFileIntero(percorso, kVecchio));
    ASSERT_TRUE(ScriviFileIntero(intero, kVecchio));
    const test::FiglioFinito ucciso = test::InUnFiglioCheScrive([&](int) {
        FileIntero f(intero, {[](PassoFile p) {
                         if (p == PassoFile::Smarca) ::raise(SIGKILL);
                         return 0;
                     }});
        f.scrivi("scritto intero\n");
        f.conferma();
    });
    ASSERT_TRUE(WIFSIGNALED(ucciso.stato) && WTERMSIG(ucciso.stato) == SIGKILL) << ucciso.stato;
    ASSERT_EQ(leggi(intero), "scritto intero\n");
    ASSERT_GT(::getxattr(QFile::encodeName(intero).constData(), "user.corvana.nuovo", nullptr, 0), 0) << "the file kept its mark";

    ASSERT_TRUE(ScriviFileIntero(percorso, kPiccolo));
    EXPECT_EQ(leggi(intero), "scritto intero\n");
    EXPECT_EQ(elenco(d.path()), QStringList({QStringLiteral("pref.vrn"), QStringLiteral("pref.vrn.5ca1ed")}));
}

// The leftover of the writer before this one, whose mark held the new
// file's inode and birth time alone (and which took it off before the file
// took the name): the next write removes it, and nothing else, not a copy
// of it with its mark.
TEST(FileIntero, TheNextWriteRemovesTheLeftoverOfTheWriterBeforeThisOne) {
    QTemporaryDir d;
    if (const QString manca = nonSegna(d.path()); !manca.isEmpty()) GTEST_SKIP() << manca.toStdString();
    const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
    ASSERT_TRUE(ScriviFileIntero(percorso, kVecchio));
    const QString lasciato = d.filePath(QStringLiteral("pref.vrn.0fa1c0")), copia = d.filePath(QStringLiteral("pref.vrn.c0b1a0"));
    {
        QFile f(lasciato);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && f.write(kGrande) == kGrande.size());
        ASSERT_TRUE(f.flush());
        const QByteArray segno = SegnoDi(f.handle());
        ASSERT_FALSE(segno.isEmpty());
        ASSERT_EQ(::fsetxattr(f.handle(), "user.corvana.nuovo", segno.constData(), static_cast<size_t>(segno.size()), 0), 0);
    }
    ASSERT_TRUE(QFile::copy(lasciato, copia));
    ASSERT_TRUE(copiaAttributi(lasciato, copia));

    ASSERT_TRUE(ScriviFileIntero(percorso, kPiccolo));
    EXPECT_EQ(elenco(d.path()), QStringList({QStringLiteral("pref.vrn"), QStringLiteral("pref.vrn.c0b1a0")}));
    EXPECT_EQ(leggi(copia), kGrande);
}

// On a disk that keeps birth times but no extended attributes, a new file
// proves itself a writer's by its name alone, whose digits come of its inode
// and its birth time: a file of the writer's kind of name whose digits are
// those its own inode and birth time give (for each of the names a writer
// may give its new file) is a leftover, and goes with the next write; one
// whose digits its inode alone gives stays, as the file of another's stays
// that has the inode a writer's new file had before it went (a disk gives a
// freed inode to a later file, never its birth time).
TEST(FileIntero, WithoutMarksAFileIsALeftoverOnlyWhereItsNameIsDrawnFromItsInodeAndItsBirthTime) {
    const auto nomeDa = [](int prova, bool nascita) {
        return QStringLiteral("nome %1 dall'inode%2").arg(prova).arg(nascita ? QStringLiteral(" e dalla nascita") : QString());
    };
    QTemporaryDir d;
    const QString r = eseguitoSulDisco(Disco::SenzaSegniConNascite, d.path(), [&]() -> QString {
        const QString manca = nonPuo(Disco::SenzaSegniConNascite, d.path());
        if (!manca.isEmpty()) return QStringLiteral("salta: ") + manca;
        const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
        if (!ScriviFileIntero(percorso, kVecchio)) return QStringLiteral("il file di prima non scritto");
        QMap<QString, std::pair<int, bool>> file;  // each file by its name: the try and whether its birth time gave the name
        for (int prova = 0; prova < 4; ++prova)
            for (const bool nascita : {true, false}) {
                const QString fatto = d.filePath(QStringLiteral("fatto"));
                QFile f(fatto);
                if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(kPiccolo) != kPiccolo.size())
                    return QStringLiteral("file non scritto");
                QByteArray segno = SegnoDi(f.handle());
                if (!nascita) segno.truncate(segno.indexOf(' '));
                f.close();
                const QString nome = NomeDalSegno(QStringLiteral("pref.vrn"), segno, prova);
                if (::rename(QFile::encodeName(fatto).constData(), QFile::encodeName(d.filePath(nome)).constData()) != 0)
                    return QStringLiteral("file non rinominato");
                file.insert(nome, {prova, nascita});
            }
        if (!ScriviFileIntero(percorso, kPiccolo)) return QStringLiteral("file non scritto");
        QStringList righe;
        for (auto it = file.cbegin(); it != file.cend(); ++it) {
            const bool resta = leggi(d.filePath(it.key())) == kPiccolo;
            righe << nomeDa(it.value().first, it.value().second) + (resta ? QStringLiteral(": resta") : QStringLiteral(": tolto"));
        }
        righe.sort();
        return righe.join(u'\n');
    });
    if (r == kNessunFiltro) GTEST_SKIP() << "the system lets no test refuse a process its extended attributes";
    if (r.startsWith(QLatin1String("salta: "))) GTEST_SKIP() << r.mid(7).toStdString();
    QStringList attese;
    for (int prova = 0; prova < 4; ++prova)
        for (const bool nascita : {true, false})
            attese << nomeDa(prova, nascita) + (nascita ? QStringLiteral(": tolto") : QStringLiteral(": resta"));
    attese.sort();
    EXPECT_EQ(r, attese.join(u'\n'));
}

class NomePreso : public ::testing::TestWithParam<Disco> {};
void PrintTo(Disco d, std::ostream* os) { *os << Nome(d); }

// Names another program takes while the writer writes, as the writer is
// about to name its new file: the file's own, where there was no file (a
// file made meanwhile), and the first of the new file's own names (the one
// its inode and birth time give). The writer takes the next name of its
// own (marked anew, where the disk keeps marks) and from it the file's, as
// it takes any file's place; the other program's files stay byte for byte.
// A writer killed once its new file has that name leaves the new file,
// which the next write removes, and nothing else: on each kind of disk
// where the new file is made unnamed.
TEST_P(NomePreso, ANameTakenWhileTheWriterWritesStaysItsOwnersAndTheWriterTakesTheNext) {
    const QByteArray kAltrui("di un altro programma\n");
    struct Caso {
        const char* nome;
        bool vecchio;         // a file there before
        bool compare;         // a file made meanwhile
        bool presoIlNome;     // the new file's first name taken
        int nomi;             // the names the writer tries to give its new file
        const char* scritto;  // once written: the file, then what the other files hold
        const char* ucciso;   // once its writer was killed, then after the next write
    };
    const Caso casi[] = {
        {"its first name taken", true, false, true, 2, "nuovo | altrui", "vecchio | altrui nuovo; poi piccolo | altrui"},
        {"a file made meanwhile", false, true, false, 2, "nuovo | ", "altrui | nuovo; poi piccolo | "},
        {"a file made meanwhile, its first name taken", false, true, true, 3, "nuovo | altrui",
         "altrui | altrui nuovo; poi piccolo | altrui"},
    };
    const Disco disco = GetParam();
    QTemporaryDir d;
    const QString r = eseguitoSulDisco(disco, d.path(), [&]() -> QString {
        const QString manca = nonPuo(disco, d.path());
        if (!manca.isEmpty()) return QStringLiteral("salta: ") + manca;
        QStringList righe;
        for (const Caso& c : casi)
            for (const bool ucciso : {false, true}) {
                const QString dir = d.path() + QStringLiteral("/caso") + QString::number(righe.size());
                QDir().mkpath(dir);
                const QString percorso = dir + QStringLiteral("/pref.vrn");
                const struct stat cartella = statDi(dir);
                // the file's bytes, then the other files', by their names
                const auto contenuto = [&] {
                    const auto cosa = [&](const QByteArray& b) {
                        return b == kVecchio   ? QStringLiteral("vecchio")
                               : b == kGrande  ? QStringLiteral("nuovo")
                               : b == kPiccolo ? QStringLiteral("piccolo")
                               : b == kAltrui  ? QStringLiteral("altrui")
                                               : QStringLiteral("guasto");
                    };
                    QStringList altri;
                    for (const QString& f : elenco(dir))
                        if (f != QLatin1String("pref.vrn")) altri << cosa(leggi(dir + u'/' + f));
                    altri.sort();
                    return (QFile::exists(percorso) ? cosa(leggi(percorso)) : QStringLiteral("nessuno")) + QStringLiteral(" | ") +
                           altri.join(u' ');
                };
                const auto scrivi = [&](const QByteArray& byte, const std::function<void(PassoFile)>& prima) {
                    FileIntero f(percorso, sul(disco, prima));
                    f.scrivi(byte);
                    return f.conferma();
                };
                if (c.vecchio && !scrivi(kVecchio, {})) return QStringLiteral("il file di prima non scritto");
                // the other program, as the writer is about to name its new file
                int nomi = 0;
                const auto altrui = [&](PassoFile p) {
                    if (p != PassoFile::Nomina || nomi++ > 0) return;
                    const auto scriviAltrui = [&](const QString& file) {
                        QFile f(file);
                        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) f.write(kAltrui);
                    };
                    if (c.compare) scriviAltrui(percorso);
                    const std::vector<int> senzaNome = Descrittori(
                        [&](const struct stat& s) { return S_ISREG(s.st_mode) && s.st_nlink == 0 && s.st_dev == cartella.st_dev; });
                    if (c.presoIlNome && !senzaNome.empty())
                        scriviAltrui(dir + u'/' + NomeDalSegno(QStringLiteral("pref.vrn"), SegnoDi(senzaNome[0]), 0));
                };
                QString riga = QString::fromLatin1(c.nome) + (ucciso ? QStringLiteral(", ucciso: ") : QStringLiteral(": "));
                if (!ucciso) {
                    const EsitoFile e = scrivi(kGrande, altrui);
                    riga += QStringLiteral("%1 nomi, ").arg(nomi) + (e ? contenuto() : e.motivo());
                } else {
                    const test::FiglioFinito f = test::InUnFiglioCheScrive([&](int) {
                        scrivi(kGrande, [&](PassoFile p) {
                            altrui(p);
                            if (p == PassoFile::Rinomina) ::raise(SIGKILL);
                        });
                    });
                    if (!WIFSIGNALED(f.stato) || WTERMSIG(f.stato) != SIGKILL) {
                        riga += QStringLiteral("non ucciso");
                    } else {
                        riga += contenuto() + QStringLiteral("; poi ");
                        const EsitoFile e = scrivi(kPiccolo, {});
                        riga += e ? contenuto() : e.motivo();
                    }
                }
                righe << riga;
            }
        return righe.join(u'\n');
    });
    if (r == test::kNessunDiscoMontato) GTEST_SKIP() << "the system lets no test mount a disk without extended attributes";
    if (r == kNessunFiltro) GTEST_SKIP() << "the system lets no test refuse a process its extended attributes";
    if (r.startsWith(QLatin1String("salta: "))) GTEST_SKIP() << r.mid(7).toStdString();
    QStringList attese;
    for (const Caso& c : casi)
        attese << QString::fromLatin1(c.nome) + QStringLiteral(": %1 nomi, ").arg(c.nomi) + QString::fromLatin1(c.scritto)
               << QString::fromLatin1(c.nome) + QStringLiteral(", ucciso: ") + QString::fromLatin1(c.ucciso);
    EXPECT_EQ(r, attese.join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Dischi, NomePreso, ::testing::Values(Disco::Ogni, Disco::SenzaSegni, Disco::SenzaSegniConNascite),
                         [](const ::testing::TestParamInfo<Disco>& i) { return Nome(i.param); });

// Without /proc an unnamed file cannot be given a name: the writer makes its
// new file with its name, as on a disk that keeps no unnamed files, and the
// file is written all the same.
TEST(FileIntero, WithoutProcTheNewFileIsMadeWithItsName) {
    QTemporaryDir d;
    if (const QString manca = nonSegna(d.path()); !manca.isEmpty()) GTEST_SKIP() << manca.toStdString();
    const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
    ASSERT_TRUE(ScriviFileIntero(percorso, kVecchio));
    const QString r = test::SuDiscoDelTipo(QStringLiteral("/proc"), "tmpfs", [&] {
        QStringList passi;
        FileIntero f(percorso, {[&](PassoFile p) {
                         passi << QString::fromLatin1(Nome(p));
                         return 0;
                     }});
        f.scrivi(kPiccolo);
        const EsitoFile e = f.conferma();
        return QStringList{passi.join(u' '), QString::number(e.errore()), elenco(d.path()).join(u' ')}.join(u'\n');
    });
    if (r == test::kNessunDiscoMontato) GTEST_SKIP() << "the system lets no test hide /proc from a child process";
    EXPECT_EQ(
        r, QStringLiteral("CreaConNome Blocca Segna Scrive Permessi Sincronizza Chiude Rinomina Smarca SincronizzaCartella\n0\npref.vrn"));
    EXPECT_EQ(leggi(percorso), kPiccolo);
}

// The writer killed as it begins each of its steps, in turn, on each kind of
// disk, the file there before or not; before each write, beside the file,
// two files of another's of the writer's kind of name and (where the disk
// lets a writer prove its new files) the new file of a writer killed
// before. Each row ends with the file as it was, or the new one whole once
// it took the name; and, after one more write, the folder holds the file
// and the other's files alone; but where no write can hold that (the
// header says where), the killed writer's new file stays, and its row says
// so.
enum Dopo { Vecchio, Nuovo, Nessuno };
struct Riga {
    PassoFile passo;
    Dopo file;        // the file, after the kill
    int lasciati;     // the new files beside it
    int restano = 0;  // of them, after the next write
};

struct Caso {
    Disco disco;
    bool vecchio;  // a file there before
};
std::string Nome(const Caso& c) { return Nome(c.disco) + (c.vecchio ? "_ConIlFile" : "_SenzaIlFile"); }
void PrintTo(const Caso& c, std::ostream* os) { *os << Nome(c); }

std::vector<Riga> Tabella(const Caso& c) {
    using P = PassoFile;
    const Dopo prima = c.vecchio ? Vecchio : Nessuno;
    switch (c.disco) {
    case Disco::Ogni:
    case Disco::SenzaSegni:
    case Disco::SenzaSegniConNascite: {
        // the new file unnamed until it is whole; beside a file, it takes a
        // name of its own first
        std::vector<Riga> r{{P::Sgombra, prima, 1},     {P::CreaSenzaNome, prima, 0}, {P::Blocca, prima, 0},
                            {P::Segna, prima, 0},       {P::Scrive, prima, 0},        {P::Scrive, prima, 0},
                            {P::Sincronizza, prima, 0}, {P::Chiude, prima, 0},        {P::Nomina, prima, 0}};
        if (c.vecchio) {
            r.insert(r.begin() + 6, {P::Permessi, prima, 0});
            r.push_back({P::Rinomina, prima, 1});
        }
        if (c.disco == Disco::Ogni) r.push_back({P::Smarca, Nuovo, 0});
        r.push_back({P::SincronizzaCartella, Nuovo, 0});
        return r;
    }
    case Disco::SenzaFileSenzaNome:
    case Disco::SenzaNessuno: {
        // the new file made with its name, then locked and marked: on a
        // disk without marks never proved, and where it has them, not
        // before it is marked
        const bool provato = c.disco == Disco::SenzaFileSenzaNome;
        std::vector<Riga> r{{P::CreaSenzaNome, prima, 0}, {P::CreaConNome, prima, 0}, {P::Blocca, prima, 1, 1},
                            {P::Segna, prima, 1, 1},      {P::Scrive, prima, 1},      {P::Scrive, prima, 1},
                            {P::Sincronizza, prima, 1},   {P::Chiude, prima, 1},      {P::Rinomina, prima, 1}};
        if (c.vecchio) r.insert(r.begin() + 6, {P::Permessi, prima, 1});
        for (Riga& riga : r)
            if (!provato) riga.restano = riga.lasciati;
        if (provato) {
            r.insert(r.begin(), {P::Sgombra, prima, 1});
            r.push_back({P::Smarca, Nuovo, 0});
        }
        r.push_back({P::SincronizzaCartella, Nuovo, 0});
        return r;
    }
    }
    return {};
}

class ScrittoreUcciso : public ::testing::TestWithParam<Caso> {};

// What a writer killed as it began its `k`-th step left, in a folder of its
// own made in `cartella`, and what the next write left: a line of the
// table.
QString UccisoAlPasso(const Caso& c, const QString& cartella, int k) {
    const QString dir = cartella + QStringLiteral("/riga") + QString::number(k);
    QDir().mkpath(dir);
    const QString percorso = dir + QStringLiteral("/pref.vrn");
    const auto scrivi = [&](const QByteArray& byte) {
        FileIntero f(percorso, sul(c.disco));
        f.scrivi(byte);
        return f.conferma();
    };
    if (!scrivi(kVecchio)) return QStringLiteral("il file di prima non scritto");
    const QMap<QString, QByteArray> estranei{{QStringLiteral("pref.vrn.c0ffee"), kPiccolo}, {QStringLiteral("pref.vrn.bak"), kPiccolo}};
    for (auto it = estranei.cbegin(); it != estranei.cend(); ++it) {
        QFile f(dir + u'/' + it.key());
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(it.value()) != it.value().size())
            return QStringLiteral("estranei non scritti");
    }
    if (c.disco != Disco::SenzaNessuno && lasciatoDaUnUcciso(percorso, "ucciso prima\n", c.disco).isEmpty())
        return QStringLiteral("nessun file lasciato da un ucciso prima");
    if (!c.vecchio) QFile::remove(percorso);

    const test::FiglioFinito ucciso = test::InUnFiglioCheScrive([&](int tubo) {
        int n = 0;
        FileIntero f(percorso, sul(c.disco, [&](PassoFile p) {
                         if (n++ != k) return;
                         const char* nome = Nome(p);
                         if (::write(tubo, nome, std::strlen(nome)) < 0) ::_exit(3);
                         ::raise(SIGKILL);
                     }));
        f.scrivi(kGrande.left(kGrande.size() / 2));
        f.scrivi(kGrande.mid(kGrande.size() / 2));
        f.conferma();
    });
    if (!WIFSIGNALED(ucciso.stato) || WTERMSIG(ucciso.stato) != SIGKILL) return QStringLiteral("non ucciso");
    const QString passo = QString::fromLatin1(ucciso.scritto);
    const auto stato = [&]() -> QString {
        const QByteArray b = leggi(percorso);
        const QString file = b == kVecchio              ? QStringLiteral("vecchio")
                             : b == kGrande             ? QStringLiteral("nuovo")
                             : b == kPiccolo            ? QStringLiteral("scritto")
                             : !QFile::exists(percorso) ? QStringLiteral("nessuno")
                                                        : QStringLiteral("guasto");
        QStringList altri = elenco(dir);
        altri.removeOne(QStringLiteral("pref.vrn"));
        for (auto it = estranei.cbegin(); it != estranei.cend(); ++it)
            if (!altri.removeOne(it.key()) || leggi(dir + u'/' + it.key()) != it.value()) return QStringLiteral("estranei toccati");
        return file + QStringLiteral(", ") + QString::number(altri.size()) + QStringLiteral(" in più");
    };
    const QString dopoUccisione = stato();
    const EsitoFile e = scrivi(kPiccolo);
    return passo + QStringLiteral(": ") + dopoUccisione + QStringLiteral("; poi ") + (e ? stato() : e.motivo());
}

// The table's lines as they should read.
QString Attese(const Caso& c) {
    const auto file = [](Dopo d) {
        return d == Vecchio ? QStringLiteral("vecchio") : d == Nuovo ? QStringLiteral("nuovo") : QStringLiteral("nessuno");
    };
    QStringList righe;
    for (const Riga& r : Tabella(c))
        righe << QStringLiteral("%1: %2, %3 in più; poi scritto, %4 in più")
                     .arg(QString::fromLatin1(Nome(r.passo)), file(r.file))
                     .arg(r.lasciati)
                     .arg(r.restano);
    return righe.join(u'\n');
}

TEST_P(ScrittoreUcciso, KilledAtEachStepItLeavesTheFileWholeAndTheNextWriteNothingElse) {
    const Caso c = GetParam();
    QTemporaryDir d;
    const QString r = eseguitoSulDisco(c.disco, d.path(), [&]() -> QString {
        const QString manca = nonPuo(c.disco, d.path());
        if (!manca.isEmpty()) return QStringLiteral("salta: ") + manca;
        QStringList righe;
        // one row for each step the writer makes, and one past its last
        for (int k = 0; k <= static_cast<int>(Tabella(c).size()); ++k) {
            const QString riga = UccisoAlPasso(c, d.path(), k);
            if (riga == QLatin1String("non ucciso") && k == static_cast<int>(Tabella(c).size())) break;
            righe << riga;
        }
        return righe.join(u'\n');
    });
    if (r == test::kNessunDiscoMontato) GTEST_SKIP() << "the system lets no test mount a disk without extended attributes";
    if (r == kNessunFiltro) GTEST_SKIP() << "the system lets no test refuse a process its extended attributes";
    if (r.startsWith(QLatin1String("salta: "))) GTEST_SKIP() << r.mid(7).toStdString();
    EXPECT_EQ(r, Attese(c));
}

INSTANTIATE_TEST_SUITE_P(Dischi, ScrittoreUcciso,
                         ::testing::Values(Caso{Disco::Ogni, true}, Caso{Disco::Ogni, false}, Caso{Disco::SenzaSegni, true},
                                           Caso{Disco::SenzaSegni, false}, Caso{Disco::SenzaSegniConNascite, true},
                                           Caso{Disco::SenzaSegniConNascite, false}, Caso{Disco::SenzaFileSenzaNome, true},
                                           Caso{Disco::SenzaFileSenzaNome, false}, Caso{Disco::SenzaNessuno, true},
                                           Caso{Disco::SenzaNessuno, false}),
                         [](const ::testing::TestParamInfo<Caso>& i) { return Nome(i.param); });

}  // namespace
