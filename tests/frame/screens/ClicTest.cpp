// The tests' hand on the game: a click reaches a screen from the running
// event loop, as the player's does, so a screen its click closes stays alive
// until the click is over, even when the click goes on to open the game's
// message box, which the test answers by a click of its own.
#include "core/Messaggi.h"
#include "frame/screens/MsgBoxxo.h"
#include "platform/ui/Immagine.h"
#include "support/AppSchermi.h"
#include "support/Modali.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// A screen closes itself (as every screen of the desk does: deleted once
// closed) and then tells the player something in the message box, all in
// one click of its button.
TEST(Clic, AScreenItsClickClosesBeforeAMessageBoxLivesUntilTheClickIsOver) {
    test::Applicazione();
    test::DeskDiProva desk;
    PortaMessaggiGui box;
    porte().messaggi = &box;

    QPointer<QWidget> schermo = new QWidget(desk.desk());
    schermo->setAttribute(Qt::WA_DeleteOnClose);
    schermo->setGeometry(0, 0, 400, 300);
    auto* pulsante = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\ok.gif"), schermo);
    pulsante->setGeometry(20, 20, 120, 40);
    schermo->show();
    test::Elabora();

    QObject::connect(pulsante, &Immagine::cliccato, [&] {
        schermo->close();
        MostraMessaggio(QStringLiteral("Il giocatore ha accettato."), QStringLiteral("Info"), QStringLiteral("Rinnovo Contratto"));
    });
    bool viveSottoIlMessaggio = false;
    const auto risposta = test::RispostaModale::quando<MsgBoxxo>([&](MsgBoxxo* b) {
        viveSottoIlMessaggio = !schermo.isNull();
        test::Clicca(b->Command1);
    });

    test::Clicca(pulsante);
    EXPECT_EQ(risposta->risposte(), 1);
    EXPECT_TRUE(viveSottoIlMessaggio);
    EXPECT_TRUE(schermo.isNull());  // gone once the click is over
}

}  // namespace
