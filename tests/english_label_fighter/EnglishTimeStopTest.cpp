// The English-label fighter's time stop and cool-downs, launched as its moves launch them:
// what the stop holds and what it leaves to the engine, its release and its flags, and the
// two cool-downs that keep a slot closed past neutral.
#include "EnglishFight.h"

#include "fighter/FighterActionState.h"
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
    for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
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
    for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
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
    for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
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
    for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
}

}  // namespace
