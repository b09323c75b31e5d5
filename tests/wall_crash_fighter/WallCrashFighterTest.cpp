// The wall-crash fighter through the engine, from its roster entry: the template's
// settings put back on every return to neutral, the quick-tap run, the dash that becomes
// a back-step, the wall crash, the cool-down of special 1, the counter stance and the
// defence buff.
#include "fighter/ctrler/FighterCtrler.h"
#include "support/TemplateFighterRig.h"

namespace {

// Both suites below build on this one fixture: WallCrashFighterTest for the plain tests and
// WallCrashStanceTest for the one that takes parameters. A helper or setting added here reaches
// both.
class WallCrashFight : public testsupport::TemplateFighterRig {
protected:
    WallCrashFight() : TemplateFighterRig(testsupport::wallCrashFighter) {}
};
class WallCrashFighterTest : public WallCrashFight {};

TEST_F(WallCrashFighterTest, TheAttackTableKeepsItsHurtTimesAndDirectionChecks) {
    // A fatal failure inside a helper leaves only that helper. The wrapper ends the test as well,
    // so the lines after it do not read a fighter that was never set up.
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto& model = *me()->getCtrler()->hitModel;
    EXPECT_EQ(model.getHitVO("sbs2")->hurtTime, 100) << "a cut's hurt below 100 is raised to 100";
    EXPECT_EQ(model.getHitVO("cbs")->hurtTime, 0);
    EXPECT_FALSE(model.getHitVO("sbs")->checkDirect);
    EXPECT_FALSE(model.getHitVO("sbs2")->checkDirect);
    // k11 is the contrast to the two entries above: the direction check is off for those, not for
    // the whole table.
    EXPECT_TRUE(model.getHitVO("k11")->checkDirect);
    EXPECT_EQ(model.getHitVO("h22")->hurtTime, 60000);
    EXPECT_TRUE(model.getHitVO("KL")->isCatch());
    noScriptErrors();
}

TEST_F(WallCrashFighterTest, EveryReturnToNeutralPutsBackSpeedNineTheHeavyHitFreezesAndTheFiveQiSuper) {
    ASSERT_NO_FATAL_FAILURE(fight());
    spoilHitFreezes();
    // 20 differs from the 9 expected at the end, so that check cannot pass on a value nobody wrote
    // back.
    me()->getCtrler()->speed(20);
    ASSERT_TRUE(startAction("砍1"));
    frames(2);
    // Read two frames into the move, before any return to neutral; the same price is read again
    // once neutral is reached.
    EXPECT_EQ(action().bishaQi, 5) << "the listener puts 5 back on the frame after the slots were cleared";
    EXPECT_EQ(action().bishaUPQi, 100) << "the up-super's price is not touched";
    ASSERT_TRUE(backInNeutral()) << label() << " " << frame();
    frames(1);
    expectHitFreezesPutBack();
    EXPECT_EQ(me()->getCtrler()->speed(), 9);
    EXPECT_EQ(action().bishaQi, 5);
    noScriptErrors();
}

TEST_F(WallCrashFighterTest, TwoQuickTapsStartTheRunAndALongWalkDoesNot) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (auto [what, firstHold, runs] : quickTaps) {
        // Forward is still held when this returns. The run's frame and speed have to be read
        // before release(), because letting go ends the run.
        const bool ran = tapThenHoldForward(firstHold);
        EXPECT_EQ(ran, runs) << what;
        if (ran) {
            EXPECT_TRUE(until(49, 40));
            EXPECT_EQ(me()->getCtrler()->speed(), 20) << what;
        }
        release();
        frames(4);
        if (ran) {
            EXPECT_TRUE(inNeutral()) << what << ": letting go ends the run";
        }
        // Each case starts from a fresh neutral, so the speed of 20 from one run cannot carry over
        // into the next case.
        ASSERT_NO_FATAL_FAILURE(toNeutral());
        EXPECT_EQ(me()->getCtrler()->speed(), 9) << what;
    }
    noScriptErrors();
}

TEST_F(WallCrashFighterTest, ADashAwayFromTheFacingBecomesTheBackStepAndKeepsTheFacing) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // Facing right is what makes "left" in the second case a dash away from the facing.
    ASSERT_EQ(me()->direct(), 1);
    struct Dash {
        std::set<std::string> keys;
        const char* shown;
    };
    for (const auto& [dashKeys, shown] : {Dash{{"dash"}, "瞬步"}, Dash{{"left", "dash"}, "后撤步"}}) {
        const double x = me()->x();
        ASSERT_TRUE(dashBy(dashKeys)) << shown;
        EXPECT_EQ(label(), shown);
        EXPECT_EQ(me()->direct(), 1) << shown << ": facing as before the dash";
        ASSERT_TRUE(backInNeutral()) << shown;
        // Compared as a std::string because shown is a const char*, and == on two pointers would
        // compare addresses, not text.
        if (std::string(shown) == "瞬步")
            EXPECT_GT(me()->x(), x + 100) << "forward at 3.5 and 4.5 times the speed";
        else
            EXPECT_LT(me()->x(), x) << "backward";
        ASSERT_NO_FATAL_FAILURE(toNeutral());
        // The next round takes its starting x after this, so the back-step is measured from here
        // and not from where the forward dash ended.
        me()->x(400);
        frames(2);
    }
    noScriptErrors();
}

TEST_F(WallCrashFighterTest, TheBackStepLeavesTheSpeedAtFiveUntilNeutral) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("后撤步"));
    ASSERT_TRUE(until(100));
    EXPECT_EQ(me()->getCtrler()->speed(), 5);
    ASSERT_NO_FATAL_FAILURE(toNeutral());
    EXPECT_EQ(me()->getCtrler()->speed(), 9);
}

TEST_F(WallCrashFighterTest, TheFourthBlowDrivesTheOpponentIntoTheWallWhereItCrashes) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    // Left of the opponent near the left side: the jump lands beyond it, turns round and
    // drives it to the side.
    opponent()->x(160);
    me()->x(90);
    frames(2);
    ASSERT_EQ(me()->direct(), 1);
    ASSERT_TRUE(startAction("砍4"));
    ASSERT_TRUE(until(700));
    // Makes sure it was this blow that hurt the opponent before the wall is looked at; a miss then
    // fails here and not as a missing crash.
    ASSERT_EQ(opponentHurt(), "AF");
    ASSERT_NO_FATAL_FAILURE(expectWallCrash(80));
    noScriptErrors();
}

// The gap is 70 as in the wall test above (500 - 430, there 160 - 90), so what differs is the
// distance to the sides. The tolerance of 1 accepts a float of 70 to 72 frames.
TEST_F(WallCrashFighterTest, HeldAwayFromTheSidesTheOpponentFloatsSeventyOneFramesThenFallsSlowed) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    opponent()->x(500);
    me()->x(430);
    frames(2);
    ASSERT_TRUE(startAction("砍4"));
    // One frame earlier than in the wall test, so that the opponent is already being held when the
    // count begins.
    ASSERT_TRUE(until(699));
    ASSERT_EQ(opponentHurt(), "AF");
    // Kept mid-stage from before the watch starts.
    EXPECT_NEAR(floatingHeldAt(500, 120), 71, 1) << "the countdown of 70, and one frame more";
    EXPECT_TRUE(opponent()->isApplyG) << "it falls again";
    EXPECT_EQ(attackersNamed("wall"), 0) << "no crash";
    noScriptErrors();
}

TEST_F(WallCrashFighterTest, TheChargeGivesElevenAndAHalfQiAndOpensItsFollowUpWithoutAHit) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(chargeFromNoQi(1094));
    // The total equals the charge's own gain only because it starts from no qi.
    EXPECT_DOUBLE_EQ(me()->qi, 11.5);
    // The same slot holds "招2" in the defence buff test below; here the charge has put its
    // follow-up there.
    EXPECT_EQ(action().zhao2, "Grim_Energy");
    noScriptErrors();
}

TEST_F(WallCrashFighterTest, TheStompBranchesOnItsKickOnlyWhenItLands) {
    struct Case {
        double gap;
        const char* then;
    };
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    for (auto [gap, then] : {Case{600, "MISS"}, Case{60, "Blue_Stomp"}}) {
        // Both fighters are placed anew each round, since the move before may have shifted them:
        // first 150 against 750, out of the kick's reach, then 150 against 210, where it lands.
        me()->x(150);
        opponent()->x(150 + gap);
        frames(2);
        ASSERT_TRUE(startAction("招3")) << then;
        // The two outcomes continue at different labels, so the wait accepts any frame past 1111
        // instead of one exact frame, and the label then tells which branch was taken.
        ASSERT_TRUE(waitFor([this] { return frame() > 1111; }, 60)) << then;
        EXPECT_EQ(label(), then);
        ASSERT_TRUE(backInNeutral()) << then;
        ASSERT_NO_FATAL_FAILURE(toNeutral());
        frames(40);
    }
    noScriptErrors();
}

TEST_F(WallCrashFighterTest, TheCoolDownKeepsSpecialOneClosedPastNeutralUntilTheNextNeutral) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // The net catches the far opponent (a hit-stop of 400 ms on each of its hits).
    ASSERT_NO_FATAL_FAILURE(expectSpecialOneClosedAfterItsMove(300));
    frames(80);
    // A closed slot reads as false; an open one compares equal to the label it starts.
    EXPECT_FALSE(action().zhao1) << "nothing reopens it when the clip stops closing it";
    // Neutral was already reached once while the skill was closed. Waiting there longer would not
    // open it; it takes a new return to neutral.
    ASSERT_NO_FATAL_FAILURE(toNeutral());
    EXPECT_EQ(action().zhao1, "招1") << "the next neutral opens it";
    noScriptErrors();
}

// One hit on the stance: the clip frame on which it strikes and the label the fighter must show
// soon afterwards.
struct StanceHit {
    int hitOn;
    const char* then;
};
class WallCrashStanceTest : public WallCrashFight, public testing::WithParamInterface<StanceHit> {};

TEST_P(WallCrashStanceTest, AHitAfterTheStanceArmsStartsTheReboundAndAnEarlierOneHurts) {
    const auto [hitOn, then] = GetParam();
    // The rebound's strikes knock down: an opponent with the whole set of hurt labels.
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    ASSERT_TRUE(startAction("Ember_Ward"));
    ASSERT_TRUE(until(hitOn));
    ASSERT_TRUE(hitOnce("k1", 40));
    ASSERT_TRUE(waitFor([&] { return label() == then; }, 20)) << label();
    // Only the armed hit has a sequence to follow; the early one is finished once the hurt label
    // shows.
    if (std::string(then) == "Rebound_Ember") {
        ASSERT_TRUE(until(1566));
        EXPECT_TRUE(superScreenOpen());
        EXPECT_TRUE(faceShown()) << "the portrait 岚生1";
        ASSERT_TRUE(backInNeutral(1200)) << label() << " " << frame() << ": lands and returns to neutral";
    }
    noScriptErrors();
}

// The two frames bracket the arming: not yet on 1420, armed by 1430. Moving it within that gap
// would not fail the test. The names are built from the frame because gtest needs them unique and
// plain, so two cases on the same frame would clash.
INSTANTIATE_TEST_SUITE_P(Frames, WallCrashStanceTest, testing::Values(StanceHit{1420, "被打"}, StanceHit{1430, "Rebound_Ember"}),
                         [](const auto& p) { return "HitOnFrame" + std::to_string(p.param.hitOn); });

TEST_F(WallCrashFighterTest, TheDefenceBuffRaisesTheRateAndOpensEveryGroundSlot) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // Taken before the move because the buff is checked as an addition: a starting rate of 1 would
    // have to read 3.5.
    const double rate = me()->defenseRate;
    ASSERT_TRUE(startAction("Bark_Skin"));
    // The rate and slots are read 21 frames before the clip reaches the alternative stand on 3316,
    // so it is the move itself that opens them, not the return to standing.
    ASSERT_TRUE(until(3295));
    EXPECT_DOUBLE_EQ(me()->defenseRate, rate + 2.5);
    EXPECT_EQ(action().attack, "砍1");
    EXPECT_EQ(action().zhao2, "招2");
    ASSERT_TRUE(until(3316)) << "on to the alternative stand";
    EXPECT_EQ(label(), "站立2");
    noScriptErrors();
}

}  // namespace
