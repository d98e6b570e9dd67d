// A file written whole or not at all, on a disk that fills up before the
// new bytes are all written: under a limit on the size of the files written
// (at the first byte, or halfway), and on a small disk the system says is
// full. The file there before stays byte for byte, nothing is left beside
// it, and the failure says the disk is full; with room again the file is
// written whole.
#include "platform/files/FileIntero.h"
#include "support/DiscoPieno.h"
#include "support/Processi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
