// The guard of what is only shown stands over every screen the registry
// makes, without the screen asking: a screen that draws the game's generator
// as it is made or as it first shows is told by its name and served apart,
// the game's draws as they were; the game's own work a screen runs as it
// opens (its opening through the runner, a draw it marks as the game's)
// draws the game's draws.
#include "frame/screens/Schermi.h"
#include "platform/base/Casuale.h"
#include "platform/base/CasualeVista.h"
#include "support/AppSchermi.h"
#include "support/Segnalazioni.h"

#include <QShowEvent>
#include <QWidget>
#include <array>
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
    r.registra(QStringLiteral("ProvaVistaFatta"), [&](QWidget* d, const ParametriSchermo&) -> QWidget* {
        estratta = Rnd();
        return new QWidget(d);
    });
    r.registra(QStringLiteral("ProvaVistaMostrata"),
               [](QWidget* d, const ParametriSchermo&) -> QWidget* { return new RiempitaAllaVista(d); });
    r.registraConApertura(
        QStringLiteral("ProvaVistaAperta"), QStringLiteral("Prova"), [&] { estratta = Rnd(); },
        [](QWidget* d, const ParametriSchermo&) -> QWidget* { return new QWidget(d); });
    r.registra(QStringLiteral("ProvaVistaDelGioco"), [&](QWidget* d, const ParametriSchermo&) -> QWidget* {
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
