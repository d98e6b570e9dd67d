#include "core/Autopilota.h"
#include "frame/screens/Schermi.h"
#include "support/AppSchermi.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// A screen that names its parameters refuses a misspelt key loudly instead
// of reading it as 0; an action ("AggiornaPannelli") is not a screen.
TEST(ParametriSchermo, AMisspeltKeyIsReportedAndTheNamedOnesAreRead) {
    test::Applicazione();
    RegistroSchermi& r = RegistroSchermi::istanza();
    int modo = -1;
    r.registra(QStringLiteral("ProvaParametri"), {"ModoProva"}, [&](QWidget*, const ParametriSchermo& p) -> QWidget* {
        modo = Parametro<int>(p, "ModoProva", 7);
        return nullptr;
    });
    const struct {
        ParametriSchermo parametri;
        int modo;
        bool segnalato;
    } casi[] = {
        {{{"ModoProva", 2}}, 2, false},
        {{}, 7, false},                      // not given: the screen's default
        {{{"ModoProv", 2}}, 7, true},        // misspelt: reported, never read as given
        {{{"ModoProva", 1}, {"Extra", 3}}, 1, true},
    };
    for (const auto& c : casi) {
        autopilota().svuota();
        testing::internal::CaptureStderr();
        r.crea(QStringLiteral("ProvaParametri"), c.parametri);
        const std::string errore = testing::internal::GetCapturedStderr();
        EXPECT_EQ(modo, c.modo);
        EXPECT_EQ(!autopilota().messaggi().isEmpty(), c.segnalato) << QStringList(c.parametri.keys()).join(",").toStdString();
        EXPECT_EQ(errore.find("ProvaParametri") != std::string::npos, c.segnalato) << errore;
    }
    autopilota().svuota();
}

TEST(ParametriSchermo, TheDesksRebuildIsAnActionNotAScreen) {
    test::Applicazione();
    RegistroSchermi& r = RegistroSchermi::istanza();
    int ricostruzioni = 0;
    r.impostaAggiornaPannelli([&] { ++ricostruzioni; });
    EXPECT_FALSE(r.esiste(QStringLiteral("AggiornaPannelli")));
    EXPECT_EQ(r.crea(QStringLiteral("AggiornaPannelli")), nullptr);
    r.apri(QStringLiteral("AggiornaPannelli"), {});
    EXPECT_EQ(ricostruzioni, 1);
    r.impostaAggiornaPannelli(nullptr);
}

}  // namespace
