// The shield fighter in a whole fight against the first template fighter, as the game
// plays one: the shipped catalogue, map0, both sides on the computer, short rounds, with
// no script failure logged.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/GameMode.h"
#include "rt/Random.h"
#include "support/ShippedCatalogue.h"
#include "support/TraceCapture.h"
#include "support/WholeFight.h"

namespace {

TEST(ShieldWholeFight, AFightAgainstTheWallCrashFighterRunsToItsEnd) {
    auto& config = *qarn::GameData::I()->config;
    const int fightTime = config.fightTime;
    config.fightTime = 10;
    rt::seedRandom(23);
    testsupport::TraceCapture trace;
    {
        testsupport::WholeFight fight;
        ASSERT_NO_FATAL_FAILURE(testsupport::readShippedCatalogue());
        ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_CPU, {"shieldFighter"}, {"wallCrashFighter"}, ""))
            << (fight.fails.empty() ? "" : fight.fails.front());
        ASSERT_EQ(fight.start(), "");
        auto* ctrl = testsupport::WholeFight::ctrl();
        const int frames = fight.playOut(20000);
        EXPECT_TRUE(ctrl->fightFinished) << "still fighting after " << frames << " frames";
        auto& run = *ctrl->gameRunData;
        EXPECT_TRUE(run.p1Wins == 2 || run.p2Wins == 2) << run.p1Wins << ":" << run.p2Wins;
    }
    config.fightTime = fightTime;
    for (const auto& line : trace.scriptFailures()) ADD_FAILURE() << line;
}

}  // namespace
