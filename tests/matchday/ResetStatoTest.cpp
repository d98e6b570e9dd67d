#include "support/StatiRegistrati.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

// One call puts the process state of logic and frame back as it started:
// the contexts and the day's, the frame's and the market's own state, and
// every other holder the logic registers, each changed first by its probe
// in every part and then compared whole, part by part, with a fresh one.
TEST(ResetStato, PutsEveryContextAndTheDaysFramesAndMarketsStateBack) {
    test::ControllaStatiRegistrati({"contesto",       "staff",      "giornata",      "fineGiornata",      "garaUtente",
                                    "statoFrame",     "preferenze", "offerteUtente", "mercato",           "resoconto",
                                    "righeDelGiorno", "vasche",     "fineStagione",  "specchio",          "casuale",
                                    "orologio",       "autopilota", "avvio",         "nomiDellaCarriera", "prePartita"});
}

}  // namespace
