// A whole fight of the summoning fighter against the dodge fighter, both on the computer,
// with clones summoned early and the summoner's gauge kept full so that they stand to the
// fight's end: the fight runs to its end with no script failure and leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "fighter/FighterMain.h"
#include "state/GameState.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "rt/Random.h"
#include "support/ShippedFight.h"
#include "support/TraceCapture.h"
#include "support/WholeFight.h"

namespace {

TEST(CloneWholeFight, AFightWithClonesStandingToItsEndRunsOut) {
    const testsupport::RoundTime clock(20);
    rt::seedRandom(11);
    testsupport::TraceCapture trace;
    {
        testsupport::WholeFight fight;
        ASSERT_EQ(testsupport::startShipped(fight, "cloneSummonFighter", "dodgeFighter", "pincerSlamAssist"), "");
        auto* ctrl = testsupport::WholeFight::ctrl();
        int tick = 0;
        size_t mostFighters = 0;
        const int frames = fight.playOut(40000, [&] {
            auto me = fight.p1();
            if (!me) return;
            me->qi = 300;
            if (++tick % 400 == 0) me->getCtrler()->getMcCtrl()->gotoAndPlay(rt::Value("砍技1"));
            size_t fighters = 0;
            for (const auto& sp : ctrl->gameState->getGameSprites()) fighters += std::dynamic_pointer_cast<qarn::FighterMain>(sp) != nullptr;
            mostFighters = std::max(mostFighters, fighters);
        });
        EXPECT_GT(mostFighters, 2u) << "no clone was ever in the fight";
        EXPECT_TRUE(ctrl->fightFinished) << "still fighting after " << frames << " frames";
    }
    for (const auto& line : trace.scriptFailures()) ADD_FAILURE() << line;
}

}  // namespace
