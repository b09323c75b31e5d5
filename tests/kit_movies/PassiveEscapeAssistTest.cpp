// The passive warden in a fight: she comes in once by herself when the fight starts and
// plants two blank attack sprites around her fighter in the sprite list; their hooks keep a
// full gauge out of her fighter's own call and, when it is hurt with a full gauge, call her
// in for the substitution escape.
#include <gtest/gtest.h>

#include "AssistFight.h"
#include "GameSprites.h"
#include "ctrl/GameLoader.h"
#include "ctrl/GameLogic.h"
#include "events/GameEvent.h"
#include "fighter/FighterActionState.h"

namespace {

using qarn::FighterActionState;

// Every test starts from a running fight with one warden already planted, then sets the gauge and
// action state by hand and steps a frame or two to see whether the escape fires. The gauge and the
// fighter's action state together decide the outcome: the gauge must be full and the fighter
// reeling, not flying or lying. Tests with a second warden load her separately and dispatch
// GAME_START themselves, because her handler acts on that event once and needs her side assigned
// beforehand.
class PassiveEscapeAssistTest : public testsupport::AssistFight {
protected:
    void SetUp() override {
        AssistFight::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before the fight is built on it.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(meet("passiveEscapeAssist", 300, 700));
    }
    // A second warden, loaded into the running fight and heard no start yet.
    qarn::AssisterPtr loadWarden() {
        // Filled by the load callback while waitFor steps frames; still null after 60 frames
        // without a load, which callers must assert on.
        qarn::AssisterPtr loaded;
        qarn::GameLoader::loadAssister(
            "passiveEscapeAssist", [&loaded](const qarn::AssisterPtr& a, const rt::Value&) { loaded = a; }, [](const std::string&) {});
        waitFor([&] { return loaded != nullptr; }, 60);
        return loaded;
    }
    qarn::GameSpritePtr front() const { return only("bb_fz_rpskill_fatk"); }
    qarn::GameSpritePtr back() const { return only("bb_fz_rpskill_batk"); }
    // Null for no match and also for several, so a non-null result proves exactly one sprite of
    // that name. With two wardens in the fight front() is therefore null, and those tests go
    // through attackSprites.
    qarn::GameSpritePtr only(const std::string& name) const {
        const auto found = attackSprites(name);
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The owner hurt by one hit with the gauge empty (nothing armed yet), the gauge set once
    // the hit-stop is over, so that the next stage frame runs a logic tick.
    void hurtWithGauge(double gauge) {
        // A gauge already full would let the escape fire on the hit itself, before the caller's
        // frame is counted.
        me()->fzqi = 0;
        ASSERT_TRUE(hitOnce("k1", 1));
        ASSERT_TRUE(waitFor([&] { return !ctrl()->isPause(); }, 60));
        ASSERT_EQ(me()->actionState, FighterActionState::HURT_ING);
        me()->fzqi = gauge;
    }
};

TEST_F(PassiveEscapeAssistTest, AFullGaugeReadsFullYetTheAssistKeyNeverCallsHer) {
    ASSERT_TRUE(front() && back()) << "one blank attacker of each name in the fight";
    EXPECT_FALSE(inFight()) << "the call at the fight's start ended one tick later";
    EXPECT_EQ(assistRoot()->currentFrame(), 1);
    me()->fzqi = qarn::FighterMain::fzqiMax;
    hold({"special"});
    for (int i = 0; i < 60; ++i) {
        frames(1);
        ASSERT_FALSE(inFight()) << "frame " << i;
        ASSERT_EQ(me()->fzqi, qarn::FighterMain::fzqiMax) << "the HUD sees 100 between logic ticks";
    }
    release();
    // The blanks must sit on either side of the owner in the list: front at a lower index, back at
    // a higher one.
    const int owner = kit::sprites::indexOf(me());
    EXPECT_LT(kit::sprites::indexOf(front()), owner);
    EXPECT_GT(kit::sprites::indexOf(back()), owner);
    if (auto targets = opponent()->getTargets())
        for (const auto& target : *targets) EXPECT_TRUE(target != front() && target != back()) << "the blanks are nobody's target";
    frames(400);
    EXPECT_TRUE(front() && back()) << "the blank attackers never end";
    noScriptErrors();
}

TEST_F(PassiveEscapeAssistTest, HurtWithAFullGaugeTheOwnerEscapesAtOnceAndTheGaugeStartsAgain) {
    hurtWithGauge(qarn::FighterMain::fzqiMax);
    // Counted after the hit, so only effects added by the escape frame can raise the number.
    const int before = effectsShown("fz_ombrin");
    frames(1);
    EXPECT_NE(me()->actionState, FighterActionState::HURT_ING) << "the substitution escape in that logic tick";
    EXPECT_LT(me()->fzqi, 1);
    EXPECT_FALSE(qarn::GameLogic::getHitsObjByTargetId(me()->id)) << "the hits against the owner are cleared";
    EXPECT_GT(effectsShown("fz_ombrin"), before) << "her entrance";
    EXPECT_TRUE(waitFor([&] { return !inFight(); }, 120)) << "and she leaves a tick after her call";
    noScriptErrors();
}

TEST_F(PassiveEscapeAssistTest, AGaugeJustShortOfFullIsLiftedAndTheEscapeFollowsOnTheNextTick) {
    // 99.8 lies under the 99.9 threshold, so the first tick only raises the gauge to the maximum;
    // the second tick finds it full and spends it.
    hurtWithGauge(99.8);
    frames(1);
    EXPECT_EQ(me()->actionState, FighterActionState::HURT_ING) << "no escape below 99.9";
    EXPECT_EQ(me()->fzqi, qarn::FighterMain::fzqiMax) << "the back hook lifted it";
    frames(1);
    EXPECT_NE(me()->actionState, FighterActionState::HURT_ING);
    EXPECT_LT(me()->fzqi, 1);
}

TEST_F(PassiveEscapeAssistTest, FlyingOrLyingWithAFullGaugeThereIsNoEscape) {
    for (int state : {FighterActionState::HURT_FLYING, FighterActionState::HURT_DOWN, FighterActionState::HURT_DOWN_TAN}) {
        me()->fzqi = qarn::FighterMain::fzqiMax;
        me()->actionState = state;
        frames(1);
        EXPECT_FALSE(inFight()) << "state " << state;
        EXPECT_EQ(me()->fzqi, qarn::FighterMain::fzqiMax) << "state " << state;
        // Back to the neutral state for one frame, so each state is tried from the same start.
        me()->actionState = 0;
        frames(1);
    }
}

TEST_F(PassiveEscapeAssistTest, AWardenNoSideHasDoesNothingAtTheStartAndListensOnlyOnce) {
    const auto stray = loadWarden();
    ASSERT_TRUE(stray);
    // Side 1's warden has used up her handler at the fight's own start, so only the stray can
    // react to this event, and with no side she plants nothing.
    qarn::GameEvent::dispatchEvent(qarn::GameEvent::GAME_START);
    frames(3);
    EXPECT_EQ(attackSprites("bb_fz_rpskill_fatk").size(), 1u) << "only side 1's warden planted hers";
    // Now she has a side, so a handler still listening would plant a second front sprite on the
    // next event.
    ctrl()->gameRunData->p2FighterGroup->fuzhu = stray;
    qarn::GameEvent::dispatchEvent(qarn::GameEvent::GAME_START);
    frames(3);
    EXPECT_EQ(attackSprites("bb_fz_rpskill_fatk").size(), 1u) << "her handler was gone after its first run";
    EXPECT_EQ(std::ranges::find(screen->getGameSprites(), qarn::GameSpritePtr(stray)), screen->getGameSprites().end());
}

TEST_F(PassiveEscapeAssistTest, WithAWardenOnEachSideEachPairServesItsOwnFighter) {
    const auto second = loadWarden();
    ASSERT_TRUE(second);
    // Assigned before the event, unlike the stray above, so her single run finds a fighter to
    // serve.
    ctrl()->gameRunData->p2FighterGroup->fuzhu = second;
    qarn::GameEvent::dispatchEvent(qarn::GameEvent::GAME_START);  // side 1's warden heard the fight's own start
    frames(3);
    const auto fronts = attackSprites("bb_fz_rpskill_fatk");
    ASSERT_EQ(fronts.size(), 2u);
    for (const auto& front : fronts) {
        auto warden = std::dynamic_pointer_cast<qarn::Assister>(front->getOwner());
        ASSERT_TRUE(warden);
        EXPECT_LT(kit::sprites::indexOf(front), kit::sprites::indexOf(warden->getOwner())) << "before its own fighter";
    }
    // Both gauges are full but only side 2 is hurt: a pair watching the wrong fighter would empty
    // side 1's gauge or leave side 2's full.
    me()->fzqi = opponent()->fzqi = qarn::FighterMain::fzqiMax;
    opponent()->actionState = FighterActionState::HURT_ING;
    frames(1);
    EXPECT_LT(opponent()->fzqi, 1) << "side 2's warden freed side 2's fighter";
    EXPECT_EQ(me()->fzqi, qarn::FighterMain::fzqiMax) << "side 1's gauge stays armed";
    noScriptErrors();
}

}  // namespace
