// An error a handler lets out while an action waits in a modal window is the
// action's failure: the window closes and EseguiModale throws the error in
// the stack of the action that opened it (which rolls back and tells it),
// however the handler was reached: the window's button, its own clock, a
// window it opened without a loop of its own, a message box over it. With no
// action waiting, the game's application object shows the error, and a
// screen test that meets it unexpected fails.
#include "platform/ui/Modale.h"
#include "core/Autopilota.h"
#include "platform/db/Database.h"
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>

using namespace corvana;

namespace {

const QString kRifiuto = QStringLiteral("scrittura rifiutata");

// A window with a button, the player's click on it coming from the window's
// own event loop.
QPushButton* Pulsante(QDialog& d) {
    auto* b = new QPushButton(QStringLiteral("Scrivi"), &d);
    b->resize(120, 30);
    return b;
}
void CliccaDalCiclo(QPushButton* b) {
    QTimer::singleShot(0, b, [b] { test::Clic(b); });
}

// How the handler that fails is reached while the action's window waits.
enum class Via { Pulsante, Orologio, FinestraSenzaCiclo, MessaggioSopra };

struct Esito {
    std::string errore;          // what EseguiModale threw, empty when it returned
    bool finestraAperta = true;  // the action's window still showing once the handler failed
    bool sopraAperta = true;     // the window over it (when there is one)
    qsizetype messaggi = -1;     // the messages the game showed
};

Esito Attendi(Via via) {
    test::Applicazione();
    autopilota().svuota();
    Esito e;
    QDialog finestra;
    finestra.resize(300, 200);
    QDialog sopra(&finestra);  // a window opened over it, when the road has one
    bool fallito = false;
    const auto fallisci = [&fallito] {
        fallito = true;
        throw ErroreDb(kRifiuto);
    };
    QTimer orologio;
    switch (via) {
    case Via::Pulsante:
        QObject::connect(Pulsante(finestra), &QPushButton::clicked, fallisci);
        CliccaDalCiclo(finestra.findChild<QPushButton*>());
        break;
    case Via::Orologio:
        orologio.setInterval(0);
        orologio.setSingleShot(true);
        QObject::connect(&orologio, &QTimer::timeout, &finestra, fallisci);
        orologio.start();
        break;
    case Via::FinestraSenzaCiclo: {
        QPushButton* b = Pulsante(sopra);
        QObject::connect(b, &QPushButton::clicked, fallisci);
        QTimer::singleShot(0, &finestra, [&sopra, b] {
            sopra.open();
            CliccaDalCiclo(b);
        });
        break;
    }
    case Via::MessaggioSopra: {
        QPushButton* b = Pulsante(sopra);
        QObject::connect(b, &QPushButton::clicked, fallisci);
        QObject::connect(Pulsante(finestra), &QPushButton::clicked, [&sopra, b] {
            CliccaDalCiclo(b);
            EseguiModale(sopra);
        });
        CliccaDalCiclo(finestra.findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly));
        break;
    }
    }
    // A window the error leaves open would wait for ever: the test closes it.
    QTimer guardia;
    guardia.setInterval(0);
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        if (!fallito) return;
        e.finestraAperta = finestra.isVisible();
        e.sopraAperta = sopra.isVisible();
        sopra.hide();
        finestra.hide();
    });
    guardia.start();
    try {
        EseguiModale(finestra);
    } catch (const ErroreDb& errore) {
        e.errore = errore.what();
    }
    if (!e.errore.empty()) {
        e.finestraAperta = finestra.isVisible();
        e.sopraAperta = sopra.isVisible();
    }
    e.messaggi = autopilota().messaggi().size();
    return e;
}

TEST(Modale, AnErrorOutOfAHandlerClosesTheWindowAndFailsTheActionThatOpenedIt) {
    const struct {
        const char* nome;
        Via via;
        bool sopra;  // a window over the action's, which closes too
    } casi[] = {
        {"il pulsante della finestra", Via::Pulsante, false},
        {"l'orologio della finestra", Via::Orologio, false},
        {"una finestra aperta senza ciclo proprio", Via::FinestraSenzaCiclo, false},
        {"una finestra modale sopra", Via::MessaggioSopra, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const Esito e = Attendi(c.via);
        EXPECT_EQ(e.errore, kRifiuto.toStdString());
        EXPECT_FALSE(e.finestraAperta);
        if (c.sopra) {
            EXPECT_FALSE(e.sopraAperta);
        }
        EXPECT_EQ(e.messaggi, 0) << "the action tells its failure, not the application";
    }
}

TEST(Modale, AnErrorNoActionWaitsForIsShownAndFailsTheScreenTestThatDidNotExpectIt) {
    test::Applicazione();
    autopilota().svuota();
    EXPECT_NONFATAL_FAILURE(
        {
            QTimer::singleShot(0, [] { throw ErroreDb(QStringLiteral("guasto di prova")); });
            test::Elabora();
        },
        "guasto di prova");
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_EQ(autopilota().messaggi()[0].testo, QStringLiteral("guasto di prova"));
    {
        const test::ErroriInterniAttesi attesi;
        QTimer::singleShot(0, [] { throw ErroreDb(QStringLiteral("guasto atteso")); });
        test::Elabora();
    }
    ASSERT_EQ(autopilota().messaggi().size(), 2);
    EXPECT_EQ(autopilota().messaggi()[1].testo, QStringLiteral("guasto atteso"));
    autopilota().svuota();
}

}  // namespace
