// A file written whole or not at all, on a disk that fills up before the
// new bytes are all written: under a limit on the size of the files written
// (at the first byte, or halfway), and on a small disk the system says is
// full; and on a disk that takes the bytes but refuses them at the sync or
// at the closing. The file there before stays byte for byte, nothing is left
// beside it, and the failure says why; with room again the file is written
// whole. A writer killed before the new file took the name leaves it
// behind: the next write of that file removes it, and nothing else, not a
// file of the same kind of name that the writer did not leave there.
#include "platform/files/FileIntero.h"
#include "support/DiscoPieno.h"
#include "support/Processi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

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

// A disk that took every byte, then refuses them where only the sync or
// the closing finds out: out of room (space promised, not there), out of
// quota (a network disk tells it at the closing), or failing. The file
// there before, or none, stays as it was, and the failure is told.
int erroreDelDisco = 0;
int sincronizzaRifiutata(int) {
    errno = erroreDelDisco;
    return -1;
}
int chiudiRifiutata(int fd) {
    ::close(fd);
    errno = erroreDelDisco;
    return -1;
}

TEST(FileIntero, ASyncOrACloseTheDiskRefusesLeavesTheOldFileWholeAndIsTold) {
    struct Caso {
        const char* nome;
        ChiamateDisco chiamate;
        int errore;
        const char* motivo;
    };
    const ChiamateDisco sistema = ChiamateDisco::sistema();
    const Caso casi[] = {
        {"sync, no room", {sincronizzaRifiutata, sistema.chiudi}, ENOSPC, "il disco è pieno"},
        {"sync, failing disk", {sincronizzaRifiutata, sistema.chiudi}, EIO, "il disco non ha scritto il file"},
        {"close, over the quota", {sistema.sincronizza, chiudiRifiutata}, EDQUOT, "il disco è pieno"},
        {"close, failing disk", {sistema.sincronizza, chiudiRifiutata}, EIO, "il disco non ha scritto il file"},
    };
    for (const Caso& c : casi) {
        for (const bool vecchio : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (vecchio ? ", a file before" : ", no file before"));
            QTemporaryDir d;
            const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
            if (vecchio) {
                ASSERT_TRUE(ScriviFileIntero(percorso, kVecchio));
            }
            const QStringList prima = elenco(d.path());
            erroreDelDisco = c.errore;
            FileIntero f(percorso, c.chiamate);
            EXPECT_TRUE(f.scrivi(kGrande));
            const EsitoFile e = f.conferma();
            EXPECT_FALSE(e);
            EXPECT_EQ(e.errore(), c.errore);
            EXPECT_EQ(e.motivo(), QString::fromUtf8(c.motivo));
            EXPECT_EQ(elenco(d.path()), prima);
            EXPECT_EQ(leggi(percorso), vecchio ? kVecchio : QByteArray("(nessun file)"));
        }
    }
}

// A writer killed between its last byte and the new name, as a crash or a
// power cut stops it, leaves its new file behind. The next write of the same
// file removes it; a live writer's new file, and every file of another
// name (one that only looks like the writer's among them), stay.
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

    // A writer still at work.
    FileIntero vivo(percorso);
    ASSERT_TRUE(vivo.scrivi(kGrande));
    const QStringList conIlVivo = elenco(d.path());

    // Another, killed between its last byte and the name.
    const test::FiglioFinito ucciso = test::InUnFiglioCheScrive([&](int) {
        FileIntero f(percorso);
        if (f.scrivi(kGrande)) ::raise(SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(ucciso.stato) && WTERMSIG(ucciso.stato) == SIGKILL) << ucciso.stato;
    QStringList lasciati = elenco(d.path());
    for (const QString& f : conIlVivo) lasciati.removeOne(f);
    ASSERT_EQ(lasciati.size(), 1) << lasciati.join(u' ').toStdString();
    EXPECT_EQ(leggi(d.filePath(lasciati[0])), kGrande);
    EXPECT_EQ(leggi(percorso), kVecchio);

    // The next write: the killed writer's file goes, nothing else.
    ASSERT_TRUE(ScriviFileIntero(percorso, kPiccolo));
    EXPECT_EQ(elenco(d.path()), conIlVivo);
    EXPECT_EQ(leggi(percorso), kPiccolo);
    for (const QString& e : estranei) EXPECT_EQ(leggi(d.filePath(e)), kPiccolo) << e.toStdString();
    EXPECT_TRUE(QFileInfo(d.filePath(QStringLiteral("pref.vrn.00beef"))).isDir());
    EXPECT_TRUE(QFileInfo(d.filePath(QStringLiteral("pref.vrn.0badd0"))).isSymLink());
    EXPECT_EQ(leggi(bersaglio), kPiccolo);

    // The live writer ends as it would have without the others.
    EXPECT_TRUE(vivo.conferma());
    EXPECT_EQ(leggi(percorso), kGrande);
    QStringList atteso = conIlVivo;
    atteso.removeIf([&](const QString& f) {
        return f.startsWith(QStringLiteral("pref.vrn.")) && !estranei.contains(f) && f != QStringLiteral("pref.vrn.00beef") &&
               f != QStringLiteral("pref.vrn.0badd0");
    });
    EXPECT_EQ(elenco(d.path()), atteso);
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

// The leftover of a writer of `percorso` killed between its last byte and
// the name, as a crash or a power cut stops it: its name.
QString lasciatoDaUnUcciso(const QString& percorso, const QByteArray& byte) {
    const QString cartella = QFileInfo(percorso).path();
    const QStringList prima = elenco(cartella);
    const test::FiglioFinito ucciso = test::InUnFiglioCheScrive([&](int) {
        FileIntero f(percorso);
        if (f.scrivi(byte)) ::raise(SIGKILL);
    });
    if (!WIFSIGNALED(ucciso.stato) || WTERMSIG(ucciso.stato) != SIGKILL) return {};
    QStringList lasciati = elenco(cartella);
    for (const QString& f : prima) lasciati.removeOne(f);
    return lasciati.size() == 1 ? lasciati[0] : QString();
}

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
// the next write removes that file first, and has its room.
TEST(FileIntero, OnASmallDiskTheNextWriteHasTheRoomAKilledWritersLeftoverTook) {
    QTemporaryDir d;
    const QByteArray kMeta(40 * 1024, 'm');
    const QString r = test::SuDiscoPiccolo(d.path(), {{QStringLiteral("pref.vrn"), kVecchio}}, 48 * 1024, [&] {
        const QString percorso = d.filePath(QStringLiteral("pref.vrn"));
        const QString lasciato = lasciatoDaUnUcciso(percorso, kMeta);
        const EsitoFile e = ScriviFileIntero(percorso, kMeta);
        return QStringList{lasciato.isEmpty() ? QStringLiteral("nessun file lasciato") : QStringLiteral("un file lasciato"),
                           QString::number(e.errore()), elenco(d.path()).join(u' '),
                           leggi(percorso) == kMeta ? QStringLiteral("scritto") : QStringLiteral("non scritto")}
            .join(u'\n');
    });
    if (r == test::kSenzaDiscoPiccolo) GTEST_SKIP() << "the system lets no test mount a small disk";
    EXPECT_EQ(r, QStringList({QStringLiteral("un file lasciato"), QStringLiteral("0"), QStringLiteral("pref.vrn riempitivo"),
                              QStringLiteral("scritto")})
                     .join(u'\n'));
}

}  // namespace
