#pragma once
// For screen tests: one application object for the whole test program, the
// game's own (offscreen platform, its windows behaving as the game's), a
// desk to open screens on (with the built game's pictures), and the ports
// wired as in the game except messages, which the autopilot records; the
// frame waits for the summary of the user's match as in the game.
#include "app/Applicazione.h"
#include "core/Autopilota.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Schermi.h"
#include "matchday/screens/Attesa.h"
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

// The game's own application object, so that what a handler lets out goes
// where it goes for the player (into the action waiting in a modal window,
// or the game's message box); an error that no screen caught and no action
// waited for fails the test that met it, unless the test expects it
// (ErroriInterniAttesi).
class ApplicazioneDiProva : public corvana::Applicazione {
public:
    using corvana::Applicazione::Applicazione;

protected:
    void erroreNonCatturato(const std::exception& e) override {
        if (!ErroriInterniAttesi::attivi()) ADD_FAILURE() << "an error no screen caught, out of a handler: " << e.what();
        corvana::Applicazione::erroreNonCatturato(e);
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
inline bool SchermateRichieste() { return !qEnvironmentVariableIsEmpty("CORVANA_SCHERMATE"); }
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

// A left click in the middle of a widget, as the player makes it, then the
// events it queued.
inline void Clicca(QWidget* w) {
    if (!w) return;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    Elabora();
}

// A click where the player points at `punto` of the screen: on whatever the
// screen shows there.
inline void CliccaNelPunto(QWidget* schermo, QPoint punto) {
    QWidget* sotto = schermo->childAt(punto);
    ASSERT_NE(sotto, nullptr) << punto.x() << "," << punto.y();
    QTest::mouseClick(sotto, Qt::LeftButton, {}, sotto->mapFrom(schermo, punto));
    Elabora();
}
// The middle of `parte`, in the screen's coordinates.
inline QPoint Centro(QWidget* schermo, QWidget* parte) { return parte->mapTo(schermo, parte->rect().center()); }
// A click where the player points at the middle of `parte` of `schermo`.
inline void CliccaSopra(QWidget* schermo, QWidget* parte) { CliccaNelPunto(schermo, Centro(schermo, parte)); }

// Runs `f` inside a running event loop, as the game runs every click: a
// screen that closes itself (deleteLater) during a click whose work opens a
// modal window stays alive until that click is over, as in the game.
inline void NelCicloDegliEventi(const std::function<void()>& f) {
    QEventLoop ciclo;
    QTimer::singleShot(0, &ciclo, [&] {
        f();
        ciclo.quit();
    });
    ciclo.exec();
}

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

class DeskDiProva {
public:
    DeskDiProva() : attesaTrovata_(std::exchange(agganciFrame().attendiRiepilogoGara, AttendiRiepilogoGara)) {
        Applicazione();
        // the pictures of the built game, unless the test set a folder of its own
        if (PercorsoGioco().isEmpty()) ImpostaPercorsoGioco(CartellaGiocoCostruita());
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
