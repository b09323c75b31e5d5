// Broken content and failing scripts in whole fights: a fight that cannot be built says
// why and leaves nothing half-built; a failing frame script ends alone while the fight
// goes on.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "ctrl/game_ctrls/GameMainLogicCtrler.h"
#include "data/EffectModel.h"
#include "data/GameMode.h"
#include "fighter/Bullet.h"
#include "fighter/FighterAttacker.h"
#include "fighter/MovieContract.h"
#include "fighter/ctrler/AssisiterCtrler.h"
#include "fighter/ctrler/FighterAttackerCtrler.h"
#include "fighter/events/FighterEvent.h"
#include "fighter/vos/MoveTargetParamVO.h"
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
    // A fatal assertion here returns from this helper alone, not from the calling test; it keeps
    // the lines below from reaching through a null screen.
    ASSERT_TRUE(fight.screen);
    EXPECT_TRUE(fight.screen->getGameSprites().empty());
    // The teams themselves may exist after a failed start; what counts is that none of them holds
    // a child. An empty team list passes too.
    for (const auto& team : WholeFight::ctrl()->teamMap()->teams) EXPECT_TRUE(team->children.empty());
    EXPECT_FALSE(WholeFight::ctrl()->startCtrl()) << "no intro runs";
    EXPECT_FALSE(WholeFight::ctrl()->actionEnable);
    // The sprites are counted again after 30 frames, so a build that was merely put off to a later
    // frame would show up as well as one done at once.
    fight.frames(30);
    EXPECT_TRUE(fight.screen->getGameSprites().empty());
}

}  // namespace

// The load already reports the failure, yet start is called all the same: it has to refuse with
// BUILD_FAILED instead of building from what did get loaded.
TEST(BrokenContent, AnUnknownStageLeavesTheFightUnbuilt) {
    WholeFight fight;
    EXPECT_FALSE(fight.load(qarn::GameMode::SINGLE_VS_CPU, {TEST_FIGHTER}, {TEST_FIGHTER}, "", "map_gone"));
    // Comparing the whole vector demands exactly this one message, so a second error or the same
    // one noted twice fails the test.
    EXPECT_EQ(fight.fails, (std::vector<std::string>{"场景ID错误"}));
    EXPECT_EQ(fight.start(), GameCtrl::BUILD_FAILED);
    expectNothingBuilt(fight);
}

// Side 1 names a fighter that loads in the other tests and only side 2 is unknown, so this covers
// a fight of which one half could have been built. The good half must not reach the screen or a
// team either.
TEST(BrokenContent, AnUnknownFighterLeavesTheFightUnbuilt) {
    WholeFight fight;
    EXPECT_FALSE(fight.load(qarn::GameMode::SINGLE_VS_CPU, {TEST_FIGHTER}, {"nobody"}, ""));
    EXPECT_EQ(fight.fails, (std::vector<std::string>{"角色ID错误"}));
    EXPECT_EQ(fight.start(), GameCtrl::BUILD_FAILED);
    expectNothingBuilt(fight);
    // The fighter of side 1 is still there to be asked, since p1() is dereferenced; only its team
    // is missing, as for a sprite that was never added to one.
    EXPECT_FALSE(fight.p1()->team()) << "side 1 never joined a team";
}

// Unlike the two tests above, the load succeeds here and the fault comes out only in start, which
// returns the hooks error itself rather than the general BUILD_FAILED. By then building has been
// tried, so the check for leftovers covers what that attempt may have put in place.
TEST(BrokenContent, AFighterMovieWithoutHooksFailsWithTheHooksErrorAndNothingIsLeft) {
    WholeFight fight;
    ASSERT_TRUE(fight.load(qarn::GameMode::SINGLE_VS_CPU, {TEST_FIGHTER}, {TEST_BROKEN_FIGHTER}, ""));
    EXPECT_EQ(fight.start(), MovieContract::NO_FIGHTER_CTRLER_HOOK);
    expectNothingBuilt(fight);
}

namespace {

// Each test gets its own fixture object and so a fight of its own, already started. A fatal
// failure in SetUp makes GoogleTest skip the test body, so the bodies can use the fight without
// checking it again.
class ScriptFailures : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fight.load(qarn::GameMode::TRAINING, {TEST_FIGHTER}, {TEST_FIGHTER}));
        ASSERT_EQ(fight.start(), "");
    }
    // Goes from the fighter's display to its child named "mc", the clip whose frames the tests
    // hang scripts on. The result is null when the display is no movie clip, so callers assert on
    // it first.
    rt::MovieClipPtr characterClip(const qarn::FighterMainPtr& f) const {
        auto root = std::dynamic_pointer_cast<rt::MovieClip>(f->getDisplay());
        return root ? root->child<rt::MovieClip>("mc") : nullptr;
    }
    // The scripts the tests add hold references to locals of the test body while their clip
    // belongs to this longer-lived fight, so no frame may be run after the body returns, for
    // instance in a TearDown.
    WholeFight fight;
};

}  // namespace

// The walk's first frame calls a member of a field nothing set: that script ends there,
// the per-frame guard notes it, and the fighter walks on as the fight goes on.
TEST_F(ScriptFailures, AScriptCallingAMemberOfAnUnsetFieldEndsAloneAndTheFightGoesOn) {
    auto clip = characterClip(fight.p1());
    ASSERT_TRUE(clip);
    int reached = 0, after = 0;
    // The clip keeps the script, so the script holds the clip weakly; a shared pointer in the
    // capture would make the clip own itself and never be freed.
    clip->addFrameScript(2, [&, weak = std::weak_ptr<rt::MovieClip>(clip)] {
        // The two counters bracket the failing call: this one proves the script ran at all,
        // without which a zero in the other would mean nothing.
        ++reached;
        weak.lock()->get("$never_set").call("stopMove");
        ++after;
    });
    testsupport::TraceCapture trace;
    const double x = fight.p1()->x();
    fight.keyDown("right");
    fight.frames(40);
    fight.keyUp("right");
    // At least one rather than exactly one, because the clip can come to the scripted frame more
    // than once in 40 frames.
    EXPECT_GE(reached, 1);
    EXPECT_EQ(after, 0) << "the script ended at the failing call";
    EXPECT_TRUE(trace.contains(qarn::GameMainLogicCtrler::RENDER_ERROR)) << "the per-frame guard logs it";
    // The walk must gain more than 20 units over its starting point: from x = 300, ending at 320
    // would still fail.
    EXPECT_GT(fight.p1()->x(), x + 20) << "the fighter walked on";
    EXPECT_FALSE(fight.p1()->isDestoryed());
    EXPECT_EQ(fight.screen->getGameSprites().size(), 2u);
}

namespace {

using Use = std::function<void(const qarn::FighterMainPtr& self)>;

// What a getter scripts reach gives when it has nothing to give, and a member used on it.
// Each runs in a script of the fighter in a running fight, so self is a fighter with its
// controllers, a target and the side's assist not yet called.
const std::pair<const char*, Use> kNoneGetters[] = {
    {"an empty team slot", [](auto&) { (void)GameCtrl::I()->gameRunData->p1FighterGroup->fighter2->qi; }},
    {"the last winner before a round ended", [](auto&) { (void)GameCtrl::I()->gameRunData->lastWinner->qi; }},
    {"the last winning team before a round ended",
     [](auto&) { (void)GameCtrl::I()->gameRunData->lastWinnerTeam->id; }},
    {"the continue screen's loser in a fight", [](auto&) { (void)GameCtrl::I()->gameRunData->continueLoser->hp; }},
    {"the last loser's record", [](auto&) { (void)GameCtrl::I()->gameRunData->lastLoserData->name; }},
    {"a sprite of no team", [](auto&) { (void)rt::make<qarn::BaseGameSprite>()->team()->id; }},
    {"a sprite without a display", [](auto&) { (void)rt::make<qarn::BaseGameSprite>()->getDisplay()->x; }},
    {"a sprite that offers no body", [](auto&) { (void)rt::make<qarn::BaseGameSprite>()->getBodyArea()->width; }},
    {"a summon's targets without enemy teams",
     [](auto&) { (void)rt::make<qarn::FighterMain>(rt::make<rt::MovieClip>())->getTargets()->size(); }},
    {"a summon's record", [](auto&) { (void)rt::make<qarn::FighterMain>(rt::make<rt::MovieClip>())->data->name; }},
    {"a target without enemy teams",
     [](auto&) { (void)rt::make<qarn::FighterMain>(rt::make<rt::MovieClip>())->getCurrentTarget()->x(); }},
    {"an unhurt fighter's hurting hit", [](auto& self) { (void)self->getLastHurtHitVO()->power; }},
    {"a fighter's hit that guarded nothing", [](auto& self) { (void)self->defenseHit->power; }},
    {"an attack never defined", [](auto& self) { (void)self->getCtrler()->hitModel->getHitVO("无此招")->power; }},
    {"an attack by a display name never defined",
     [](auto& self) { (void)self->getCtrler()->hitModel->getHitVOByDisplayName("atm无此招")->power; }},
    {"a child the character clip lacks", [](auto& self) { (void)self->getMC()->getChildByName("无此子")->x; }},
    {"a hit of no owner", [](auto&) { (void)rt::make<qarn::HitVO>()->owner()->x(); }},
    {"a controller's fighter before set-up", [](auto&) { (void)rt::make<qarn::FighterCtrler>()->self()->x; }},
    {"a controller's target before set-up", [](auto&) { (void)rt::make<qarn::FighterCtrler>()->target()->x; }},
    {"a controller's clip before set-up", [](auto&) { (void)rt::make<qarn::FighterCtrler>()->getFighterMc()->currentFrameName(); }},
    {"an uncalled assist's owner controller",
     [](auto&) { (void)GameCtrl::I()->gameRunData->p1FighterGroup->fuzhu->getCtrler()->owner_fighter_ctrler()->hp(); }},
    {"an uncalled assist's owner machine",
     [](auto&) { GameCtrl::I()->gameRunData->p1FighterGroup->fuzhu->getCtrler()->owner_mc_ctrler()->idle(); }},
    {"an attack sprite's effects inside its hook",
     [](auto&) { rt::make<qarn::FighterAttacker>(rt::make<rt::MovieClip>())->getCtrler()->effect->shine(); }},
    {"an attack sprite's owner controller without an owner",
     [](auto&) { (void)rt::make<qarn::FighterAttacker>(rt::make<rt::MovieClip>())->getCtrler()->owner_fighter_ctrler()->hp(); }},
    {"an attack sprite's owner", [](auto&) { (void)rt::make<qarn::FighterAttacker>(rt::make<rt::MovieClip>())->getOwner()->x(); }},
    {"an attack sprite's targets without an owner",
     [](auto&) { (void)rt::make<qarn::FighterAttacker>(rt::make<rt::MovieClip>())->getTargets()->size(); }},
    {"an attack sprite's target", [](auto&) { (void)rt::make<qarn::FighterAttacker>(rt::make<rt::MovieClip>())->getCurrentTarget()->x(); }},
    {"a bullet's owner", [](auto&) { (void)rt::make<qarn::Bullet>(rt::make<rt::MovieClip>())->owner()->x(); }},
    {"a bullet's team", [](auto&) { (void)rt::make<qarn::Bullet>(rt::make<rt::MovieClip>())->team()->id; }},
    {"a hit effect of no kind", [](auto&) { qarn::EffectModel::I()->getHitEffect(0)->freeze = 1; }},
    {"an effect never defined", [](auto&) { (void)qarn::EffectModel::I()->getEffect("无此效果")->freeze; }},
    {"an effect record's unset shine", [](auto&) { (void)rt::make<qarn::EffectVO>("x")->shine->get("color"); }},
    {"a carry's target before one was set", [](auto&) { (void)rt::make<qarn::MoveTargetParamVO>()->target()->x(); }},
    {"a fighter event's fighter", [](auto&) { (void)rt::make<qarn::FighterEvent>("x")->fighter->x(); }},
};

}  // namespace

// Every script above ends at its failing member, the per-frame guard notes it, and the
// fighter walks on as the fight goes on.
TEST_F(ScriptFailures, AMemberOfWhatAGetterGaveAsNoneEndsTheScriptAndTheFightGoesOn) {
    auto clip = characterClip(fight.p1());
    ASSERT_TRUE(clip);
    // The count comes from the table, so a row added there is tested without a change here.
    constexpr size_t n = std::size(kNoneGetters);
    // Both vectors get their full size before the scripts take references to them, and must not be
    // resized while frames run.
    std::vector<int> reached(n), after(n);
    // All rows go on the same frame, so a script that fails must not keep the ones added after it
    // from running. The index is captured by value because the loop variable is gone when the
    // scripts run, and the fighter weakly because it holds the clip that holds the script.
    for (size_t i = 0; i < n; ++i)
        clip->addFrameScript(2, [&, i, self = std::weak_ptr<qarn::FighterMain>(fight.p1())] {
            ++reached[i];
            // Locking gives the row a shared pointer that keeps the fighter alive for the whole
            // call.
            kNoneGetters[i].second(self.lock());
            ++after[i];
        });
    testsupport::TraceCapture trace;
    const double x = fight.p1()->x();
    fight.keyDown("right");
    fight.frames(40);
    fight.keyUp("right");
    for (size_t i = 0; i < n; ++i) {
        EXPECT_GE(reached[i], 1) << kNoneGetters[i].first;
        // A row whose getter gave a usable object would let its script finish and count 1 here,
        // with the message naming that row.
        EXPECT_EQ(after[i], 0) << kNoneGetters[i].first << ": the script went on past the failing member";
    }
    // One logged line satisfies this; that each single row failed is shown by the counters above.
    EXPECT_TRUE(trace.contains(qarn::GameMainLogicCtrler::RENDER_ERROR));
    EXPECT_GT(fight.p1()->x(), x + 20) << "the fighter walked on";
    EXPECT_FALSE(fight.p1()->isDestoryed());
    // Several rows make sprites of their own, and none of these may end up in the fight: just the
    // two fighters remain.
    EXPECT_EQ(fight.screen->getGameSprites().size(), 2u);
}
