// The bat fighter against the dodge fighter, both on the computer, in a whole fight on map0
// from the shipped catalogue, played headless to its end; the bat fighter starts each
// round with a full gauge so that its forms come into play.
#include <gtest/gtest.h>

#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/Random.h"
#include "support/ShippedCatalogue.h"
#include "support/TraceCapture.h"
#include "support/WholeFight.h"

namespace {

TEST(BatWholeFight, TheBatFighterAndTheDodgeFighterFightToTheEnd) {
    auto& config = *qarn::GameData::I()->config;
    const int fightTime = config.fightTime;
    config.fightTime = 20;
    rt::seedRandom(5);
    testsupport::TraceCapture trace;
    {
        testsupport::WholeFight fight;
        ASSERT_NO_FATAL_FAILURE(testsupport::readShippedCatalogue());
        ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_CPU, {"batFighter"}, {"dodgeFighter"}, "pincerSlamAssist"))
            << (fight.fails.empty() ? "" : fight.fails.front());
        ASSERT_EQ(fight.start(), "");
        auto* ctrl = testsupport::WholeFight::ctrl();
        int tick = 0;
        const int frames = fight.playOut(40000, [&] {
            if (auto bat = fight.p1(); bat && tick++ % 600 == 0) bat->qi = 300;
        });
        EXPECT_TRUE(ctrl->fightFinished) << "still fighting after " << frames << " frames";
        auto& run = *ctrl->gameRunData;
        EXPECT_TRUE(run.p1Wins == 2 || run.p2Wins == 2) << run.p1Wins << ":" << run.p2Wins;
    }
    config.fightTime = fightTime;
    for (const auto& line : trace.scriptFailures()) ADD_FAILURE() << line;
}

}  // namespace
