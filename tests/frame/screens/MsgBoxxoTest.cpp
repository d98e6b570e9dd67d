/*
 * Checks the message box: `imposta` picks the title, text, picture and visible buttons from a kind
 * string, and `PortaMessaggiGui` shows the box modally so the player's answer lands in
 * `ctx().RispostaMsg`. Zero-delay timers stand in for the player, because `mostra` blocks inside
 * the box's own event loop. It also checks that an unset summary hook is reported once, that
 * neither Escape, a close request nor a release off a button ends the box, and that every game
 * message fits.
 */
#include "frame/screens/MsgBoxxo.h"
#include "career/Avvio.h"
#include "core/Contesto.h"
#include "market/Offerta.h"
#include "platform/ui/Immagine.h"
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/Supporto.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

TEST(MsgBoxxo, ButtonsFollowTheKindAndAnswersLandInRispostaMsg) {
    test::Applicazione();
    {
        MsgBoxxo box;
        box.imposta("Manca il contratto TV.", "TV", "Finanze");
        EXPECT_EQ(box.Titolo->text(), "Finanze");
        EXPECT_EQ(box.msg->text(), "Manca il contratto TV.");
        EXPECT_EQ(box.Immag->immagine(), "GRAPHICS\\MSGBOX\\TV.gif");
        EXPECT_FALSE(box.Command1->isHidden());
        EXPECT_TRUE(box.cmdYes->isHidden());
        EXPECT_TRUE(box.cmdNo->isHidden());
        // A one-line message gives this fixed size: 400 wide, the width every later message keeps.
        EXPECT_EQ(box.size(), QSize(400, 173));
    }
    // Through the port: the box is modal; a timer plays the user. It comes
    // after the summary of the user's match, as in the game (none is open).
    const test::AggancioSostituito<void()> attesa(agganciFrame().attendiRiepilogoGara, AttendiRiepilogoGara);
    PortaMessaggiGui porta;
    // The timer is queued before `mostra` and fires inside its modal loop, where it finds the
    // active box and clicks its child named by `pulsante`.
    const auto rispondi = [](const char* pulsante) {
        QTimer::singleShot(0, [pulsante] {
            auto* box = qobject_cast<MsgBoxxo*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            test::Clicca(box->findChild<QWidget*>(pulsante));
        });
    };
    ctx().RispostaMsg.clear();
    rispondi("cmdYes");
    porta.mostra("Vuoi continuare?", "attSiNo", "");
    EXPECT_EQ(ctx().RispostaMsg, "SI");
    rispondi("Command1");
    porta.mostra("Avviso.", "att", "Titolo");
    // "att" shows only `Command1`, which writes no answer, so the "SI" from the previous box is
    // still there.
    EXPECT_EQ(ctx().RispostaMsg, "SI");  // OK leaves the answer
    rispondi("cmdNo");
    porta.mostra("Vuoi continuare?", "MercSiNo", "");
    EXPECT_EQ(ctx().RispostaMsg, "NO");
}

// The box waits for the summary of the user's match through a hook of the
// frame: reached unset, the fault is reported in the box, once (the report's
// own box reaches the same hook), and then the message itself shows.
TEST(MsgBoxxo, AnUnsetWaitForTheSummaryIsReportedOnceThenTheMessageShows) {
    test::Applicazione();
    // Reaching the unset hook is reported as an internal error, which this guard marks as
    // expected.
    const test::ErroriInterniAttesi attesi;
    const test::AggancioSostituito<void()> attesa(agganciFrame().attendiRiepilogoGara, nullptr);
    QStringList letti;
    QTimer giocatore;
    giocatore.setInterval(0);
    // On every pass of the event loop, whatever box is modal has its text recorded and is
    // dismissed with OK. So the list holds the report's box first, then the message's own box.
    QObject::connect(&giocatore, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<MsgBoxxo*>(QApplication::activeModalWidget())) {
            letti << box->msg->text();
            test::Clicca(box->Command1);
        }
    });
    giocatore.start();
    PortaMessaggiGui porta;
    // The port is pointed at this local one only for the call and reset after, since `porta` goes
    // out of scope when the test ends.
    porte().messaggi = &porta;  // the report goes to the game's box too
    porta.mostra("Avviso.", "att", "Titolo");
    porte().messaggi = nullptr;
    giocatore.stop();
    ASSERT_EQ(letti.size(), 2) << letti.join(" | ").toStdString();
    EXPECT_TRUE(letti[0].contains("\"attendiRiepilogoGara\"")) << letti[0].toStdString();
    EXPECT_EQ(letti[1], "Avviso.");
}

TEST(MsgBoxxo, EscapeAndTheWindowsCloseNeitherCloseNorAnswer) {
    test::Applicazione();
    for (const char* tipo : {"attSiNo", "att"}) {
        ctx().RispostaMsg = QStringLiteral("SI");
        MsgBoxxo box;
        box.imposta("Siete sicuri?", tipo, "");
        box.show();
        test::Tasto(&box, Qt::Key_Escape);
        EXPECT_TRUE(box.isVisible()) << tipo;
        // The close request is refused: `close()` answers false and the box stays shown.
        EXPECT_FALSE(box.close()) << tipo;
        EXPECT_TRUE(box.isVisible()) << tipo;
        // A result of 0 means no button has ended the dialog yet.
        EXPECT_EQ(box.result(), 0) << tipo;
        EXPECT_EQ(ctx().RispostaMsg, "SI") << tipo;
        const bool ok = QString::fromLatin1(tipo) == "att";
        // The "att" kind is ended by OK, which keeps "SI". The yes/no kind is ended by No, which
        // sets "NO".
        test::Clicca(ok ? static_cast<QWidget*>(box.Command1) : box.cmdNo);
        EXPECT_FALSE(box.isVisible()) << tipo;
        EXPECT_EQ(ctx().RispostaMsg, ok ? "SI" : "NO") << tipo;
    }
}

TEST(MsgBoxxo, ReleasingOutsideAButtonDoesNotClose) {
    test::Applicazione();
    MsgBoxxo box;
    box.imposta("Testo", "Merc", "");
    box.show();
    test::Mouse(QTest::MousePress, box.Command1);
    // The release comes at (-50,-50) from the button's corner, off the button, so it counts as no
    // click.
    test::Mouse(QTest::MouseRelease, box.Command1, Qt::LeftButton, QPoint(-50, -50));
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.result(), 0);
}

}  // namespace

namespace corvana {
namespace {

// Every game message shows whole: the box grows to the text, the buttons
// below it, and the box still fits a 1280×800 screen.
TEST(MsgBoxxo, EveryMessageFitsItsBoxWhole) {
    test::Applicazione();
    test::CartellaGioco g;
    // This text is read before the backup file exists, so it is the message without the copy. The
    // first case, built after the file is written, is the one with the copy.
    const QString senzaCopia = MessaggioSalvataggioDanneggiato();
    g.scrivi("DATA/corvana.bak", "x");
    const struct {
        const char* nome;
        QString testo;
    } casi[] = {
        {"salvataggio danneggiato, con la copia", MessaggioSalvataggioDanneggiato()},
        {"salvataggio danneggiato, senza copia", senzaCopia},
        {"base danneggiata", MessaggioBaseDanneggiata()},
        {"sola lettura", MessaggioSolaLettura()},
        {"cartella in uso", MessaggioCartellaInUso()},
        {"registri messi da parte",
         MessaggioRegistriDaParte({g.file("DATA/CORVANA.sav-wal.estraneo"), g.file("DATA/CORVANA.sav-journal.estraneo")})},
        {"offerta massima", MessaggioOffertaMassima()},
        {"una riga", QStringLiteral("Manca il contratto TV.")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const char* tipo : {"att", "attSiNo"}) {
            MsgBoxxo box;
            box.imposta(c.testo, tipo, QStringLiteral("Corvana"));
            // The label is at least as tall as its text needs at its width, so no line is cut off.
            EXPECT_GE(box.msg->height(), box.msg->heightForWidth(box.msg->width()));
            for (QWidget* p : {static_cast<QWidget*>(box.Command1), static_cast<QWidget*>(box.cmdYes), static_cast<QWidget*>(box.cmdNo)}) {
                EXPECT_GE(p->y(), box.msg->geometry().bottom());
                EXPECT_LE(p->geometry().bottom(), box.height());
            }
            // The box must fit an 800-high screen with 100 pixels to spare.
            EXPECT_LE(box.height(), 800 - 100);
            EXPECT_EQ(box.width(), 400);
        }
    }
}

}  // namespace
}  // namespace corvana
