/*
 * Drives the career menu screens on a test desk: each test opens the Menu by name, clicks its
 * image buttons looked up by object name, then checks which screens the desk holds and how many
 * are visible. The fixture registers the career screens before every test so that names like
 * "Menu" resolve. A separate test checks that the splash, the credits and the frame title all show
 * the same version caption.
 */
#include "career/screens/Menu.h"
#include "career/Avvio.h"
#include "career/screens/Crediti.h"
#include "career/screens/Modalita.h"
#include "career/screens/SchermiCarriera.h"
#include "career/screens/Splash.h"
#include "frame/screens/MDIMain.h"
#include "platform/ui/Immagine.h"
#include "support/AppSchermi.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// A null screen yields a null child instead of a dereference, as where the menu is fetched without
// being asserted first.
template <class T>
T* Figlio(QWidget* schermo, const char* nome) {
    return schermo ? schermo->findChild<T*>(QLatin1String(nome)) : nullptr;
}

class SchermiMenu : public ::testing::Test {
protected:
    // Runs per test, before any ApriSchermo, so each screen name can be opened.
    void SetUp() override { RegistraSchermiCarriera(); }
    test::DeskDiProva desk;
};

TEST_F(SchermiMenu, MenuToModeScreenAndBack) {
    ApriSchermo("Menu");
    QWidget* menu = desk.schermo("Menu");
    ASSERT_NE(menu, nullptr);
    test::Clicca(Figlio<PulsanteImmagine>(menu, "SSCommand1"));
    EXPECT_EQ(desk.schermo("Menu"), nullptr);  // the menu never stays under the screen it opens
    QWidget* modalita = desk.schermo("Modalita");
    ASSERT_NE(modalita, nullptr);
    // Exactly one visible screen: the mode screen, with nothing left behind it.
    EXPECT_EQ(desk.visibili(), 1);
    // The back corner returns to the menu without any picture change: read
    // as its click leaves it, before its screen, closed by it, goes.
    const QPointer<Immagine> indietro = Figlio<Immagine>(modalita, "Image2");
    ASSERT_NE(indietro, nullptr);
    const QString prima = indietro->immagine();
    test::Clic(indietro);
    ASSERT_FALSE(indietro.isNull()) << "the screen went before its own click was over";
    EXPECT_EQ(indietro->immagine(), prima);
    // Only once pending events are processed does the mode screen close and the menu return.
    test::Elabora();
    EXPECT_EQ(desk.schermo("Modalita"), nullptr);
    EXPECT_NE(desk.schermo("Menu"), nullptr);
    EXPECT_EQ(desk.visibili(), 1);
}

TEST_F(SchermiMenu, CreditsCloseOnAnyClickAndReturnToTheMenuOnce) {
    ApriSchermo("Menu");
    test::Clicca(Figlio<PulsanteImmagine>(desk.schermo("Menu"), "SSCommand3"));
    QWidget* crediti = desk.schermo("Crediti");
    ASSERT_NE(crediti, nullptr);
    EXPECT_EQ(desk.schermo("Menu"), nullptr);
    // A click on one of its labels closes it too.
    test::Clicca(Figlio<QWidget>(crediti, "Label4"));
    EXPECT_EQ(desk.schermo("Crediti"), nullptr);
    EXPECT_NE(desk.schermo("Menu"), nullptr);
    EXPECT_EQ(desk.visibili(), 1);
}

TEST(Versione, OneVersionCaptionOnTheSplashTheCreditsAndTheFrame) {
    test::Applicazione();
    EXPECT_EQ(VersioneGioco(), QStringLiteral("Versione 1.1"));
    Splash splash(60000);
    Crediti crediti(nullptr);
    EXPECT_EQ(Figlio<QLabel>(&splash, "Label1")->text(), VersioneGioco());
    EXPECT_EQ(Figlio<QLabel>(&crediti, "Label2")->text(), VersioneGioco());
    {
        MDIMain frame;
        EXPECT_EQ(frame.windowTitle(), QStringLiteral("Corvana 2008... ") + VersioneGioco());
    }
    RegistroSchermi::istanza().impostaDesk(nullptr);  // the frame's desk is gone
}

}  // namespace
