// The picture control's log of missing pictures, which screen tests read.
#include "platform/ui/Immagine.h"
#include "support/AppSchermi.h"

#include <gtest/gtest.h>

using namespace corvana;

TEST(ImmaginiMancanti, OgniNomeMancanteUnaVoltaFinoAlloAzzeramento) {
    test::DeskDiProva desk;  // the built game's pictures, an empty log
    Immagine i;
    i.impostaImmagine(QStringLiteral("Graphics\\Button\\ok.gif"));  // drawn by the generator
    EXPECT_FALSE(i.pixmap().isNull());
    i.impostaImmagine(QString());  // clearing a picture asks for none
    EXPECT_TRUE(ImmaginiMancanti().isEmpty());

    i.impostaImmagine(QStringLiteral("Graphics\\Button\\NonEsiste.gif"));
    EXPECT_TRUE(i.pixmap().isNull());
    CaricaImmagine(QStringLiteral("Graphics\\Form\\NonEsiste.jpg"));
    CaricaImmagine(QStringLiteral("Graphics\\Button\\NonEsiste.gif"));
    EXPECT_EQ(ImmaginiMancanti(), (QStringList{"Graphics\\Button\\NonEsiste.gif", "Graphics\\Form\\NonEsiste.jpg"}));

    AzzeraImmaginiMancanti();
    EXPECT_TRUE(ImmaginiMancanti().isEmpty());
    CaricaImmagine(QStringLiteral("Graphics\\Button\\NonEsiste.gif"));  // logged again after a reset
    EXPECT_EQ(ImmaginiMancanti(), QStringList{"Graphics\\Button\\NonEsiste.gif"});
    AzzeraImmaginiMancanti();
}
