// The English-label fighter in a whole fight against the dodge fighter, as the game plays
// one: the shipped catalogue, map0, both sides on the computer, short rounds, with no
// script failure logged.
#include <gtest/gtest.h>

#include "rt/Random.h"
#include "support/ShippedFight.h"
#include "support/TraceCapture.h"
#include "support/WholeFight.h"

namespace {

TEST(EnglishWholeFight, AFightAgainstTheDodgeFighterRunsToItsEnd) {
    const testsupport::RoundTime clock(10);
    rt::seedRandom(31);
    testsupport::TraceCapture trace;
    {
        testsupport::WholeFight fight;
        ASSERT_EQ(testsupport::startShipped(fight, "englishLabelFighter", "dodgeFighter", ""), "");
        auto* ctrl = testsupport::WholeFight::ctrl();
        const int frames = fight.playOut(20000);
        EXPECT_TRUE(ctrl->fightFinished) << "still fighting after " << frames << " frames";
        auto& run = *ctrl->gameRunData;
        EXPECT_TRUE(run.p1Wins == 2 || run.p2Wins == 2) << run.p1Wins << ":" << run.p2Wins;
    }
    for (const auto& line : trace.scriptFailures()) ADD_FAILURE() << line;
}

}  // namespace
