// The game's windows on a display without a window manager (the offscreen
// one, as a virtual display): a tooltip in one readable look whatever the
// style sheets of its control and of the screen around it, and the
// activation back to the window a closed window stood over, so that the
// mouse resting on a control shows its tooltip again.
#include "platform/ui/Finestre.h"
#include "support/AppSchermi.h"
#include "support/Modali.h"
#include "support/Suggerimenti.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// A window with a screen on it and a caption with a tooltip on the screen.
struct Finestra {
    QWidget finestra;
    QWidget* schermo;
    QLabel* didascalia;
    explicit Finestra(const char* stileSchermo = "", const char* stileDidascalia = "") {
        finestra.resize(400, 300);
        schermo = new QWidget(&finestra);
        schermo->setGeometry(0, 0, 400, 300);
        schermo->setStyleSheet(QLatin1String(stileSchermo));
        didascalia = new QLabel(QStringLiteral("Castelnuovo…"), schermo);
        didascalia->setGeometry(20, 20, 100, 20);
        didascalia->setStyleSheet(QLatin1String(stileDidascalia));
        didascalia->setToolTip(QStringLiteral("Castelnuovo di Garfagnana"));
        finestra.show();
        test::Elabora();
    }
};

TEST(Finestre, ATooltipReadsDarkOnItsPlateWhateverTheStylesOfItsControlAndScreen) {
    test::Applicazione();
    struct Caso {
        const char* nome;
        const char* schermo;
        const char* didascalia;
    };
    const Caso casi[] = {
        {"senza stile", "", ""},
        {"testo bianco", "", "color: white;"},
        {"testo giallo in grassetto", "", "color: #ffd43b; font-weight: bold;"},
        {"comando su una piastra", "", "color: white; background: #2F4A66; border: 1px solid #4F6F91; border-radius: 4px;"},
        {"fascia grigia", "", "background: rgba(128, 128, 128, 90);"},
        {"schermo scuro", "background: #203040; color: white;", ""},
        {"schermo scuro, testo verde", "background: #203040; color: white;", "color: rgb(0, 128, 0); font-weight: bold;"},
    };
    QColor piastra;  // the plate of every tooltip: the first one's
    for (const Caso& c : casi) {
        for (const bool giaMostrato : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (giaMostrato ? ", after another control's" : ""));
            Finestra f(c.schermo, c.didascalia);
            // Qt moves a tooltip on show to the next control asked for, its look set again
            if (giaMostrato) {
                auto* altro = new QLabel(QStringLiteral("Altro"), &f.finestra);
                altro->setGeometry(20, 100, 100, 20);
                altro->setToolTip(QStringLiteral("Un altro controllo"));
                altro->show();
                ASSERT_NE(test::SuggerimentoChiesto(altro, altro->rect().center()), nullptr);
            }
            QHelpEvent e(QEvent::ToolTip, f.didascalia->rect().center(), f.didascalia->mapToGlobal(f.didascalia->rect().center()));
            QApplication::sendEvent(f.didascalia, &e);
            QLabel* t = test::SuggerimentoMostrato();
            ASSERT_NE(t, nullptr);
            ASSERT_EQ(t->text(), f.didascalia->toolTip());
            const test::ColoriScritta k = test::ColoriSuggerimento(t);
            EXPECT_GE(k.contrasto(), 4.5) << k.inchiostro.name().toStdString() << " on " << k.fondo.name().toStdString();
            if (!piastra.isValid()) piastra = k.fondo;
            EXPECT_EQ(k.fondo.name().toStdString(), piastra.name().toStdString()) << "a tooltip of another look";
            test::ChiudiSuggerimento();
        }
    }
}

// A dialog with its OK button, closed by a click on it.
struct Dialogo {
    QDialog d;
    QPushButton* ok;
    explicit Dialogo(QWidget* sopra) : d(sopra, Qt::Dialog | Qt::FramelessWindowHint) {
        d.resize(120, 80);
        ok = new QPushButton(QStringLiteral("OK"), &d);
        ok->setGeometry(10, 10, 100, 40);
        QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    }
};

// A window closed by the player (a group picker, a message box, a dialog
// over a dialog) leaves the one it stood over in front: the mouse resting
// on a cut caption shows its tooltip at once, no click needed.
TEST(Finestre, AClosedWindowGivesTheActivationBackToTheOneItStoodOver) {
    test::Applicazione();
    struct Caso {
        const char* nome;
        std::function<QWidget*(Finestra&)> sopra;  // what the dialog opens over
        bool dentroUnAltro;                        // opened from a dialog over the window
    };
    const Caso casi[] = {
        {"sulla finestra", [](Finestra& f) { return &f.finestra; }, false},
        {"sullo schermo", [](Finestra& f) { return f.schermo; }, false},
        {"sopra un altro", [](Finestra& f) { return f.schermo; }, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Finestra f;
        ASSERT_EQ(QApplication::activeWindow(), &f.finestra);
        QWidget* attivaFraIDue = nullptr;
        bool risposto = false;
        const auto apri = [&](QWidget* sopra, const std::function<void(Dialogo&)>& mentreAperto) {
            Dialogo d(sopra);
            auto risposta = test::RispostaModale::quando<QDialog>([&](QDialog*) { mentreAperto(d); });
            d.d.exec();
            risposto = risposta->risposte() == 1;
        };
        const auto chiudi = [](Dialogo& d) { test::Clic(d.ok); };
        if (c.dentroUnAltro) {
            apri(c.sopra(f), [&](Dialogo& esterno) {
                apri(&esterno.d, chiudi);
                test::Elabora();
                attivaFraIDue = QApplication::activeWindow();
                EXPECT_EQ(attivaFraIDue, &esterno.d) << "the dialog under the closed one";
                chiudi(esterno);
            });
        } else {
            apri(c.sopra(f), chiudi);
        }
        ASSERT_TRUE(risposto);
        test::Elabora();
        EXPECT_EQ(QApplication::activeWindow(), &f.finestra);
        QLabel* t = test::SuggerimentoAlPassaggio(f.didascalia, f.didascalia->rect().center());
        ASSERT_NE(t, nullptr) << "no tooltip on hover";
        EXPECT_EQ(t->text(), f.didascalia->toolTip());
        test::ChiudiSuggerimento();
    }
}

}  // namespace
