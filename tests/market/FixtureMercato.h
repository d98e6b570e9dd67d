#pragma once
// The set-up of the market's logic tests: the career fixture with the game
// wired, the club update's own steps, and the autopilot answering yes; its
// records and its answer go back with the career fixture's one reset.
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
        autopilota().impostaRisposta(QStringLiteral("SI"));
    }
    void TearDown() override { RipristinaCollegamenti(); }
    FixtureCarriera fx;
};

}  // namespace corvana::test
