#include "matchday/CollegaGioco.h"
#include "aftermath/Vincitore.h"
#include "core/Agganci.h"
#include "core/Autopilota.h"
#include "core/Svincoli.h"
#include "cups/PremiStagione.h"
#include "frame/Ricostruzione.h"
#include "market/RinnovoContratti.h"
#include "matchday/AgganciGiornata.h"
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
    // the two that take a season end up (the day's, the top bar's), each by its own name
    EXPECT_TRUE(prima.contains("agganciGiornata.fineStagionePrimaDelGiorno"));
    EXPECT_TRUE(prima.contains("agganciFrame.riprendiFineStagioneFermata"));
    // A hook reached unset is reported by its name alone, without its table:
    // no two hooks of any table share one.
    QStringList nomi;
    for (const QString& n : prima) nomi << n.section(u'.', -1);
    QStringList doppi;
    for (const QString& n : nomi)
        if (nomi.count(n) > 1 && !doppi.contains(n)) doppi << n;
    EXPECT_EQ(doppi, QStringList{});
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

// The day itself: an advance that reaches the season end's hook unset says
// so, by the day's hook's own name (the top bar's click takes a season end
// up through another one, see the desk's test).
TEST(CollegaLogicaGioco, ADayThatReachesAnUnsetHookShowsTheFault) {
    test::CartellaGioco cartella{true};
    test::AvviaCarrieraDiProva();
    agganciGiornata().fineStagionePrimaDelGiorno = nullptr;
    const test::ErroriInterniAttesi attesi;
    autopilota().svuota();
    testing::internal::CaptureStderr();
    RicostruisciPannelli();
    ProseguiGiornata();
    const std::string errore = testing::internal::GetCapturedStderr();
    EXPECT_NE(errore.find("fineStagionePrimaDelGiorno"), std::string::npos) << errore;
    EXPECT_EQ(errore.find("riprendiFineStagioneFermata"), std::string::npos) << errore;
    QStringList mostrati;
    for (const MessaggioRegistrato& m : autopilota().messaggi()) mostrati << m.testo;
    EXPECT_TRUE(
        mostrati.contains("Errore interno: il passo \"fineStagionePrimaDelGiorno\" del gioco non è collegato e non è stato eseguito."))
        << testing::PrintToString(mostrati);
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
