#include "platform/files/Percorsi.h"
#include "support/Supporto.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace corvana;

TEST(Percorsi, ResolverIgnoresCaseSlashesAndServesPng) {
    test::CartellaGioco g;
    g.scrivi("Graphics/button/nuova_over.png", "x");
    g.scrivi("Graphics/Portrait/bi/bi001.jpg", "x");
    g.scrivi("DATA/Anno.txt", "x");

    EXPECT_EQ(RisolviFile("GRAPHICS\\Button\\Nuova_over.gif"), g.file("Graphics/button/nuova_over.png"));
    EXPECT_EQ(RisolviFile("graphics/BUTTON/NUOVA_OVER.png"), g.file("Graphics/button/nuova_over.png"));
    EXPECT_EQ(RisolviFile("Graphics\\Portrait\\BI\\bi001.JPG"), g.file("Graphics/Portrait/bi/bi001.jpg"));
    EXPECT_EQ(RisolviFile("data\\anno.txt"), g.file("DATA/Anno.txt"));
    EXPECT_TRUE(RisolviFile("Graphics\\Button\\Manca.gif").isEmpty());
    EXPECT_TRUE(RisolviFile("Graphics\\Nessuna\\Nuova_over.gif").isEmpty());
    EXPECT_TRUE(RisolviFile("DATA\\anno.gif").isEmpty());  // only pictures fall back to .png
    EXPECT_TRUE(RisolviFile("Graphics").isEmpty());        // a folder is not a file
    EXPECT_EQ(ElencaFile("graphics/portrait/BI", "*.jpg"), QStringList{"bi001.jpg"});

    // A file written after a lookup is found.
    g.scrivi("Graphics/button/Esci_Over.png", "x");
    EXPECT_FALSE(RisolviFile("Graphics\\Button\\Esci_Over.gif").isEmpty());
}

TEST(Percorsi, ANameWrittenInTheClockTickOfTheListingIsFound) {
    test::CartellaGioco g;
    g.scrivi("Graphics/Form/uno.png", "x");
    ASSERT_FALSE(RisolviFile("Graphics\\Form\\uno.gif").isEmpty());  // the folder is listed now
    // A second file written in the same tick of the folder's clock: its time
    // does not move.
    struct stat prima {};
    ASSERT_EQ(::stat(g.file("Graphics/Form").toLocal8Bit().constData(), &prima), 0);
    g.scrivi("Graphics/Form/due.png", "x");
    const timespec tempi[2] = {prima.st_atim, prima.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, g.file("Graphics/Form").toLocal8Bit().constData(), tempi, 0), 0);
    EXPECT_FALSE(RisolviFile("Graphics\\Form\\due.gif").isEmpty());
}

TEST(Percorsi, ShortSettingsFilesAreReadOnlyWhenRegularAndSmall) {
    test::CartellaGioco g;
    g.scrivi("DATA/righe.txt", "uno\r\ndue\ntre\rquattro\n");
    EXPECT_EQ(LeggiRigheBrevi(g.file("DATA/righe.txt"), 3), (QStringList{"uno", "due", "tre"}));
    EXPECT_EQ(LeggiRigheBrevi(g.file("DATA/righe.txt"), 9), (QStringList{"uno", "due", "tre", "quattro"}));
    g.scrivi("DATA/grande.txt", QByteArray(5000, 'x'));
    QDir(g.file("DATA")).mkdir("cartella.txt");
    ASSERT_EQ(::mkfifo(g.file("DATA/tubo.txt").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", g.file("DATA/zero.txt")));
    // Each of these would read for ever, block, or fill the memory.
    for (const char* nome : {"DATA/grande.txt", "DATA/cartella.txt", "DATA/tubo.txt", "DATA/zero.txt", "DATA/manca.txt"})
        EXPECT_TRUE(LeggiRigheBrevi(g.file(QString::fromLatin1(nome)), 5).isEmpty()) << nome;
}
