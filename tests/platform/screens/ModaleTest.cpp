// An error a handler lets out while an action waits (in a modal window, or
// in a loop of its own for a window that is no dialog) is the action's
// failure: the handler stops it at its edge (AlBordo), the wait ends with
// it (the window closes), nothing else having to end it, and the error is
// thrown in the stack of the action that waits (which rolls back and tells it), however the handler was reached:
// the window's button, its own clock, a window it opened without a loop of
// its own, a message box over it. With no action waiting, the game's
// application object shows the error, and a screen test that meets it
// unexpected fails. An error that passed a handler with no edge is caught
// last by the application object and goes the same way, and fails a screen
// test that did not expect it. The application object tells it as a runner
// tells a failure.
#include "platform/ui/Modale.h"
#include "core/Autopilota.h"
#include "core/Messaggi.h"
#include "platform/PasswordDiProva.h"
#include "platform/db/Database.h"
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"

#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>
#include <stdexcept>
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

// How the handler that fails is reached while the action waits.
enum class Via { Pulsante, Orologio, FinestraSenzaCiclo, MessaggioSopra };
// How the action waits: in its modal window, or in a loop of its own.
enum class Come { Finestra, Ciclo };

struct Esito {
    std::string errore;          // what the wait threw, empty when it returned
    bool finestraAperta = true;  // the action's window still showing once the handler failed
    bool sopraAperta = true;     // the window over it (when there is one)
    qsizetype messaggi = -1;     // the messages the game showed
    bool finitaDalTest = false;  // the wait outlasted the error, and the test ended it
};

// How long a wait may go on once the handler has failed: only a wait the
// error did not end reaches it.
constexpr std::chrono::seconds kAttesaMassima{10};

// The action waits as `come` says; a handler reached by `via` fails, at its
// edge as the game's handlers do, or with no edge when `bordo` is false.
Esito Attendi(Via via, Come come = Come::Finestra, bool bordo = true) {
    test::Applicazione();
    autopilota().svuota();
    Esito e;
    QDialog finestra;
    finestra.resize(300, 200);
    QDialog sopra(&finestra);  // a window opened over it, when the road has one
    bool fallito = false;
    const std::function<void()> fallisci = [&fallito] {
        fallito = true;
        throw ErroreDb(kRifiuto);
    };
    const std::function<void()> gestore = [&fallisci, bordo] {
        if (bordo) AlBordo(nullptr, fallisci);
        else fallisci();
    };
    QTimer orologio;
    switch (via) {
    case Via::Pulsante:
        QObject::connect(Pulsante(finestra), &QPushButton::clicked, gestore);
        CliccaDalCiclo(finestra.findChild<QPushButton*>());
        break;
    case Via::Orologio:
        orologio.setInterval(0);
        orologio.setSingleShot(true);
        QObject::connect(&orologio, &QTimer::timeout, &finestra, gestore);
        orologio.start();
        break;
    case Via::FinestraSenzaCiclo: {
        QPushButton* b = Pulsante(sopra);
        QObject::connect(b, &QPushButton::clicked, gestore);
        QTimer::singleShot(0, &finestra, [&sopra, b] {
            sopra.open();
            CliccaDalCiclo(b);
        });
        break;
    }
    case Via::MessaggioSopra: {
        QPushButton* b = Pulsante(sopra);
        QObject::connect(b, &QPushButton::clicked, gestore);
        QObject::connect(Pulsante(finestra), &QPushButton::clicked, [&sopra, b] {
            AlBordo(nullptr, [&sopra, b] {
                CliccaDalCiclo(b);
                EseguiModale(sopra);
            });
        });
        CliccaDalCiclo(finestra.findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly));
        break;
    }
    }
    // A wait the error leaves on would last for ever: once the handler has
    // failed, past a deadline only a hang reaches, the test ends it itself
    // and says so.
    QEventLoop ciclo;
    QTimer guardia, scadenza;
    guardia.setInterval(0);
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        if (!fallito) return;
        guardia.stop();
        scadenza.start();
    });
    scadenza.setSingleShot(true);
    scadenza.setInterval(kAttesaMassima);
    QObject::connect(&scadenza, &QTimer::timeout, [&] {
        e.finitaDalTest = true;
        e.finestraAperta = finestra.isVisible();
        e.sopraAperta = sopra.isVisible();
        sopra.hide();
        finestra.hide();
        ciclo.quit();
    });
    guardia.start();
    try {
        if (come == Come::Finestra) {
            EseguiModale(finestra);
        } else {
            finestra.show();
            EseguiAttesa(ciclo);
        }
    } catch (const ErroreDb& errore) {
        e.errore = errore.what();
    }
    if (!e.errore.empty() && !e.finitaDalTest) {
        e.finestraAperta = come == Come::Finestra && finestra.isVisible();
        e.sopraAperta = sopra.isVisible();
    }
    e.messaggi = autopilota().messaggi().size();
    return e;
}

TEST(Modale, AnErrorOutOfAHandlerClosesTheWindowAndFailsTheActionThatOpenedIt) {
    const struct {
        const char* nome;
        Via via;
        Come come;
        bool sopra;  // a window over the action's, which closes too
    } casi[] = {
        {"il pulsante della finestra", Via::Pulsante, Come::Finestra, false},
        {"l'orologio della finestra", Via::Orologio, Come::Finestra, false},
        {"una finestra aperta senza ciclo proprio", Via::FinestraSenzaCiclo, Come::Finestra, false},
        {"una finestra modale sopra", Via::MessaggioSopra, Come::Finestra, true},
        {"il pulsante, l'azione in un ciclo proprio", Via::Pulsante, Come::Ciclo, false},
        {"l'orologio, l'azione in un ciclo proprio", Via::Orologio, Come::Ciclo, false},
        {"una finestra modale sopra, l'azione in un ciclo proprio", Via::MessaggioSopra, Come::Ciclo, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const Esito e = Attendi(c.via, c.come);
        EXPECT_FALSE(e.finitaDalTest) << "the error did not end the wait";
        EXPECT_EQ(e.errore, kRifiuto.toStdString());
        EXPECT_FALSE(e.finestraAperta);
        if (c.sopra) {
            EXPECT_FALSE(e.sopraAperta);
        }
        EXPECT_EQ(e.messaggi, 0) << "the action tells its failure, not the application";
    }
}

// The last catch: an error that passed a handler with no edge, through
// Qt's frames, still fails the action that waits, as at the edge; and the
// screen test that met it fails unless it expects it.
TEST(Modale, AnErrorPastAHandlerWithNoEdgeFailsTheActionAsAtTheEdgeAndFailsTheScreenTest) {
    Esito e;
    EXPECT_NONFATAL_FAILURE(e = Attendi(Via::Orologio, Come::Finestra, false), "an error passed a handler's edge into Qt's frames");
    EXPECT_FALSE(e.finitaDalTest) << "the error did not end the wait";
    EXPECT_EQ(e.errore, kRifiuto.toStdString());
    EXPECT_FALSE(e.finestraAperta);
    EXPECT_EQ(e.messaggi, 0);
    {
        const test::ErroriInterniAttesi attesi;
        e = Attendi(Via::Orologio, Come::Ciclo, false);
    }
    EXPECT_FALSE(e.finitaDalTest) << "the error did not end the wait";
    EXPECT_EQ(e.errore, kRifiuto.toStdString());
    EXPECT_EQ(e.messaggi, 0);
}

TEST(Modale, AnErrorNoActionWaitsForIsShownAndFailsTheScreenTestThatDidNotExpectIt) {
    test::Applicazione();
    autopilota().svuota();
    EXPECT_NONFATAL_FAILURE(
        {
            QTimer::singleShot(0, [] { AlBordo(nullptr, [] { throw ErroreDb(QStringLiteral("guasto di prova")); }); });
            test::Elabora();
        },
        "guasto di prova");
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_EQ(autopilota().messaggi()[0].testo, TestoNullaModificato().arg(QStringLiteral("guasto di prova")));
    {
        const test::ErroriInterniAttesi attesi;
        QTimer::singleShot(0, [] { AlBordo(nullptr, [] { throw ErroreDb(QStringLiteral("guasto atteso")); }); });
        // with no edge, caught last: shown all the same
        QTimer::singleShot(0, [] { throw ErroreDb(QStringLiteral("guasto senza bordo")); });
        test::Elabora();
    }
    ASSERT_EQ(autopilota().messaggi().size(), 3);
    EXPECT_EQ(autopilota().messaggi()[1].testo, TestoNullaModificato().arg(QStringLiteral("guasto atteso")));
    EXPECT_EQ(autopilota().messaggi()[2].testo, TestoNullaModificato().arg(QStringLiteral("guasto senza bordo")));
    autopilota().svuota();
}

// An error out of a handler with no action waiting is told in the words a
// runner tells its failure with: nothing was changed, and why, any error
// but a database one as the game's own fault, a full disk as a full disk;
// the reason alone when the handler had committed part of its work (an
// action of its own that worked) before it failed.
TEST(Modale, AnErrorNoActionWaitsForIsToldAsARunnerTellsItsFailure) {
    test::Applicazione();
    QTemporaryDir cartella;
    const auto db = Database::apri(cartella.filePath(QStringLiteral("prova.sav")), test::kPassword, true);
    db->exec(QStringLiteral("CREATE TABLE Prova (Id INTEGER)"));
    const ErroreDb discoPieno = ErroreDb::delMotore(SQLITE_FULL, QStringLiteral("database or disk is full"), QStringLiteral("INSERT"));
    const struct {
        const char* nome;
        std::function<void()> gestore;
        QString detto;
    } casi[] = {
        {"a database error", [] { throw ErroreDb(QStringLiteral("guasto di prova")); },
         TestoNullaModificato().arg(QStringLiteral("guasto di prova"))},
        {"a full disk", [&discoPieno] { throw discoPieno; }, TestoNullaModificato().arg(discoPieno.perGiocatore())},
        {"the game's own fault", [] { throw std::logic_error("assegnazioni fuori ordine"); },
         TestoNullaModificato().arg(QStringLiteral("Errore interno del gioco (assegnazioni fuori ordine)."))},
        {"an error of no kind", [] { throw 7; },
         TestoNullaModificato().arg(QStringLiteral("Errore interno del gioco (eccezione sconosciuta)."))},
        {"after a write of its own",
         [&db] {
             Transazione t(*db);
             db->exec(QStringLiteral("INSERT INTO Prova (Id) VALUES (1)"));
             t.conferma();
             throw ErroreDb(QStringLiteral("lettura dopo la scrittura"));
         },
         QStringLiteral("lettura dopo la scrittura")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        autopilota().svuota();
        {
            const test::ErroriDeiGestoriAttesi attesi;
            QTimer::singleShot(0, [&c] { AlBordo(nullptr, c.gestore); });
            test::Elabora();
        }
        ASSERT_EQ(autopilota().messaggi().size(), 1);
        EXPECT_EQ(autopilota().messaggi()[0].testo, c.detto);
        EXPECT_EQ(autopilota().messaggi()[0].titolo, QStringLiteral("Corvana"));
    }
    autopilota().svuota();
}

}  // namespace
