#pragma once
// For screen tests: one application object for the whole test program, the
// game's own (offscreen platform, its windows behaving as the game's), a
// desk to open screens on (with the built game's pictures), and the ports
// wired as in the game except messages, which the autopilot records; the
// frame waits for the summary of the user's match as in the game. And how a
// caption reads as drawn: its colours (ScrittaDisegnata) and its ink
// measured on the screen's pixels (MisuraInchiostro).
#include "app/Applicazione.h"
#include "core/Autopilota.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Attesa.h"
#include "frame/screens/Schermi.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Immagine.h"
#include "support/AgganciDiProva.h"
#include "support/Leggibilita.h"
#include "support/Supporto.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace corvana::test {

// Within its scope, an error out of a handler that no action waited for is
// what the test expects (a sweep that refuses every read of the career): it
// is told as the game tells it, and the test does not fail for it; the title
// the handler's edge gave it is kept (empty when the handler's window had
// none, and the game told it under its own). One that passed a handler with
// no edge into Qt's frames still fails the test.
class ErroriDeiGestoriAttesi {
public:
    ErroriDeiGestoriAttesi() { ++attesi(); }
    ~ErroriDeiGestoriAttesi() {
        if (--attesi() == 0) titoli().clear();
    }
    ErroriDeiGestoriAttesi(const ErroriDeiGestoriAttesi&) = delete;
    ErroriDeiGestoriAttesi& operator=(const ErroriDeiGestoriAttesi&) = delete;
    static bool attivi() { return attesi() > 0; }
    static QStringList& titoli() {
        static QStringList t;
        return t;
    }

private:
    static int& attesi() {
        static int n = 0;
        return n;
    }
};

// The game's own application object, so that what a handler lets out goes
// where it goes for the player (into the action waiting in a modal window,
// or the game's message box); an error that no screen caught and no action
// waited for fails the test that met it, and so does one that passed a
// handler with no edge (AlBordo) into Qt's frames, whoever it then reached,
// unless the test expects it (ErroriInterniAttesi).
class ApplicazioneDiProva : public corvana::Applicazione {
public:
    using corvana::Applicazione::Applicazione;

protected:
    void erroreOltreIlBordo(const std::exception_ptr& errore) override {
        if (!ErroriInterniAttesi::attivi()) {
            try {
                std::rethrow_exception(errore);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "an error passed a handler's edge into Qt's frames: " << e.what();
            } catch (...) {
                ADD_FAILURE() << "an error passed a handler's edge into Qt's frames";
            }
        }
        corvana::Applicazione::erroreOltreIlBordo(errore);
    }
    void erroreNonCatturato(const std::exception& e, const QString& titolo, bool scrittaInParte) override {
        if (ErroriDeiGestoriAttesi::attivi()) ErroriDeiGestoriAttesi::titoli() << titolo;
        else if (!ErroriInterniAttesi::attivi()) ADD_FAILURE() << "an error no screen caught, out of a handler: " << e.what();
        corvana::Applicazione::erroreNonCatturato(e, titolo, scrittaInParte);
    }
};

inline QApplication& Applicazione() {
    static int argc = 1;
    static char nome[] = "corvana-test";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = [] {
        // Offscreen unless a platform is asked for (screenshots under Xvfb).
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new ApplicazioneDiProva(argc, argv);
    }();
    return *app;
}

// Lets closed screens go away and pending events run.
inline void Elabora() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Pictures of screens for a person to look at: tests that take them run only
// when CORVANA_SCHERMATE names a folder.
// A timer of the game's (a strip's slide) run by the test, tick by tick,
// until what it drives stops it; the ticks it took, at most `massimo`. The
// test goes on without waiting on the clock.
inline int Scorri(QTimer* timer, int massimo = 500) {
    int scatti = 0;
    while (timer && timer->isActive() && scatti < massimo) {
        EXPECT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
        ++scatti;
    }
    return scatti;
}

// Screenshots for a person to look at are made only on request, into the
// folder CORVANA_SCHERMATE names; a test that only makes them skips
// otherwise, saying so.
inline bool SchermateRichieste() { return !qEnvironmentVariableIsEmpty("CORVANA_SCHERMATE"); }
inline constexpr char kSchermateNonRichieste[] = "screenshots are made only on request: set CORVANA_SCHERMATE to their folder";
inline void SalvaSchermata(QWidget* w, const QString& nome) {
    const QString cartella = qEnvironmentVariable("CORVANA_SCHERMATE");
    QDir().mkpath(cartella);
    w->grab().save(QDir(cartella).filePath(nome));
}
// On a real display the whole screen as the player sees it, the windows of
// their own (message boxes, dialogs) included; offscreen, `w` alone.
// For pictures only: it lets the window come on screen and be drawn (never
// deleting what a running click closed), and asserts nothing on timing.
inline void SalvaSchermoIntero(QWidget* w, const QString& nome) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return SalvaSchermata(w, nome);
    QWindow* finestra = w->window()->windowHandle();
    for (int i = 0; i < 100 && finestra && !finestra->isExposed(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QString cartella = qEnvironmentVariable("CORVANA_SCHERMATE");
    QDir().mkpath(cartella);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(cartella).filePath(nome));
}
// The picture of a screen a test reached, once its pending events have run.
inline void FotografaSchermo(QWidget* w, const QString& nome) {
    ASSERT_NE(w, nullptr) << nome.toStdString();
    Elabora();
    SalvaSchermata(w, nome);
}

// ---- the player's hand ------------------------------------------------------
// Every click, key and text of a screen test reaches the game as the
// player's do: from the game's running event loop, never from outside it.
// The input is the loop's first event (no timer of the test runs before
// it), and the loop ends as soon as the input's handler returns: nothing
// waits on the clock. A screen the input closes (deleteLater) therefore
// stays alive until the input is over, even when its work opens a modal
// window whose loop the test drives meanwhile (its answers come from the
// test's own timers, see Modali.h); it goes once the input is over.

namespace dettaglio {
// The receiver of the one event that runs the input, and its loop.
class Consegna final : public QObject {
public:
    explicit Consegna(const std::function<void()>& f) : f_(f) {}
    static QEvent::Type tipo() {
        static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
        return t;
    }
    bool event(QEvent* e) override {
        if (e->type() != tipo()) return QObject::event(e);
        esegui();
        ciclo.quit();
        return true;
    }
    // Runs f once; what it throws is thrown again once the loop is over.
    void esegui() {
        consegnata = true;
        try {
            f_();
        } catch (...) {
            errore = std::current_exception();
        }
    }
    QEventLoop ciclo;
    bool consegnata = false;
    std::exception_ptr errore;

private:
    const std::function<void()>& f_;
};
}  // namespace dettaglio

// Runs `f` inside a running event loop, as the loop's first event, as the
// game runs every click; returns as soon as `f` has returned. A game asked
// to end starts no loop: then `f` runs at once.
inline void NelCicloDegliEventi(const std::function<void()>& f) {
    dettaglio::Consegna c(f);
    QCoreApplication::postEvent(&c, new QEvent(dettaglio::Consegna::tipo()), Qt::HighEventPriority);
    // the loop runs that event alone: no timer, socket or other input of its own
    c.ciclo.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
    if (!c.consegnata) c.esegui();
    if (c.errore) std::rethrow_exception(c.errore);
}

// `gesto` on `w` from the event loop, unless `w` is gone by the time it runs.
inline void SulBersaglio(QWidget* w, const std::function<void(QWidget*)>& gesto) {
    const QPointer<QWidget> bersaglio(w);
    if (!bersaglio) return;
    NelCicloDegliEventi([&] {
        if (bersaglio) gesto(bersaglio);
    });
}

// One mouse input on `w` (a press, a release, a click: the press and the
// release together), at `punto` of it (its middle when null), from the
// event loop. Nothing more runs after it: see Clicca.
inline void Mouse(QTest::MouseAction gesto, QWidget* w, Qt::MouseButton tasto = Qt::LeftButton, QPoint punto = {},
                  Qt::KeyboardModifiers modificatori = {}) {
    SulBersaglio(w, [&](QWidget* b) { QTest::mouseEvent(gesto, b, tasto, modificatori, punto.isNull() ? b->rect().center() : punto); });
}

// A key pressed and released on `w`, from the event loop.
inline void Tasto(QWidget* w, Qt::Key tasto, Qt::KeyboardModifiers modificatori = {}) {
    SulBersaglio(w, [&](QWidget* b) { QTest::keyClick(b, tasto, modificatori); });
}

// `testo` typed into `w`, key by key, from the event loop.
inline void Scrivi(QWidget* w, const QString& testo) {
    SulBersaglio(w, [&](QWidget* b) { QTest::keyClicks(b, testo); });
}

// A left click in the middle of a widget, as the player makes it, alone:
// what it queued runs when the test next lets the events run (a walk's
// step, a modal window's answer).
inline void Clic(QWidget* w) { Mouse(QTest::MouseClick, w); }

// A left click in the middle of a widget, as the player makes it, then the
// events it queued.
inline void Clicca(QWidget* w) {
    ASSERT_NE(w, nullptr) << "a click on nothing";
    Clic(w);
    Elabora();
}

// A right click in the middle of a widget, then the events it queued.
inline void CliccaDestro(QWidget* w) {
    ASSERT_NE(w, nullptr) << "a click on nothing";
    Mouse(QTest::MouseClick, w, Qt::RightButton);
    Elabora();
}

// A click where the player points at `punto` of the screen: on whatever the
// screen shows there.
inline void CliccaNelPunto(QWidget* schermo, QPoint punto) {
    QWidget* sotto = schermo->childAt(punto);
    ASSERT_NE(sotto, nullptr) << punto.x() << "," << punto.y();
    Mouse(QTest::MouseClick, sotto, Qt::LeftButton, sotto->mapFrom(schermo, punto));
    Elabora();
}
// The middle of `parte`, in the screen's coordinates.
inline QPoint Centro(QWidget* schermo, QWidget* parte) { return parte->mapTo(schermo, parte->rect().center()); }
// A click where the player points at the middle of `parte` of `schermo`.
inline void CliccaSopra(QWidget* schermo, QWidget* parte) { CliccaNelPunto(schermo, Centro(schermo, parte)); }

// Succeeds while the game's "Immagine mancante" log is empty (since the last
// AzzeraImmaginiMancanti(), which every DeskDiProva does), and names the
// pictures otherwise: EXPECT_TRUE(test::NessunaImmagineMancante()).
inline ::testing::AssertionResult NessunaImmagineMancante() {
    const QStringList m = ImmaginiMancanti();
    if (m.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << m.size() << " pictures missing: " << m.join(QStringLiteral(", ")).toStdString();
}

// The colours of control `w` as the screen `schermo` draws it, inside its
// frame.
inline ColoriScritta ScrittaDisegnata(QWidget* schermo, const QWidget* w) {
    return LeggiScritta(schermo->grab().toImage(), w->contentsRect().translated(w->mapTo(schermo, QPoint(0, 0))));
}

// The colours of the game's instruction to the player, drawn on its own.
inline ColoriScritta IstruzioneDisegnata() {
    QWidget fondo;
    fondo.resize(320, 60);
    QLabel* l = IstruzioneSchermo(&fondo, QStringLiteral("Premere qui"), QRect(10, 10, 300, 40));
    return ScrittaDisegnata(&fondo, l);
}

// The ink of the caption `l` as the screen `s` draws it, measured on the
// screen's pixels over the caption's place, drawn with its text and
// without: the ink, the pixels that stand out from what lies under them
// (a contrast of 1.5 and more, the text's own edges where it fades into
// the ground left out); its box (in the screen's coordinates; empty: no
// ink); and how it reads there, its strongest pixel (the one that stands
// out most from what lies under it) against the colour under its box that
// stands out least from it.
struct InchiostroMisurato {
    QRect box;
    QColor inchiostro, fondo;
    double contrasto() const { return box.isEmpty() ? 0 : Contrasto(inchiostro, fondo); }
};

inline InchiostroMisurato MisuraInchiostro(QLabel* l, QWidget* s) {
    const QRect posto(l->mapTo(s, QPoint(0, 0)), l->size());
    const QImage con = s->grab(posto).toImage().convertToFormat(QImage::Format_RGB32);
    const QString testo = l->text();
    l->setText(QString());
    const QImage senza = s->grab(posto).toImage().convertToFormat(QImage::Format_RGB32);
    l->setText(testo);
    InchiostroMisurato m;
    double forte = 0;
    for (int y = 0; y < con.height(); ++y)
        for (int x = 0; x < con.width(); ++x) {
            const double k = Contrasto(con.pixelColor(x, y), senza.pixelColor(x, y));
            if (k < 1.5) continue;
            m.box |= QRect(x, y, 1, 1);
            if (k > forte) forte = k, m.inchiostro = con.pixelColor(x, y);
        }
    double debole = 1e9;
    for (int y = m.box.top(); y <= m.box.bottom(); ++y)
        for (int x = m.box.left(); x <= m.box.right(); ++x)
            if (const double k = Contrasto(m.inchiostro, senza.pixelColor(x, y)); k < debole) debole = k, m.fondo = senza.pixelColor(x, y);
    m.box.translate(posto.topLeft());
    return m;
}

class DeskDiProva {
public:
    DeskDiProva() : attesaTrovata_(std::exchange(agganciFrame().attendiRiepilogoGara, AttendiRiepilogoGara)) {
        Applicazione();
        // the pictures of the built game, unless the test set a folder of its
        // own (a test's folder over before it leaves one with none of them)
        if (!CartellaGiocoDelTest()) ImpostaPercorsoGioco(CartellaGiocoCostruita());
        AzzeraImmaginiMancanti();
        desk_ = std::make_unique<QWidget>();
        desk_->resize(1280, 800);
        desk_->show();
        RegistroSchermi::istanza().impostaDesk(desk_.get());
        porte().schermi = &RegistroSchermi::istanza();
        porte().messaggi = &autopilota();
    }
    ~DeskDiProva() {
        desk_.reset();
        porte() = Porte{};
        agganciFrame().attendiRiepilogoGara = std::move(attesaTrovata_);
    }
    QWidget* desk() const { return desk_.get(); }
    // The one visible screen of that name on the desk, or nullptr.
    QWidget* schermo(const QString& nome) const {
        Elabora();
        for (QWidget* w : desk_->findChildren<QWidget*>(nome, Qt::FindDirectChildrenOnly))
            if (w->isVisible()) return w;
        return nullptr;
    }
    int visibili() const {
        Elabora();
        int n = 0;
        for (QWidget* w : desk_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) n += w->isVisible();
        return n;
    }

private:
    std::function<void()> attesaTrovata_;  // the frame's wait for the match summary before this desk's
    std::unique_ptr<QWidget> desk_;
};

}  // namespace corvana::test
