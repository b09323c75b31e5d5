// The summoning fighter's gates and strike clips: the holding gate's grab and `stoned`, the
// leading gate's lock on the third special, the flights of the dragons, the barrier's lock
// and removal, the hit spark's placement.
#include <gtest/gtest.h>

#include "fighter/FighterAction.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "SummonClipRig.h"

namespace {

using summonclips::SummonClipRig;

// Each test enters the fight, launches one of the fighter's clips by symbol name and steps the
// stage until that clip shows a chosen frame. It then reads what the clip's scripts did: the
// `stoned` flag on the fighter's root, the action slots, or a position. untilClipFrame fails when
// the clip has left the fight or passed the frame, so asserting it also proves the clip is still
// present. Flags and slots are often written by hand just before a step, so that the next frame
// shows whether a clip still overrides them.
class StrikeClipsTest : public SummonClipRig {
protected:
    bool stoned() const { return root()->get("stoned").toBool(); }
    // A gate dropped from 300 px above the opponent.
    qarn::GameSpritePtr dropGate(const std::string& name) {
        // The x comes from the target option with offset 0, and only the height comes from
        // launch's own y; gravity then brings the gate down.
        return launch(name, options(true, atTarget(0)), 0, -300);
    }
};

TEST_F(StrikeClipsTest, TheHoldingGateThatStrikesGrabsAndStonesUntilFrame69AndHoldsOn) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto gate = dropGate("dyg3");
    ASSERT_TRUE(gate);
    ASSERT_TRUE(waitFor([&] { return clipOf(gate)->currentFrame() >= 6; }, 200)) << "it lands";
    frames(2);
    ASSERT_TRUE(stoned()) << "the landing hurt the opponent with zh3";
    EXPECT_EQ(opponent()->x(), childX(gate, "mc"));
    ASSERT_TRUE(untilClipFrame(gate, 69));
    EXPECT_FALSE(stoned());
    // Pushed 50 px off by hand, because an opponent who merely stayed put would pass the next
    // check even with the hold over.
    opponent()->x(opponent()->x() + 50);
    frames(1);
    EXPECT_EQ(opponent()->x(), childX(gate, "mc")) << "the hold outlasts the flag";
    noScriptErrors();
}

TEST_F(StrikeClipsTest, AGuardedOrMissedHoldingGateGrabsNothingAndFrame69StillLowersTheFlag) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Raised by hand, since no grab will do it here: still true at frame 7 shows the miss does not
    // touch it, and false at 69 shows the lowering needs no grab.
    root()->set("stoned", true);
    auto gate = launch("dyg3", options(true), 0, -300);  // falls where the fighter stands, far from the opponent
    ASSERT_TRUE(waitFor([&] { return clipOf(gate)->currentFrame() >= 7; }, 200));
    const double x = opponent()->x();
    EXPECT_TRUE(stoned()) << "no grab leaves the flag as it was";
    ASSERT_TRUE(untilClipFrame(gate, 69));
    EXPECT_FALSE(stoned());
    EXPECT_EQ(opponent()->x(), x);
    noScriptErrors();
}

TEST_F(StrikeClipsTest, TheLeadingGateKeepsTheThirdSpecialClosedUntilFrame210) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto gate = launch("dyg2", options(true), 0, -300);
    frames(2);
    // The highest child index is drawn last, so numChildren() - 1 is the front.
    EXPECT_EQ(clipOf(gate)->parent()->getChildIndex(clipOf(gate)), clipOf(gate)->parent()->numChildren() - 1)
        << "in front of every sprite";
    machine().idle();  // neutral opens every slot; the next stage frame closes this one again
    frames(1);
    EXPECT_FALSE(action().zhao3);
    ASSERT_TRUE(untilClipFrame(gate, 209));
    EXPECT_FALSE(action().zhao3);
    ASSERT_TRUE(untilClipFrame(gate, 211));
    // The slot is filled by hand, so this proves only that the gate has stopped clearing it, not
    // that anything refills it.
    action().zhao3 = "招3";
    frames(1);
    EXPECT_TRUE(action().zhao3) << "no longer closed after 210";
    noScriptErrors();
}

TEST_F(StrikeClipsTest, TheDragonsFlyOutAndTheGolemDragonHaltsOnFrame17) {
    ASSERT_NO_FATAL_FAILURE(enter());
    struct Case {
        const char* name;
        int haltsOn;  // 0: never
        int leavesOn;
    };
    // "jl" is followed to frame 35 and must be gone after 36; "gold" is measured at 18, compared
    // at 36 and must be gone after 37.
    for (const Case& c : {Case{"jl", 0, 36}, Case{"gold", 17, 37}}) {
        SCOPED_TRACE(c.name);
        auto dragon = launch(c.name, options(false));
        ASSERT_TRUE(untilClipFrame(dragon, 3));
        const double x3 = dragon->x();
        ASSERT_TRUE(untilClipFrame(dragon, 4));
        EXPECT_NEAR(dragon->x() - x3, 50, 1e-9) << "50 px a 30 Hz frame forward";
        if (c.haltsOn) {
            // Measured one frame after the halt, so a last step made on frame 17 is already in the
            // x.
            ASSERT_TRUE(untilClipFrame(dragon, c.haltsOn + 1));
            const double halted = dragon->x();
            ASSERT_TRUE(untilClipFrame(dragon, c.leavesOn - 1));
            EXPECT_EQ(dragon->x(), halted);
        } else {
            ASSERT_TRUE(untilClipFrame(dragon, c.leavesOn - 1));
            EXPECT_GT(dragon->x(), 1200) << "past the stage's edge";
        }
        frames(3);
        EXPECT_FALSE(inFight(dragon)) << "gone after its frame " << c.leavesOn;
    }
    noScriptErrors();
}

TEST_F(StrikeClipsTest, TheLocksOfTheDragonAndTheBarrierOutlastTheMoveAndTheBarrierLeavesOn91) {
    ASSERT_NO_FATAL_FAILURE(enter());
    auto dragon = launch("dragon", options(false));
    auto barrier = launch("sqm", options(false));
    frames(2);
    // Neutral opens the slots again, so finding them closed a frame later shows that the running
    // clips hold the locks, not the move.
    machine().idle();  // the move cut short
    frames(1);
    EXPECT_FALSE(action().zhao1);
    EXPECT_FALSE(action().skill1);
    ASSERT_TRUE(untilClipFrame(dragon, 61));
    // Both slots are filled at once to tell the two locks apart: the dragon has let go of zhao1 by
    // now, while the barrier still clears skill1.
    action().zhao1 = "招1";
    action().skill1 = "砍技1";
    frames(1);
    EXPECT_TRUE(action().zhao1) << "no longer closed after 60";
    EXPECT_FALSE(action().skill1);
    ASSERT_TRUE(untilClipFrame(barrier, 90));
    action().skill1 = "砍技1";
    EXPECT_TRUE(inFight(barrier)) << "one frame longer than its lock";
    frames(1);
    EXPECT_TRUE(action().skill1);
    ASSERT_TRUE(waitFor([&] { return !inFight(barrier); }, 10)) << "it removes itself on 91";
    noScriptErrors();
}

TEST_F(StrikeClipsTest, EachHitSparkIsPutAtTheOpponentOfItsOwnFrame) {
    ASSERT_NO_FATAL_FAILURE(enter());
    me()->direct(-1);
    // With the owner facing left, the expected x is 480 and then 520; the second position shows
    // that the place is worked out for each spark, not kept from the first.
    for (double x : {500.0, 540.0}) {
        opponent()->x(x);
        auto spark = launch("hitEE", options(false));
        frames(1);
        ASSERT_TRUE(spark);
        EXPECT_EQ(spark->x(), x - 20) << "20 px along the spark's facing, the owner's";
        EXPECT_EQ(spark->y(), opponent()->y() - 30);
    }
    noScriptErrors();
}

// The wooden clone sends its owner on to "砍技22" only when the catch "kj24" is still the
// opponent's hurt on its frame 47.
TEST_F(StrikeClipsTest, TheWoodenCloneFollowsUpOnlyOnAStandingCatch) {
    ASSERT_NO_FATAL_FAILURE(enter());
    struct Case {
        const char* hurtBy;  // the opponent's current hurt at frame 47, or none
        bool followsUp;
    };
    for (const Case& c : {Case{"kj24", true}, Case{"kj2", false}, Case{nullptr, false}}) {
        SCOPED_TRACE(c.hurtBy ? c.hurtBy : "none");
        // An earlier case may have sent the fighter into the follow-up, so each clone waits for
        // the standing label.
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 120));
        auto clone = launch("fs", options(false), 40, 0);
        ASSERT_TRUE(untilClipFrame(clone, 46));
        // Written on frame 46, one clip frame ahead of the decision, to replace whatever the
        // clone's own strikes left there.
        opponent()->hurtHit = c.hurtBy ? me()->getCtrler()->hitModel->getHitVO(c.hurtBy) : nullptr;
        ASSERT_TRUE(waitFor([&] { return !inFight(clone) || clipOf(clone)->currentFrame() >= 47; }, 10));
        frames(1);
        EXPECT_EQ(label() == "砍技22", c.followsUp) << label();
        // Cleared so that this case's hurt cannot reach the next clone.
        opponent()->hurtHit = nullptr;
        machine().idle();
        ASSERT_TRUE(waitFor([&] { return !inFight(clone); }, 60));
    }
    noScriptErrors();
}

}  // namespace
