// The picture control: its log of missing pictures, which screen tests read,
// and its pictures drawn in proportion.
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

// A picture drawn in proportion keeps its shape in any place: as large as the
// place holds it (inside a style sheet's padding), again after the place
// changes size; a picture cleared stays cleared when the place changes.
TEST(ImmagineInProporzione, IlLogoTieneLaSuaFormaInOgniPosto) {
    test::DeskDiProva desk;
    const QString logo = QStringLiteral("Graphics\\Loghi\\L003.gif");  // 60x34
    ASSERT_EQ(CaricaImmagine(logo).size(), QSize(60, 34));
    struct Caso {
        QSize posto;
        int margine;  // padding of the style sheet, each side
        QSize disegno;
    } const casi[] = {
        {{20, 20}, 0, {20, 11}},  // a square place: the width decides
        {{48, 48}, 0, {48, 27}},
        {{100, 34}, 0, {60, 34}},  // a wide place: the height decides
        {{40, 40}, 4, {32, 18}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.posto.width() << "x" << c.posto.height() << " margine " << c.margine);
        Immagine i;
        i.resize(c.posto);
        if (c.margine) i.setStyleSheet(QStringLiteral("padding: %1px;").arg(c.margine));
        i.ensurePolished();
        i.impostaImmagine(logo);
        i.inProporzione();
        EXPECT_EQ(i.pixmap().deviceIndependentSize().toSize(), c.disegno);
        EXPECT_EQ(i.immagine(), logo);
    }
    Immagine i;  // on screen, where a place changes size
    i.resize(20, 20);
    i.show();
    i.inProporzione();
    i.impostaImmagine(logo);
    EXPECT_EQ(i.pixmap().size(), QSize(20, 11));
    i.resize(90, 90);
    EXPECT_EQ(i.pixmap().size(), QSize(90, 51));
    i.clear();
    i.resize(40, 40);
    EXPECT_TRUE(i.pixmap().isNull());
}
