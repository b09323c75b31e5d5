// Broken content and failing scripts in whole fights: a fight that cannot be built says
// why and leaves nothing half-built; a failing frame script ends alone while the fight
// goes on.
#include <gtest/gtest.h>

#include <string>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "ctrl/game_ctrls/GameMainLogicCtrler.h"
#include "data/GameMode.h"
#include "fighter/MovieContract.h"
#include "rt/MovieClip.h"
#include "support/TraceCapture.h"
#include "support/WholeFight.h"

using qarn::GameCtrl;
using qarn::MovieContract;
using testsupport::TEST_BROKEN_FIGHTER;
using testsupport::TEST_FIGHTER;
using testsupport::WholeFight;

namespace {

// The fight was not started: no sprite, no team, no running frames.
void expectNothingBuilt(WholeFight& fight) {
    ASSERT_TRUE(fight.screen);
    EXPECT_TRUE(fight.screen->getGameSprites().empty());
    for (const auto& team : WholeFight::ctrl()->teamMap()->teams) EXPECT_TRUE(team->children.empty());
    EXPECT_FALSE(WholeFight::ctrl()->startCtrl()) << "no intro runs";
    EXPECT_FALSE(WholeFight::ctrl()->actionEnable);
    fight.frames(30);
    EXPECT_TRUE(fight.screen->getGameSprites().empty());
}

}  // namespace

TEST(BrokenContent, AnUnknownStageLeavesTheFightUnbuilt) {
    WholeFight fight;
    EXPECT_FALSE(fight.load(qarn::GameMode::SINGLE_VS_CPU, {TEST_FIGHTER}, {TEST_FIGHTER}, "", "map_gone"));
    EXPECT_EQ(fight.fails, (std::vector<std::string>{"场景ID错误"}));
    EXPECT_EQ(fight.start(), GameCtrl::BUILD_FAILED);
    expectNothingBuilt(fight);
}

TEST(BrokenContent, AnUnknownFighterLeavesTheFightUnbuilt) {
    WholeFight fight;
    EXPECT_FALSE(fight.load(qarn::GameMode::SINGLE_VS_CPU, {TEST_FIGHTER}, {"nobody"}, ""));
    EXPECT_EQ(fight.fails, (std::vector<std::string>{"角色ID错误"}));
    EXPECT_EQ(fight.start(), GameCtrl::BUILD_FAILED);
    expectNothingBuilt(fight);
    EXPECT_FALSE(fight.p1()->team()) << "side 1 never joined a team";
}

TEST(BrokenContent, AFighterMovieWithoutHooksFailsWithTheHooksErrorAndNothingIsLeft) {
    WholeFight fight;
    ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_CPU, {TEST_FIGHTER}, {TEST_BROKEN_FIGHTER}, ""));
    EXPECT_EQ(fight.start(), MovieContract::NO_FIGHTER_CTRLER_HOOK);
    expectNothingBuilt(fight);
}

namespace {

class ScriptFailures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fight.load(qarn::GameMode::TRAINING, {TEST_FIGHTER}, {TEST_FIGHTER}));
        ASSERT_EQ(fight.start(), "");
    }
    rt::MovieClipPtr characterClip(const qarn::FighterMainPtr& f) const {
        auto root = std::dynamic_pointer_cast<rt::MovieClip>(f->getDisplay());
        return root ? root->child<rt::MovieClip>("mc") : nullptr;
    }
    WholeFight fight;
};

}  // namespace

// The walk's first frame calls a member of a field nothing set: that script ends there,
// the per-frame guard notes it, and the fighter walks on as the fight goes on.
TEST_F(ScriptFailures, AScriptCallingAMemberOfAnUnsetFieldEndsAloneAndTheFightGoesOn) {
    auto clip = characterClip(fight.p1());
    ASSERT_TRUE(clip);
    int reached = 0, after = 0;
    clip->addFrameScript(2, [&, weak = std::weak_ptr<rt::MovieClip>(clip)] {
        ++reached;
        weak.lock()->get("$never_set").call("stopMove");
        ++after;
    });
    testsupport::TraceCapture trace;
    const double x = fight.p1()->x();
    fight.keyDown("right");
    fight.frames(40);
    fight.keyUp("right");
    EXPECT_GE(reached, 1);
    EXPECT_EQ(after, 0) << "the script ended at the failing call";
    EXPECT_TRUE(trace.contains(qarn::GameMainLogicCtrler::RENDER_ERROR)) << "the per-frame guard logs it";
    EXPECT_GT(fight.p1()->x(), x + 20) << "the fighter walked on";
    EXPECT_FALSE(fight.p1()->isDestoryed());
    EXPECT_EQ(fight.screen->getGameSprites().size(), 2u);
}
