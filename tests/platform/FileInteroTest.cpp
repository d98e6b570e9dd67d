// A file written whole or not at all, on a disk that fills up before the
// new bytes are all written: under a limit on the size of the files written
// (at the first byte, or halfway), and on a small disk the system says is
// full; and on a disk that takes the bytes but refuses them at the sync or
// at the closing. The file there before stays byte for byte, nothing is left
// beside it, and the failure says why; with room again the file is written
// whole. A writer killed before the new file took the name leaves it
// behind: the next write of that file removes it, and nothing else.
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
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

    ASSERT_TRUE(QFile::setPermissions(percorso, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QString link = d.filePath(QStringLiteral("link.vrn"));
    ASSERT_TRUE(QFile::link(percorso, link));
    EXPECT_TRUE(ScriviFileIntero(link, kPiccolo));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(leggi(percorso), kPiccolo);
    struct stat s {};
    ASSERT_EQ(::stat(QFile::encodeName(percorso).constData(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777, 0600u);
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
    const QStringList estranei{QStringLiteral("pref.vrn.bak"),    QStringLiteral("pref.vrn.ABCDEF"), QStringLiteral("pref.vrn.3fa9c"),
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
    atteso.removeIf([&](const QString& f) { return f.startsWith(QStringLiteral("pref.vrn.")) && !estranei.contains(f) &&
                                                   f != QStringLiteral("pref.vrn.00beef") && f != QStringLiteral("pref.vrn.0badd0"); });
    EXPECT_EQ(elenco(d.path()), atteso);
}

}  // namespace
