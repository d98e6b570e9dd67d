#include "core/Autopilota.h"
#include "frame/screens/Schermi.h"
#include "nationals/screens/SchermiNazionali.h"
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace corvana;

namespace parametrischermo {
namespace {

struct Caso {
    ParametriSchermo parametri;
    int letto;       // what the screen read
    bool segnalato;  // a key it does not name was reported
};

// Opens the screen `nome` (through `apri`, which gives back what it read)
// with each case's parameters: a key the screen does not name is reported
// on stderr, by the screen's name, and in the message box.
void VerificaParametri(const char* nome, const std::function<int(const ParametriSchermo&)>& apri, std::initializer_list<Caso> casi) {
    const test::ErroriInterniAttesi attesi;
    for (const Caso& c : casi) {
        autopilota().svuota();
        testing::internal::CaptureStderr();
        const int letto = apri(c.parametri);
        const std::string errore = testing::internal::GetCapturedStderr();
        const std::string chiavi = QStringList(c.parametri.keys()).join(",").toStdString();
        EXPECT_EQ(letto, c.letto) << nome << ": " << chiavi;
        EXPECT_EQ(!autopilota().messaggi().isEmpty(), c.segnalato) << nome << ": " << chiavi;
        EXPECT_EQ(errore.find(nome) != std::string::npos, c.segnalato) << errore;
    }
    autopilota().svuota();
}

// A screen that names its parameters refuses a misspelt key loudly instead
// of reading it as 0; an action ("AggiornaPannelli") is not a screen.
TEST(ParametriSchermo, AMisspeltKeyIsReportedAndTheNamedOnesAreRead) {
    test::Applicazione();
    RegistroSchermi& r = RegistroSchermi::istanza();
    int modo = -1;
    r.registra(QStringLiteral("ProvaParametri"), QStringLiteral("Prova"), {"ModoProva"},
               [&](QWidget*, const ParametriSchermo& p) -> QWidget* {
                   modo = Parametro<int>(p, "ModoProva", 7);
                   return nullptr;
               });
    const auto apri = [&](const ParametriSchermo& p) {
        r.crea(QStringLiteral("ProvaParametri"), p);
        return modo;
    };
    VerificaParametri("ProvaParametri", apri,
                      {
                          {{{"ModoProva", 2}}, 2, false},
                          {{}, 7, false},                // not given: the screen's default
                          {{{"ModoProv", 2}}, 7, true},  // misspelt: reported, never read as given
                          {{{"ModoProva", 1}, {"Extra", 3}}, 1, true},
                      });
}

// A key misspelt where the screen reads it is reported as one it does not
// name, given or not, and never read as given; a text where the screen
// reads a number is reported by the screen's name and read as its default.
TEST(ParametriSchermo, AKeyMisspeltWhereTheScreenReadsItAndATextForANumberAreReported) {
    test::Applicazione();
    RegistroSchermi& r = RegistroSchermi::istanza();
    int modo = -1;
    const auto registra = [&](const char* nome, const char* letta) {
        r.registra(QLatin1String(nome), QStringLiteral("Prova"), {"ModoProva"},
                   [&modo, letta](QWidget*, const ParametriSchermo& p) -> QWidget* {
                       modo = Parametro<int>(p, letta, 7);
                       return nullptr;
                   });
        return [&r, &modo, nome](const ParametriSchermo& p) {
            r.crea(QLatin1String(nome), p);
            return modo;
        };
    };
    VerificaParametri("ProvaLettura", registra("ProvaLettura", "ModoProv"),
                      {
                          {{{"ModoProva", 2}}, 7, true},
                          {{}, 7, true},
                      });
    VerificaParametri("ProvaNumero", registra("ProvaNumero", "ModoProva"),
                      {
                          {{{"ModoProva", "due"}}, 7, true},
                          {{{"ModoProva", ""}}, 7, true},
                          {{{"ModoProva", "3"}}, 3, false},  // a number written as text is still that number
                          {{{"ModoProva", 2.0}}, 2, false},
                      });
}

// The national menus take their place on the desk from the side bar's
// button: a misspelt place is reported, not read as the desk's corner.
TEST(ParametriSchermo, TheNationalMenuReadsItsPlaceByName) {
    test::DeskDiProva desk;
    RegistraSchermiNazionali();
    const auto apri = [](const ParametriSchermo& p) {
        QWidget* menu = RegistroSchermi::istanza().crea(QStringLiteral("SottoMenu2Naz"), p);
        const int left = menu ? menu->x() : -1;
        delete menu;
        return left;
    };
    VerificaParametri("SottoMenu2Naz", apri,
                      {
                          {{{"Left", 130}, {"Top", 40}}, 130, false},
                          {{{"Lft", 130}, {"Top", 40}}, 0, true},
                          {{{"Left", 130}, {"Top", 40}, {"Altezza", 9}}, 130, true},
                      });
}

// The autopilot's handlers read the screens' parameters as the screens do.
TEST(ParametriSchermo, AnAutopilotHandlerReportsAMisspeltKeyAsItsScreenDoes) {
    int modo = -1;
    autopilota().registraSchermo(QStringLiteral("ProvaAutopilota"), {"ModoProva"},
                                 [&](const ParametriSchermo& p) { modo = Parametro<int>(p, "ModoProva", 7); });
    const auto apri = [&](const ParametriSchermo& p) {
        autopilota().apri(QStringLiteral("ProvaAutopilota"), p);
        return modo;
    };
    VerificaParametri("ProvaAutopilota", apri,
                      {
                          {{{"ModoProva", 2}}, 2, false},
                          {{}, 7, false},
                          {{{"ModoProv", 2}}, 7, true},
                          {{{"ModoProva", "due"}}, 7, true},
                      });
    autopilota().registraSchermo(QStringLiteral("ProvaAutopilotaLettura"), {"ModoProva"},
                                 [&](const ParametriSchermo& p) { modo = Parametro<int>(p, "ModoProv", 7); });
    VerificaParametri("ProvaAutopilotaLettura",
                      [&](const ParametriSchermo& p) {
                          autopilota().apri(QStringLiteral("ProvaAutopilotaLettura"), p);
                          return modo;
                      },
                      {
                          {{{"ModoProva", 2}}, 7, true},
                      });
}

// In the tests themselves a screen opened with a key it does not name is no
// report to read past: it fails the test that opened it.
TEST(ParametriSchermo, InATestAKeyTheScreenDoesNotNameFailsTheTest) {
    testing::internal::CaptureStderr();
    EXPECT_NONFATAL_FAILURE(ControllaParametri(QStringLiteral("ProvaVigilanza"), {"Left"}, {{"Lft", 1}}), "ProvaVigilanza");
    testing::internal::GetCapturedStderr();
    autopilota().svuota();
}

TEST(ParametriSchermo, TheDesksRebuildIsAnActionNotAScreen) {
    test::Applicazione();
    // the rebuild comes after the summary of the user's match, as in the game (none is open)
    const test::AggancioSostituito<void()> attesa(agganciFrame().attendiRiepilogoGara, AttendiRiepilogoGara);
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

}  // namespace parametrischermo
