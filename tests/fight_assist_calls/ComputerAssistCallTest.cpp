// The computer calls its assist in a whole fight, for the assists once seen never called:
// both sides on the computer, each with the assist, until one of them brings it in.
#include <gtest/gtest.h>

#include <string>

#include "fighter/Assister.h"
#include "rt/Random.h"
#include "support/ShippedFight.h"
#include "support/WholeFight.h"

namespace {

class ComputerAssistCall : public testing::TestWithParam<std::string> {};

TEST_P(ComputerAssistCall, TheComputerBringsTheAssistIn) {
    const testsupport::RoundTime clock(60);
    rt::seedRandom(1);
    testsupport::WholeFight fight;
    ASSERT_EQ(testsupport::startShipped(fight, "shieldFighter", "dodgeFighter", GetParam()), "");
    const bool called = fight.until(
        [&] {
            fight.computerPlaysSide1();
            return !fight.spritesOf<qarn::Assister>().empty();
        },
        6000);
    EXPECT_TRUE(called) << "no call in 6000 frames";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ComputerAssistCall,
                         testing::Values("pincerHoldAssist", "chargeBlazeAssist", "elbowChargeAssist", "pillarStrikeAssist",
                                         "ownerLungeAssist", "escalatingBarrageAssist", "powerShotAssist"),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
