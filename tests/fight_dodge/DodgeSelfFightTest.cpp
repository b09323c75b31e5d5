// The dodge fighter against itself, both sides on the computer, each with an assist, in a
// whole fight on map0 from the shipped catalogue, played headless to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "ctrl/game_ctrls/GameMainLogicCtrler.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "rt/Random.h"
#include "support/ShippedFight.h"
#include "support/TraceCapture.h"
#include "support/WholeFight.h"

namespace {

TEST(DodgeSelfFight, TwoDodgeFightersWithAssistsFightToTheEnd) {
    const testsupport::RoundTime clock(20);
    rt::seedRandom(11);
    testsupport::TraceCapture trace;
    {
        testsupport::WholeFight fight;
        ASSERT_EQ(testsupport::startShipped(fight, "dodgeFighter", "dodgeFighter", "pincerSlamAssist"), "");
        auto* ctrl = testsupport::WholeFight::ctrl();
        double fewestBones = 7;
        const int frames = fight.playOut(40000, [&] {
            for (const auto& f : {fight.p1(), fight.p2()})
                if (auto root = f ? f->mc() : nullptr) fewestBones = std::min(fewestBones, root->get("gutou").toNumber());
        });
        EXPECT_TRUE(ctrl->fightFinished) << "still fighting after " << frames << " frames";
        auto& run = *ctrl->gameRunData;
        EXPECT_TRUE(run.p1Wins == 2 || run.p2Wins == 2) << run.p1Wins << ":" << run.p2Wins;
        EXPECT_LT(fewestBones, 7) << "the fighters dodged";
    }
    for (const auto& line : trace.lines)
        EXPECT_FALSE(line.starts_with(qarn::GameMainLogicCtrler::RENDER_ERROR)) << line;
}

}  // namespace
