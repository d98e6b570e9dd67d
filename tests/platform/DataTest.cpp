/*
 * Checks only that a Data built from 2007, 12, 7 reports itself valida.
 */
#include "platform/base/Data.h"
#include <gtest/gtest.h>
TEST(Data, Smoke) { EXPECT_TRUE(corvana::Data(2007, 12, 7).valida()); }
