#include "matchday/CollegaGioco.h"
#include "aftermath/Vincitore.h"
#include "core/Agganci.h"
#include "core/Autopilota.h"
#include "core/Svincoli.h"
#include "cups/PremiStagione.h"
#include "frame/Ricostruzione.h"
#include "market/RinnovoContratti.h"
#include "matchday/Giornata.h"
#include "support/AgganciDiProva.h"
#include "support/CarrieraDiProva.h"
#include "support/Supporto.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// Every table of hooks as a process starts, before any wiring.
void SvuotaAgganci() {
    agganciGiornata() = AgganciGiornata{};
    agganciFrame() = AgganciFrame{};
    ImpostaRassegnaStampa(nullptr);
    ImpostaArchiviaGiocatore(nullptr);
    ImpostaAvvioTorneoNazionale(nullptr);
    ImpostaDopoRinnovo(nullptr);
}

TEST(CollegaLogicaGioco, SetsEveryHookOfEveryTable) {
    SvuotaAgganci();
    const QStringList prima = AgganciNonCollegati();
    EXPECT_TRUE(prima.contains("agganciGiornata.playoff"));
    EXPECT_TRUE(prima.contains("archiviaGiocatore"));
    EXPECT_TRUE(prima.contains("agganciFrame.attendiRiepilogoGara"));
    EXPECT_TRUE(prima.contains("agganciFrame.fineStagioneInCorso"));
    CollegaLogicaGioco();
    EXPECT_TRUE(AgganciNonCollegati().isEmpty()) << AgganciNonCollegati().join(", ").toStdString();
    // A second wiring (the screens' own after the logic's) leaves none unset either.
    CollegaLogicaGioco();
    EXPECT_TRUE(AgganciNonCollegati().isEmpty());
}

// A hook reached unset is reported by name on stderr and in the message
// box; a branch then reports "not mine".
TEST(CollegaLogicaGioco, AHookReachedUnsetIsReportedNotSkippedInSilence) {
    const test::ErroriInterniAttesi attesi;
    autopilota().svuota();
    testing::internal::CaptureStderr();
    const std::function<bool(const QString&, int)> assente;
    EXPECT_FALSE(ChiamaAggancio("playoff", assente, QStringLiteral("A"), 3));
    const std::string errore = testing::internal::GetCapturedStderr();
    EXPECT_NE(errore.find("playoff"), std::string::npos) << errore;
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_TRUE(autopilota().messaggi().front().testo.contains("\"playoff\""));
    autopilota().svuota();
}

// The day itself: an advance that reaches the season end's hook unset says so.
TEST(CollegaLogicaGioco, ADayThatReachesAnUnsetHookShowsTheFault) {
    test::CartellaGioco cartella{true};
    test::AvviaCarrieraDiProva();
    agganciGiornata().riprendiFineStagione = nullptr;
    const test::ErroriInterniAttesi attesi;
    autopilota().svuota();
    testing::internal::CaptureStderr();
    RicostruisciPannelli();
    ProseguiGiornata();
    const std::string errore = testing::internal::GetCapturedStderr();
    EXPECT_NE(errore.find("riprendiFineStagione"), std::string::npos) << errore;
    bool mostrato = false;
    for (const MessaggioRegistrato& m : autopilota().messaggi()) mostrato |= m.testo.contains("riprendiFineStagione");
    EXPECT_TRUE(mostrato);
    CollegaLogicaGioco();
    test::ChiudiCarrieraDiProva();
}

// In the tests themselves a hook reached unset is no report to read past:
// it fails the test that reached it.
TEST(CollegaLogicaGioco, ATestThatReachesAnUnsetHookFails) {
    const std::function<void()> assente;
    testing::internal::CaptureStderr();
    EXPECT_NONFATAL_FAILURE(ChiamaAggancio("fineStagione", assente), "fineStagione");
    testing::internal::GetCapturedStderr();
    autopilota().svuota();
}

}  // namespace
