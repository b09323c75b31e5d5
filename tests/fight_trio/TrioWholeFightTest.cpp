// The trio's first fighter against the dodge fighter, both on the computer, in a whole
// fight on map0 from the shipped catalogue, played headless to its end; the trio's gauge is
// refilled now and then so that its supers and switches come into play.
#include <gtest/gtest.h>

#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "ctrl/game_ctrls/GameMainLogicCtrler.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/Random.h"
#include "support/ShippedFight.h"
#include "support/TraceCapture.h"
#include "support/WholeFight.h"

namespace {

TEST(TrioWholeFight, TheTrioAndTheDodgeFighterFightToTheEnd) {
    const testsupport::RoundTime clock(20);
    rt::seedRandom(5);
    testsupport::TraceCapture trace;
    {
        testsupport::WholeFight fight;
        ASSERT_EQ(testsupport::startShipped(fight, "trioFighter", "dodgeFighter", "pincerSlamAssist"), "");
        auto* ctrl = testsupport::WholeFight::ctrl();
        int frames = 0;
        for (; frames < 40000 && !ctrl->fightFinished; ++frames) {
            fight.computerPlaysSide1();
            if (auto trio = fight.p1(); trio && frames % 600 == 0) trio->qi = 300;
            fight.frames(1);
        }
        EXPECT_TRUE(ctrl->fightFinished) << "still fighting after " << frames << " frames";
        auto& run = *ctrl->gameRunData;
        EXPECT_TRUE(run.p1Wins == 2 || run.p2Wins == 2) << run.p1Wins << ":" << run.p2Wins;
    }
    for (const auto& line : trace.lines)
        EXPECT_FALSE(line.starts_with(qarn::GameMainLogicCtrler::RENDER_ERROR) || line.starts_with("Error in frame script") ||
                     line.starts_with("Error in listener"))
            << line;
}

}  // namespace
