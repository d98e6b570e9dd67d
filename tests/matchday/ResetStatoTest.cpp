#include "core/Contesto.h"
#include "core/Staff.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"
#include "matchday/Preferenze.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/base/Stato.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

// One call puts the process state of logic and frame back as it started:
// the contexts and the day's, the frame's and the market's own state.
TEST(ResetStato, PutsEveryContextAndTheDaysFramesAndMarketsStateBack) {
    ctx().SlotCarriera = 4;  // not the context's own first value
    ctx().SerieCorrente = QStringLiteral("A2");
    staff().NomeGM = QStringLiteral("Rossi");
    statoGiornata().partiteGiocate = 5;
    statoGiornata().blocchiMensili << QStringLiteral("10/2007");
    statoFrame().IdCasa = 3;
    statoFrame().ContinuaFinoAllaFine = true;
    preferenze().NascondiCOB = true;
    offerteUtente().concluse = 2;
    ResetStato();
    EXPECT_EQ(ctx().SlotCarriera, Contesto{}.SlotCarriera);
    EXPECT_TRUE(ctx().SerieCorrente.isEmpty());
    EXPECT_TRUE(staff().NomeGM.isEmpty());
    EXPECT_EQ(statoGiornata().partiteGiocate, 0);
    EXPECT_TRUE(statoGiornata().blocchiMensili.isEmpty());
    EXPECT_EQ(statoFrame().IdCasa, 0);
    EXPECT_FALSE(statoFrame().ContinuaFinoAllaFine);
    EXPECT_FALSE(preferenze().NascondiCOB);
    EXPECT_EQ(offerteUtente().concluse, 0);
}

}  // namespace
