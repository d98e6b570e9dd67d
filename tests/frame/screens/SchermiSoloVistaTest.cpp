// The guard of what is only shown stands over every screen the registry
// makes, without the screen asking: a screen that draws the game's generator
// as it is made or as it first shows is told by its name and served apart,
// the game's draws as they were; the game's own work a screen runs as it
// opens (its opening through the runner, a draw it marks as the game's)
// draws the game's draws. It stands over every handler of the game's too,
// outside the game's own work: a click that draws is told by its handler's
// name, the same draw through the runner or marked as the game's is not.
#include "frame/screens/Schermi.h"
#include "platform/base/Casuale.h"
#include "platform/base/CasualeVista.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "support/AppSchermi.h"
#include "support/Segnalazioni.h"

#include <QShowEvent>
#include <QWidget>
#include <array>
#include <functional>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// A screen that fills itself as it first shows.
class RiempitaAllaVista : public QWidget {
public:
    using QWidget::QWidget;
    double estratta = -1;

protected:
    void showEvent(QShowEvent* e) override {
        if (estratta < 0) estratta = Rnd();
        QWidget::showEvent(e);
    }
};

}  // namespace

TEST(SchermiSoloVista, AScreenDrawsTheGamesGeneratorOnlyForTheGamesOwnWork) {
    test::DeskDiProva desk;
    RegistroSchermi& r = RegistroSchermi::istanza();
    double estratta = -1;
    r.registra(QStringLiteral("ProvaVistaFatta"), QStringLiteral("Prova"), [&](QWidget* d, const ParametriSchermo&) -> QWidget* {
        estratta = Rnd();
        return new QWidget(d);
    });
    r.registra(QStringLiteral("ProvaVistaMostrata"), QStringLiteral("Prova"),
               [](QWidget* d, const ParametriSchermo&) -> QWidget* { return new RiempitaAllaVista(d); });
    r.registraConApertura(
        QStringLiteral("ProvaVistaAperta"), QStringLiteral("Prova"), [&] { estratta = Rnd(); },
        [](QWidget* d, const ParametriSchermo&) -> QWidget* { return new QWidget(d); });
    r.registra(QStringLiteral("ProvaVistaDelGioco"), QStringLiteral("Prova"), [&](QWidget* d, const ParametriSchermo&) -> QWidget* {
        const LavoroDelGioco lavoro;
        estratta = Rnd();
        return new QWidget(d);
    });
    struct Caso {
        const char* nome;
        bool delGioco;  // the draw is the game's own
    };
    const Caso casi[] = {
        {"ProvaVistaFatta", false}, {"ProvaVistaMostrata", false}, {"ProvaVistaAperta", true}, {"ProvaVistaDelGioco", true}};
    ImpostaSorgenteVista([] { return 0.25; });
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ImpostaSeme(23);
        const std::array<double, 2> delSeme{Rnd(), Rnd()};
        ImpostaSeme(23);
        estratta = -1;
        QStringList segnalate;
        {
            const test::Segnalazioni segnalazioni;
            ASSERT_TRUE(ApriSchermo(QLatin1String(c.nome)));
            segnalate = test::Segnalazioni::testi();
        }
        QWidget* s = desk.schermo(QLatin1String(c.nome));
        ASSERT_NE(s, nullptr);
        if (auto* m = dynamic_cast<RiempitaAllaVista*>(s)) estratta = m->estratta;
        if (c.delGioco) {
            EXPECT_TRUE(segnalate.isEmpty()) << segnalate.join(u'\n').toStdString();
            EXPECT_EQ(estratta, delSeme[0]);
            EXPECT_EQ(Rnd(), delSeme[1]);
        } else {
            EXPECT_EQ(segnalate, QStringList{test::Segnalazione(QStringLiteral("lo schermo ") + QLatin1String(c.nome))});
            EXPECT_EQ(estratta, 0.25);  // served by the draws of what is shown
            EXPECT_EQ(Rnd(), delSeme[0]);
        }
        s->close();
    }
    ImpostaSorgenteVista(nullptr);
}

// What a click does outside the game's own work only shows: a draw of the
// game's generator in it is told by its handler's name and served apart, the
// game's draws as they were; the same draw through the runner, or marked as
// the game's, is the game's.
TEST(SchermiSoloVista, ADrawOfTheGamesFromAClickOutsideAnyRunnerIsToldAndInsideARunnerOrDelGiocoIsNot) {
    test::DeskDiProva desk;
    struct Caso {
        const char* nome;
        std::function<double()> clic;
        bool delGioco;  // the draw is the game's own
    };
    const Caso casi[] = {
        {"a click", [] { return Rnd(); }, false},
        {"a click's action through the runner",
         [] {
             double x = -1;
             EseguiAzione([&x] { x = Rnd(); }, QStringLiteral("Prova"));
             return x;
         },
         true},
        {"a click's draw marked as the game's", [] { return DelGioco([] { return Rnd(); }); }, true},
    };
    ImpostaSorgenteVista([] { return 0.25; });
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ImpostaSeme(23);
        const double delSeme = Rnd();
        ImpostaSeme(23);
        auto* pulsante = new Immagine(desk.desk());
        pulsante->resize(40, 40);
        pulsante->show();
        double estratta = -1;
        Collega(pulsante, &Immagine::cliccato, pulsante, [&] { estratta = c.clic(); });
        QStringList segnalate;
        {
            const test::Segnalazioni segnalazioni;
            test::Clicca(pulsante);
            segnalate = test::Segnalazioni::testi();
        }
        if (c.delGioco) {
            EXPECT_TRUE(segnalate.isEmpty()) << segnalate.join(u'\n').toStdString();
            EXPECT_EQ(estratta, delSeme);
        } else {
            EXPECT_EQ(segnalate, QStringList{test::Segnalazione(QStringLiteral("Immagine"))});
            EXPECT_EQ(estratta, 0.25);  // served by the draws of what is shown
            EXPECT_EQ(Rnd(), delSeme);
        }
        delete pulsante;
    }
    ImpostaSorgenteVista(nullptr);
}
