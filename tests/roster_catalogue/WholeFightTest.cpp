// Every shipped fighter in a whole fight against the dodge fighter, as the game plays one:
// the shipped catalogue, map0, both sides on the computer, short rounds, played headless
// through its rounds to the end of the fight, with no script failure logged.
#include <gtest/gtest.h>

#include <string>

#include "RosterCatalogue.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "rt/Random.h"
#include "support/ShippedCatalogue.h"
#include "support/TraceCapture.h"
#include "support/WholeFight.h"

namespace {

class RosterFight : public testing::TestWithParam<std::string> {};

TEST_P(RosterFight, AWholeFightAgainstTheDodgeFighterRunsToItsEnd) {
    auto& config = *qarn::GameData::I()->config;
    const int fightTime = config.fightTime;
    config.fightTime = 10;
    rt::seedRandom(17);
    testsupport::TraceCapture trace;
    {
        testsupport::WholeFight fight;
        ASSERT_NO_FATAL_FAILURE(testsupport::readShippedCatalogue());
        ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_CPU, {GetParam()}, {roster::OPPONENT}, ""))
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

INSTANTIATE_TEST_SUITE_P(Shipped, RosterFight, testing::ValuesIn(roster::idsOf("fighter.xml")),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
