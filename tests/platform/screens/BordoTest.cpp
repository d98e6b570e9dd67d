// The edge's one way, as the game's handlers reach it: a handler connected
// with Collega (called at once, or queued), one called later with Rinvia, a
// timer's, and the event handlers of a class built on ConBordo (a mouse
// press, a key, the wheel, a close, a context menu, what its filter sees).
// Each that fails with no action waiting stops at its edge (nothing reaches
// Qt's frames, nor the application object's last catch) and is told in the
// game's message box under the title of the window it belongs to, as a
// runner tells a failure that changed nothing; and a
// handler takes the first of the signal's values it asks for, as Qt's own
// slots do. One that had part of its work written for good first is told
// the reason alone.
#include "platform/ui/Bordo.h"
#include "core/Autopilota.h"
#include "core/Messaggi.h"
#include "platform/db/Database.h"
#include "support/AppSchermi.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace corvana;

namespace {

const QString kGuasto = QStringLiteral("guasto di prova");
const QString kTitolo = QStringLiteral("Finestra di prova");

[[noreturn]] void Fallisci() { throw ErroreDb(kGuasto); }

// A part of the window that fails on every event of the player's.
class Parte : public ConBordo<QWidget> {
public:
    using ConBordo<QWidget>::ConBordo;

protected:
    void mousePressEvent(QMouseEvent*) override { Fallisci(); }
    void keyPressEvent(QKeyEvent*) override { Fallisci(); }
    void wheelEvent(QWheelEvent*) override { Fallisci(); }
    void closeEvent(QCloseEvent*) override { Fallisci(); }
    void contextMenuEvent(QContextMenuEvent*) override { Fallisci(); }
};

// An object that watches another and fails on what it sees.
class Osservatore : public ConBordo<QObject> {
public:
    using ConBordo<QObject>::ConBordo;

protected:
    bool filtra(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) Fallisci();
        return false;
    }
};

struct Caso {
    const char* nome;
    // reaches the failing handler on a part of `finestra`
    std::function<void(QWidget* finestra)> raggiungi;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

QWidget* Figlio(QWidget* finestra) {
    auto* w = new Parte(finestra);
    w->resize(40, 40);
    w->show();
    return w;
}

const Caso kCasi[] = {
    {"ASignal",
     [](QWidget* f) {
         auto* b = new QScrollBar(f);
         Collega(b, &QScrollBar::valueChanged, f, [] { Fallisci(); });
         test::NelCicloDegliEventi([b] { b->setValue(3); });
     }},
    {"AQueuedSignal",
     [](QWidget* f) {
         auto* b = new QScrollBar(f);
         Collega(
             b, &QScrollBar::valueChanged, f, [] { Fallisci(); }, Qt::QueuedConnection);
         b->setValue(3);
         test::Elabora();
     }},
    {"ACallLater",
     [](QWidget* f) {
         Rinvia(0, f, [] { Fallisci(); });
         test::Elabora();
     }},
    {"ATimer",
     [](QWidget* f) {
         auto* t = new QTimer(f);
         Collega(t, &QTimer::timeout, f, [] { Fallisci(); });
         t->setSingleShot(true);
         t->start(0);
         test::NelCicloDegliEventi([t] {
             QTimerEvent e(t->timerId());
             QCoreApplication::sendEvent(t, &e);
         });
     }},
    {"AMousePress", [](QWidget* f) { test::Clic(Figlio(f)); }},
    {"AKey", [](QWidget* f) { test::Tasto(Figlio(f), Qt::Key_Return); }},
    {"TheWheel",
     [](QWidget* f) {
         QWidget* w = Figlio(f);
         test::NelCicloDegliEventi([w] {
             QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QCoreApplication::sendEvent(w, &e);
         });
     }},
    {"AClose",
     [](QWidget* f) {
         QWidget* w = Figlio(f);
         test::NelCicloDegliEventi([w] {
             QCloseEvent e;
             QCoreApplication::sendEvent(w, &e);
         });
     }},
    {"AContextMenu",
     [](QWidget* f) {
         QWidget* w = Figlio(f);
         test::NelCicloDegliEventi([w] {
             QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
             QCoreApplication::sendEvent(w, &e);
         });
     }},
    {"AFilter",
     [](QWidget* f) {
         auto* w = new QWidget(f);
         w->resize(40, 40);
         w->show();
         w->installEventFilter(new Osservatore(f));
         test::Clic(w);
     }},
};

class Bordo : public ::testing::TestWithParam<Caso> {};

TEST_P(Bordo, AHandlerThatFailsWithNoActionWaitingIsToldUnderItsWindowsTitle) {
    test::DeskDiProva desk;
    autopilota().svuota();
    QDialog finestra(desk.desk());
    ImpostaTitolo(&finestra, kTitolo);
    finestra.resize(200, 200);
    finestra.show();
    {
        const test::ErroriDeiGestoriAttesi attesi;
        GetParam().raggiungi(&finestra);
        test::Elabora();
    }
    QStringList detti;
    for (const MessaggioRegistrato& m : autopilota().messaggi()) detti << m.titolo + QStringLiteral(": ") + m.testo;
    EXPECT_EQ(detti, QStringList{kTitolo + QStringLiteral(": ") + TestoNullaModificato().arg(kGuasto)});
    autopilota().svuota();
}

INSTANTIATE_TEST_SUITE_P(Gestori, Bordo, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// A handler that had rows written for good before it failed, by a statement
// outside a transaction (as the desk writes the save stamp) or by a
// transaction it committed, is told the reason alone, as a runner tells a
// click that wrote part of its work: not that nothing was changed.
TEST(BordoDopoUnaScrittura, AHandlerThatWroteForGoodBeforeItFailedIsToldTheReasonAlone) {
    test::DeskDiProva desk;
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const auto db = Database::apri(cartella.filePath(QStringLiteral("bordo.sav")), QStringLiteral("prova"), true);
    db->exec(QStringLiteral("CREATE TABLE Note (x)"));
    struct Caso {
        const char* nome;
        std::function<void()> scrivi;
    };
    const Caso casi[] = {
        {"a statement outside a transaction", [&] { db->exec(QStringLiteral("INSERT INTO Note VALUES (1)")); }},
        {"a transaction committed",
         [&] {
             Transazione t(*db);
             db->exec(QStringLiteral("INSERT INTO Note VALUES (2)"));
             t.conferma();
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        autopilota().svuota();
        QDialog finestra(desk.desk());
        ImpostaTitolo(&finestra, kTitolo);
        finestra.show();
        {
            const test::ErroriDeiGestoriAttesi attesi;
            Rinvia(0, &finestra, [&c] {
                c.scrivi();
                Fallisci();
            });
            test::Elabora();
        }
        QStringList detti;
        for (const MessaggioRegistrato& m : autopilota().messaggi()) detti << m.titolo + QStringLiteral(": ") + m.testo;
        EXPECT_EQ(detti, QStringList{kTitolo + QStringLiteral(": ") + kGuasto});
    }
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Note")).toInt(), 2);
    autopilota().svuota();
}

// A handler takes as many of the signal's values as it asks for, the first
// ones, whether it is a function or a member function of the receiver.
TEST(Collega, AHandlerTakesTheFirstOfTheSignalsValuesItAsksFor) {
    test::Applicazione();
    struct Ricevente : QObject {
        int letto = -1;
        void prendi(int v) { letto = v; }
    };
    QScrollBar barra;
    barra.setRange(0, 10);
    Ricevente r;
    int nessuno = 0, uno = -1;
    Collega(&barra, &QScrollBar::valueChanged, &r, [&] { ++nessuno; });
    Collega(&barra, &QScrollBar::valueChanged, &r, [&](int v) { uno = v; });
    Collega(&barra, &QScrollBar::valueChanged, &r, &Ricevente::prendi);
    barra.setValue(7);
    EXPECT_EQ(nessuno, 1);
    EXPECT_EQ(uno, 7);
    EXPECT_EQ(r.letto, 7);
}

}  // namespace
