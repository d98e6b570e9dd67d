// The game's application object: an error no screen caught becomes the
// game's message, as a runner tells a failure, and the game goes on; the game asked to end while a modal
// window waits abandons the action that opened it and ends cleanly; its
// tooltips read dark on their plate and its window comes back in front
// after a dialog.
//
// The application object is made once per process, so the checks run in a
// child process of this test program.
#include "app/Applicazione.h"
#include "core/Autopilota.h"
#include "core/Messaggi.h"
#include "platform/db/Database.h"
#include "platform/ui/Modale.h"
#include "support/Suggerimenti.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

using namespace corvana;

namespace applicazione {
namespace {

const char* const kFiglio = "CORVANA_APPLICAZIONE_FIGLIO";

// A check run in the child process, on the game's application object.
class ApplicazioneFiglio : public ::testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty(kFiglio)) GTEST_SKIP() << "run by the application test as its child process";
        app_ = std::make_unique<Applicazione>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }
    Applicazione& app() { return *app_; }

private:
    int argc_ = 1;
    char nome_[8] = "corvana";
    char* argv_[2] = {nome_, nullptr};
    std::unique_ptr<Applicazione> app_;
};

TEST_F(ApplicazioneFiglio, Esegue) {
    autopilota().svuota();
    bool dopoLErrore = false, rispostaData = false;
    // An action fails with an error nobody caught.
    QTimer::singleShot(0, &app(), [] { throw ErroreDb(QStringLiteral("guasto di prova")); });
    // The game goes on, then an action waits for the person in a modal window.
    QTimer::singleShot(0, &app(), [&] {
        dopoLErrore = true;
        QDialog domanda;
        QTimer::singleShot(0, &app(), [] { QCoreApplication::quit(); });  // the game is asked to end meanwhile
        EseguiModale(domanda);
        rispostaData = true;  // never reached: nobody answered
    });
    const int codice = QApplication::exec();
    std::cout << "codice " << codice << "\n";
    std::cout << "dopo l'errore " << dopoLErrore << "\n";
    std::cout << "risposta data " << rispostaData << "\n";
    std::cout << "uscita richiesta " << UscitaRichiesta() << "\n";
    for (const auto& m : autopilota().messaggi()) std::cout << "messaggio " << m.testo.toStdString() << "\n";
}

// The game's windows: a white caption's tooltip, and the window in front
// again once a dialog over it is closed by its button.
TEST_F(ApplicazioneFiglio, Finestre) {
    QWidget finestra;
    finestra.resize(400, 300);
    auto* didascalia = new QLabel(QStringLiteral("Castelnuovo…"), &finestra);
    didascalia->setGeometry(20, 20, 100, 20);
    didascalia->setStyleSheet(QStringLiteral("color: white;"));
    didascalia->setToolTip(QStringLiteral("Castelnuovo di Garfagnana"));
    finestra.show();
    for (int giro = 0; giro < 3; ++giro) QCoreApplication::processEvents();  // in front, as the game's frame
    QDialog domanda(&finestra);
    auto* ok = new QPushButton(QStringLiteral("OK"), &domanda);
    QObject::connect(ok, &QPushButton::clicked, &domanda, &QDialog::accept);
    QTimer::singleShot(0, ok, [ok] { test::Clic(ok); });
    domanda.exec();
    for (int giro = 0; giro < 3; ++giro) QCoreApplication::processEvents();
    std::cout << "in primo piano " << (QApplication::activeWindow() == &finestra) << "\n";
    if (QLabel* t = test::SuggerimentoAlPassaggio(didascalia, didascalia->rect().center()))
        std::cout << "contrasto del suggerimento " << (test::ColoriSuggerimento(t).contrasto() >= 4.5 ? "leggibile" : "illeggibile")
                  << "\n";
}

// What the child test `nome` wrote on its standard output and its standard
// error, once it has ended well.
std::pair<QString, QString> Figlio(const char* nome) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kFiglio), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
            {QStringLiteral("--gtest_filter=ApplicazioneFiglio.") + QLatin1String(nome)});
    const bool finito = p.waitForFinished(120000);
    const QString uscita = QString::fromUtf8(p.readAllStandardOutput());
    const QString errori = QString::fromUtf8(p.readAllStandardError());
    EXPECT_TRUE(finito);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << errori.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << uscita.toStdString() << errori.toStdString();
    return {uscita, errori};
}

TEST(Applicazione, AnUncaughtErrorIsShownAndAnEndingGameAbandonsTheWaitingAction) {
    const auto [uscita, errori] = Figlio("Esegue");
    // told as a runner tells a failure that changed nothing
    const QString detto = TestoNullaModificato().arg(QStringLiteral("guasto di prova"));
    for (const QString& riga : {QStringLiteral("codice 0"), QStringLiteral("dopo l'errore 1"), QStringLiteral("risposta data 0"),
                                QStringLiteral("uscita richiesta 1"), QStringLiteral("messaggio ") + detto})
        EXPECT_TRUE(uscita.contains(riga)) << riga.toStdString() << "\n" << uscita.toStdString();
    // The error also goes to the log, on stderr for a game started from a terminal.
    EXPECT_TRUE(errori.contains(QStringLiteral("corvana.database: ") + detto)) << errori.toStdString();
}

// The game's own application object makes its windows behave (see
// platform/ui/Finestre.h): a tooltip readable over a white caption, and the
// window in front again after a dialog, its tooltips on hover.
TEST(Applicazione, ItsTooltipsAreReadableAndItsWindowComesBackInFrontAfterADialog) {
    const QString uscita = Figlio("Finestre").first;
    for (const char* riga : {"in primo piano 1", "contrasto del suggerimento leggibile"})
        EXPECT_TRUE(uscita.contains(QLatin1String(riga))) << riga << "\n" << uscita.toStdString();
}

}  // namespace

}  // namespace applicazione
