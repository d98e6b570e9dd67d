#include "platform/files/Percorsi.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>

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
    EXPECT_TRUE(RisolviFile("Graphics").isEmpty());          // a folder is not a file
    EXPECT_EQ(ElencaFile("graphics/portrait/BI", "*.jpg"), QStringList{"bi001.jpg"});

    // A file written after a lookup is found.
    g.scrivi("Graphics/button/Esci_Over.png", "x");
    EXPECT_FALSE(RisolviFile("Graphics\\Button\\Esci_Over.gif").isEmpty());
}
