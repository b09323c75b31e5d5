// The English-label fighter's time stop and cool-downs, launched as its moves launch them:
// what the stop holds and what it leaves to the engine, its release and its flags, and the
// two cool-downs that keep a slot closed past neutral.
#include <gmock/gmock.h>

#include "EnglishFight.h"

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/TeamVO.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterAttacker.h"
#include "fighter/ctrler/FighterCtrler.h"

namespace {

using englishtest::EnglishFight;

class EnglishTimeStopTest : public EnglishFight {
protected:
    void SetUp() override {
        EnglishFight::SetUp();
        ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    }
    // The stop launched and its flags up.
    void stopTime() {
        ASSERT_NO_FATAL_FAILURE(launch("U"));
        ASSERT_TRUE(waitFor([this] { return flag("timeHalted"); }, 10));
        frames(1);
    }
    // Stage frames until the release lowers `timeHalted`.
    int untilRelease() {
        int n = 0;
        while (flag("timeHalted") && n < 400) {
            frames(1);
            ++n;
        }
        return n;
    }
};

// While time stands a standing opponent keeps its frame without gravity, counts as using an
// ultimate and has every slot closed; the owner cannot be hit even when made hittable. The
// release sends the opponent to neutral, opens the owner's ultimate and makes it hittable;
// `shiting` falls fifteen clip frames later.
TEST_F(EnglishTimeStopTest, TheStopHoldsAStandingOpponentAndTheReleaseSendsItToNeutral) {
    ASSERT_NO_FATAL_FAILURE(stopTime());
    EXPECT_TRUE(flag("fd"));
    EXPECT_TRUE(flag("shiting"));
    EXPECT_EQ(opponent()->actionState, qarn::FighterActionState::BISHA_SUPER_ING);
    EXPECT_FALSE(opponent()->isApplyG);
    EXPECT_FALSE(opponentMachine().getAction()->attack) << "the opponent's slots are shut";
    me()->isAllowBeHit = true;
    frames(1);
    EXPECT_FALSE(me()->isAllowBeHit) << "made unhittable again on the next stage frame";
    action().bishaSUPER = {};
    const int held = untilRelease();
    EXPECT_NEAR(held, 66, 4) << "33 animation ticks";
    EXPECT_FALSE(flag("fd"));
    EXPECT_TRUE(flag("shiting"));
    EXPECT_TRUE(action().bishaSUPER) << "opened at the release, the opponent standing";
    EXPECT_EQ(action().bishaSUPERQi, 300);
    EXPECT_TRUE(me()->isAllowBeHit);
    EXPECT_TRUE(opponent()->isApplyG);
    frames(2);
    EXPECT_EQ(opponentClip()->currentLabel(), "站立");
    EXPECT_EQ(opponent()->actionState, 0);
    int more = 0;
    while (flag("shiting") && more < 100) {
        frames(1);
        ++more;
    }
    EXPECT_NEAR(more, 30, 3) << "fifteen clip frames after the release";
    noScriptErrors();
}

// An opponent caught in the air stays there, motionless, and falls only after the release.
TEST_F(EnglishTimeStopTest, AnOpponentCaughtInTheAirStaysThereUntilTheRelease) {
    opponent()->y(opponent()->y() - 250);
    ASSERT_NO_FATAL_FAILURE(stopTime());
    const double y = opponent()->y();
    ASSERT_TRUE(opponent()->isInAir);
    frames(40);
    EXPECT_DOUBLE_EQ(opponent()->y(), y);
    untilRelease();
    EXPECT_TRUE(waitFor([&] { return !opponent()->isInAir; }, 120)) << "it falls after the release: " << opponent()->y();
    EXPECT_GT(opponent()->y(), y + 100);
    noScriptErrors();
}

// An opponent held in the middle of a blow plays it on from the held frame; one hurt during
// the stop plays its hurt reaction and is left to the engine at the release.
TEST_F(EnglishTimeStopTest, AHeldBlowGoesOnFromItsFrameAndAHurtOpponentIsLeftToTheEngine) {
    opponentMachine().gotoAndPlay(rt::Value("砍1"));
    frames(3);
    ASSERT_NO_FATAL_FAILURE(stopTime());
    const int held = opponentClip()->currentFrame();
    frames(20);
    EXPECT_EQ(opponentClip()->currentFrame(), held);
    untilRelease();
    frames(4);
    EXPECT_GT(opponentClip()->currentFrame(), held) << "played on";
    EXPECT_LT(opponentClip()->currentFrame(), held + 6) << "from where it stopped";

    ASSERT_TRUE(backInNeutral());
    frames(200);
    ASSERT_NO_FATAL_FAILURE(stopTime());
    opponentMachine().gotoAndPlay(rt::Value("被打"));
    frames(1);
    const int at = opponentClip()->currentFrame();
    frames(3);
    EXPECT_NE(opponentClip()->currentFrame(), at) << "the hurt reaction plays on";
    EXPECT_EQ(opponent()->actionState, qarn::FighterActionState::BISHA_SUPER_ING);
    noScriptErrors();
}

// At the release a guarding opponent returns to neutral and the owner's ultimate opens; one
// that a blow of the owner hurt during the stop is left in its hurt reaction, and the
// ultimate stays shut.
TEST_F(EnglishTimeStopTest, TheReleaseSendsAGuardingOpponentToNeutralAndLeavesAHurtOneToTheEngine) {
    for (const bool hurt : {false, true}) {
        SCOPED_TRACE(hurt ? "hurt during the stop" : "guarding");
        me()->x(400);
        me()->direct(1);
        opponent()->x(470);
        if (!hurt) opponentMachine().gotoAndPlay(rt::Value("防御"));
        frames(2);
        ASSERT_NO_FATAL_FAILURE(stopTime());
        if (hurt) {
            ASSERT_TRUE(startAction("砍4"));
            ASSERT_TRUE(waitFor([this] { return hurtBy() == "k14"; }, 40)) << label();
        }
        action().bishaSUPER = {};
        untilRelease();
        EXPECT_EQ(static_cast<bool>(action().bishaSUPER), !hurt);
        EXPECT_TRUE(opponent()->isApplyG);
        frames(2);
        EXPECT_EQ(opponentClip()->currentLabel(), hurt ? "被打" : "站立");
        // "砍4"'s hit leads on into "砍5", whose first cut "k144" holds the opponent on.
        if (hurt) {
            EXPECT_THAT(hurtBy(), testing::AnyOf("k14", "k144")) << "the engine's stagger goes on";
        }
        ASSERT_TRUE(waitFor([this] { return !flag("shiting") && label() == "站立" && opponentClip()->currentLabel() == "站立"; }, 600))
            << label() << " / " << opponentClip()->currentLabel();
        frames(10);
    }
    noScriptErrors();
}

// The release makes the own fighter hittable only in a plain state (below 15, 16 or 20);
// dashing, hurt or frozen after an end of action it stays out of reach.
TEST_F(EnglishTimeStopTest, TheReleaseMakesTheOwnFighterHittableOnlyInAPlainState) {
    using S = qarn::FighterActionState;
    struct Case {
        int state;
        bool hittable;
    };
    for (auto [state, hittable] : {Case{S::NORNAL, true}, Case{S::HURT_ACT_ING, true}, Case{S::DEFENCE_ING, true},
                                   Case{S::DASH_ING, false}, Case{S::HURT_ING, false}, Case{S::FREEZE, false}}) {
        ASSERT_NO_FATAL_FAILURE(stopTime());
        int n = 0;
        for (; flag("timeHalted") && n < 400; ++n) {
            me()->actionState = state;
            frames(1);
        }
        EXPECT_EQ(me()->isAllowBeHit, hittable) << "state " << state;
        me()->actionState = S::NORNAL;
        machine().idle();
        ASSERT_TRUE(waitFor([this] { return !flag("shiting"); }, 100));
        frames(10);
    }
    noScriptErrors();
}

// A stop or a cool-down taken out of the fight early (its round over) ends its watch with
// it: the stop runs no release step and leaves the owner's flags as they are, the cool-down
// closes nothing more, and neither fails on the stage frames after.
TEST_F(EnglishTimeStopTest, AStopOrACoolDownTakenOutOfTheFightEndsItsWatchWithIt) {
    for (const char* instance : {"U", "cd"}) {
        SCOPED_TRACE(instance);
        ASSERT_NO_FATAL_FAILURE(launch(instance));
        frames(20);
        auto sprite = qarn::GameCtrl::I()->getAttacker(instance, me()->team()->id);
        ASSERT_TRUE(sprite);
        sprite->removeSelf();
        sprite.reset();
        frames(2);
        ASSERT_FALSE(qarn::GameCtrl::I()->getAttacker(instance, me()->team()->id));
        opponent()->actionState = 0;
        action().zhao1 = "reopened";
        frames(3);
        if (std::string(instance) == "U") {
            EXPECT_EQ(opponent()->actionState, 0) << "no hold any more";
            for (const char* name : {"timeHalted", "fd", "shiting"}) EXPECT_TRUE(flag(name)) << name;
        } else {
            EXPECT_EQ(action().zhao1, "reopened");
        }
        opponentMachine().idle();
        machine().idle();
        frames(10);
    }
    noScriptErrors();
}

// An opponent whose root keeps no character clip under `mc` is held through the clip the
// engine plays for it, and the release runs: the flags fall, the own fighter is hittable
// again and the opponent falls and acts again (left in state 13 it never did).
TEST_F(EnglishTimeStopTest, WithoutTheOpponentsClipUnderMcTheReleaseStillRuns) {
    auto opponentRoot = std::dynamic_pointer_cast<rt::MovieClip>(opponent()->mc());
    ASSERT_TRUE(opponentRoot);
    opponentRoot->set("mc", rt::Value());
    ASSERT_NO_FATAL_FAILURE(stopTime());
    EXPECT_FALSE(opponent()->isApplyG) << "held";
    EXPECT_FALSE(me()->isAllowBeHit);
    EXPECT_NEAR(untilRelease(), 66, 4);
    EXPECT_FALSE(flag("fd"));
    EXPECT_TRUE(me()->isAllowBeHit);
    EXPECT_TRUE(opponent()->isApplyG);
    EXPECT_NE(opponent()->actionState, 13);
    noScriptErrors();
}

// Each cool-down closes its slot on every stage frame, undoing any reopening (a return to
// neutral among them), for its stretch of animation ticks; after that a reopened slot stays.
TEST_F(EnglishTimeStopTest, EachCoolDownKeepsItsSlotClosedForItsTicks) {
    struct CoolDown {
        const char* instance;
        qarn::FighterAction::Slot qarn::FighterAction::*slot;
        int ticks;
    };
    for (auto [instance, slot, ticks] : {CoolDown{"cd2", &qarn::FighterAction::skill2, 56},
                                         CoolDown{"cd", &qarn::FighterAction::zhao1, 266}}) {
        ASSERT_NO_FATAL_FAILURE(launch(instance));
        frames(2);
        EXPECT_FALSE(action().*slot) << instance;
        machine().idle();
        frames(1);
        EXPECT_FALSE(action().*slot) << instance << ": closed right after a return to neutral";
        int closed = 2;
        for (; closed < 2 * ticks + 40; ++closed) {
            action().*slot = "reopened";
            frames(1);
            if (action().*slot) break;
        }
        EXPECT_NEAR(closed, 2 * ticks, 4) << instance;
        frames(10);
        EXPECT_EQ(action().*slot, "reopened") << instance << ": left alone after its stretch";
    }
    noScriptErrors();
}

}  // namespace
