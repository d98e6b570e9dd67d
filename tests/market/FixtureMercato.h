#pragma once
// The set-up of the market's logic tests: the career fixture with the game
// wired, the club update's own steps, and the autopilot's records cleared
// with it answering yes; afterwards the records and the answer go back.
#include "clubupdate/AiutoClub.h"
#include "clubupdate/Collegamenti.h"
#include "core/Autopilota.h"
#include "matchday/CollegaGioco.h"

#include <gtest/gtest.h>

namespace corvana::test {

class FixtureMercato : public ::testing::Test {
protected:
    void SetUp() override {
        CollegaLogicaGioco();
        RipristinaCollegamenti();
        autopilota().svuota();
        autopilota().impostaRisposta(QStringLiteral("SI"));
    }
    void TearDown() override {
        RipristinaCollegamenti();
        autopilota().svuota();
        autopilota().impostaPolitica(nullptr);
    }
    FixtureCarriera fx;
};

}  // namespace corvana::test
