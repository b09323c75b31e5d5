// The shield fighter through the engine, from its roster entry: its attack table, the
// template's settings put back on every return to neutral with its own speed of 8, the
// quick-tap run, the dash that becomes a back-step, the wall crash with its countdown and
// give-up, the shield that turns hits into "Boundless", the cool-down of special 1, the
// energy charge and the defence buff.
#include "fighter/ctrler/FighterCtrler.h"
#include "rt/Random.h"
#include "support/TemplateFighterRig.h"

namespace {

// Binds the shared rig to the shield fighter's description. Helpers used below but not defined
// here, such as tapThenHoldForward and expectWallCrash, are inherited, so changing one in the rig
// changes what these tests prove.
class ShieldFighterTest : public testsupport::TemplateFighterRig {
protected:
    ShieldFighterTest() : TemplateFighterRig(testsupport::shieldFighter) {}
};

TEST_F(ShieldFighterTest, TheAttackTableKeepsTheLaterEntryOfAnIdAndTheEmptyId) {
    // An ASSERT inside a helper returns only from that helper. The wrapper ends the test as well,
    // so nothing below runs on a fight that failed to start.
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto& model = *me()->getCtrler()->hitModel;
    // Fatal on purpose: the lines below dereference this record, and a missing one would crash the
    // run instead of failing the test.
    ASSERT_TRUE(model.getHitVO("zh11"));
    EXPECT_DOUBLE_EQ(model.getHitVO("zh11")->power, 9.5) << "the second registration of zh11 replaces the first";
    EXPECT_EQ(model.getHitVO("zh11")->hitType, 2);
    EXPECT_EQ(model.getHitVO("sbs2")->hurtTime, 100) << "a cut's hurt below 100 is raised to 100";
    EXPECT_FALSE(model.getHitVO("sbs2")->checkDirect);
    ASSERT_TRUE(model.getHitVO("")) << "the entry under the empty id";
    EXPECT_DOUBLE_EQ(model.getHitVO("")->power, 110);
    EXPECT_EQ(me()->getCtrler()->speed(), 8) << "the registered 10 is held at 8 by the speed listener";
    noScriptErrors();
}

TEST_F(ShieldFighterTest, EveryReturnToNeutralPutsBackSpeedEightTheHeavyHitFreezesAndTheFiveQiSuper) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // The second pass shows that the reset belongs to every return. Settings put back just once,
    // at the start of the fight, would fail it.
    for (int round = 0; round < 2; ++round) {
        // Spoiled before the move starts, so correct freezes found afterwards can only have been
        // put back on the way to neutral.
        spoilHitFreezes();
        ASSERT_TRUE(startAction("砍1"));
        // 20 is neither the registered 10 nor the held 8, so reading 8 at the end proves that the
        // value was overwritten.
        me()->getCtrler()->speed(20);
        // Two frames, because the start of the move clears the slots and the price of 5 returns
        // one frame later.
        frames(2);
        EXPECT_EQ(action().bishaQi, 5) << "the listener puts 5 back on the frame after the slots were cleared";
        ASSERT_TRUE(backInNeutral()) << label() << " " << frame();
        frames(1);
        expectHitFreezesPutBack();
        EXPECT_EQ(me()->getCtrler()->speed(), 8);
        EXPECT_EQ(action().bishaQi, 5);
        EXPECT_EQ(action().bishaUPQi, 100) << "the up-super's price is not touched";
    }
    noScriptErrors();
}

TEST_F(ShieldFighterTest, TwoQuickTapsStartTheRunAndALongWalkDoesNot) {
    ASSERT_NO_FATAL_FAILURE(fight());
    for (auto [what, firstHold, runs] : quickTaps) {
        // The branch below follows what happened, not what the row expected, so a row that fails
        // here still has its speed checked against the matching state.
        const bool ran = tapThenHoldForward(firstHold);
        EXPECT_EQ(ran, runs) << what;
        if (ran) {
            // The speed has to be read in this early window: the run later slows, and the next
            // test finds 14 at frame 66.
            ASSERT_TRUE(waitFor([this] { return frame() >= 43 && frame() <= 45; }, 20));
            EXPECT_EQ(me()->getCtrler()->speed(), 17) << what << ": the speed listener is off";
        } else {
            EXPECT_EQ(me()->getCtrler()->speed(), 8) << what << ": the listener keeps the walk at 8";
        }
        // A key left held would carry on into the return to neutral and spoil the first tap of the
        // next row.
        release();
        frames(4);
        ASSERT_NO_FATAL_FAILURE(toNeutral());
        EXPECT_EQ(me()->getCtrler()->speed(), 8) << what;
    }
    noScriptErrors();
}

TEST_F(ShieldFighterTest, TheRunSlowsToFourteenAndSendsItsGustsFromFrame53OnNotOnFrame50) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // Starting far left leaves room for the run to the right to reach frame 66.
    me()->x(100);
    // The quick double tap: three frames down, four frames up, then the second press, which stays
    // held.
    press({"right"}, 3);
    frames(4);
    hold({"right"});
    ASSERT_TRUE(waitFor([this] { return label() == "跑"; }, 30)) << label();
    // Frame 51 lies between the two frames in question. A gust sent on 50 would already be counted
    // here, and those from 53 on are not yet.
    ASSERT_TRUE(until(51));
    EXPECT_EQ(attackersNamed("TT"), 2) << "only the run start's two";
    EXPECT_EQ(attackersNamed("TT2"), 0);
    ASSERT_TRUE(until(66));
    release();
    EXPECT_EQ(attackersNamed("TT"), 12);
    EXPECT_EQ(attackersNamed("TT2"), 5);
    EXPECT_EQ(me()->getCtrler()->speed(), 14);
    noScriptErrors();
}

TEST_F(ShieldFighterTest, TheIntroAndTheWinPlayTheirAlternativeAboutHalfTheTime) {
    ASSERT_NO_FATAL_FAILURE(fight());
    struct Draw {
        const char* label;
        const char* alternative;
    };
    for (auto [shown, alternative] : {Draw{"开场", "Intro2"}, Draw{"胜利", "Win2"}}) {
        // Seeded anew for each label, so the 20 draws repeat exactly and do not depend on how many
        // numbers were drawn before.
        rt::seedRandom(5);
        int alternatives = 0;
        for (int i = 0; i < 20; ++i) {
            play(shown);
            frames(8);
            if (label() == alternative) ++alternatives;
            ASSERT_NO_FATAL_FAILURE(toNeutral());
        }
        // Half of 20 draws is 10; 4 to 16 pass. The bounds catch an alternative that plays nearly
        // always or hardly at all, not a slightly uneven chance.
        EXPECT_GT(alternatives, 3) << alternative;
        EXPECT_LT(alternatives, 17) << alternative;
    }
    noScriptErrors();
}

TEST_F(ShieldFighterTest, ADashAwayFromTheFacingBecomesTheBackStepThatEndsFurtherBackFacingAsBefore) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // The rest depends on facing right: "left" is then the key away from the facing, and forward
    // means a growing x.
    ASSERT_EQ(me()->direct(), 1);
    struct Dash {
        std::set<std::string> keys;
        const char* shown;
    };
    for (const auto& [dashKeys, shown] : {Dash{{"dash"}, "瞬步"}, Dash{{"left", "dash"}, "后撤步"}}) {
        me()->x(400);
        frames(2);
        const double x = me()->x();
        ASSERT_TRUE(dashBy(dashKeys)) << shown;
        EXPECT_EQ(label(), shown);
        ASSERT_TRUE(backInNeutral()) << shown;
        EXPECT_EQ(me()->direct(), 1) << shown << ": facing as before the dash";
        // Converted to std::string because comparing two char pointers would compare addresses.
        // From x 400, the dash must end beyond 460 and the back-step below 280, which leaves 20 px
        // of slack on its 140.
        if (std::string(shown) == "瞬步")
            EXPECT_GT(me()->x(), x + 60) << "forward at three times the speed";
        else
            EXPECT_LT(me()->x(), x - 120) << "the 140 px step back";
        ASSERT_NO_FATAL_FAILURE(toNeutral());
    }
    noScriptErrors();
}

TEST_F(ShieldFighterTest, TheLastGroundBlowDrivesTheOpponentIntoTheWallWhereItCrashes) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    me()->x(500);
    opponent()->x(590);
    frames(2);
    ASSERT_TRUE(startAction("砍8"));
    ASSERT_TRUE(until(1060));
    ASSERT_EQ(opponentHurt(), "B120");
    ASSERT_NO_FATAL_FAILURE(expectWallCrash(82));
    noScriptErrors();
}

TEST_F(ShieldFighterTest, HeldAwayFromTheSidesTheOpponentFloatsEightyOneFramesThenTheWatchGivesUp) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    me()->x(430);
    opponent()->x(520);
    frames(2);
    ASSERT_TRUE(startAction("砍8"));
    ASSERT_TRUE(until(1059));
    // 520 is where the opponent was placed, so holding it there keeps the blow from carrying it to
    // a side.
    const int floating = floatingHeldAt(520, 140);
    ASSERT_EQ(opponentHurt(), "B120");
    EXPECT_NEAR(floating, 81, 1) << "the countdown of 80, and one frame more";
    EXPECT_TRUE(opponent()->isApplyG) << "it falls again";
    EXPECT_EQ(attackersNamed("wall"), 0) << "no crash";
    noScriptErrors();
}

TEST_F(ShieldFighterTest, WhileTheShieldLivesAHitPlaysBoundlessAndHurtsNothingAndAfterwardsHitsHurtAgain) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([this] { return attackersNamed("IMMORTAL") > 0; }, 200));
    ASSERT_TRUE(backInNeutral(40));
    frames(2);
    // Taken once and used for both hits. The check under the shield proves it unchanged, so it is
    // still the right base for the later loss.
    const double hp = me()->hp;
    ASSERT_TRUE(hitOnce("k1", 40));
    ASSERT_TRUE(waitFor([this] { return label() == "Boundless"; }, 10)) << label();
    EXPECT_DOUBLE_EQ(me()->hp, hp) << "no damage under the shield";
    ASSERT_TRUE(backInNeutral(60));
    // The shield's 300 frames run out.
    frames(700);
    // At two stage frames to an animation tick, the 700 just waited are 350 ticks, past the
    // shield's 300.
    ASSERT_NO_FATAL_FAILURE(toNeutral());
    ASSERT_TRUE(hitOnce("k1", 40));
    frames(2);
    EXPECT_LT(me()->hp, hp) << "hurt again once the shield is gone";
    EXPECT_NE(label(), "Boundless");
    noScriptErrors();
}

TEST_F(ShieldFighterTest, TheCoolDownKeepsSpecialOneClosedPastNeutralForAboutThirtySeconds) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_NO_FATAL_FAILURE(expectSpecialOneClosedAfterItsMove(200));
    press({"special"}, 2);
    frames(4);
    EXPECT_EQ(label(), "站立") << "special 1 does nothing";
    EXPECT_EQ(field("korvan"), 1);
    ASSERT_NO_FATAL_FAILURE(toNeutral());
    // An empty slot means closed. This neutral matters because a return to neutral is also what
    // opens the slot once the cool-down is over.
    EXPECT_FALSE(action().zhao1) << "still closed after the next neutral";
    // 897 animation ticks at 30 a second: about 1800 stage frames.
    frames(1900);
    // 897 ticks make 1794 stage frames, so 1900 leaves about a hundred spare. The wait alone is
    // not enough: the slot opens on the next arrival in neutral.
    ASSERT_NO_FATAL_FAILURE(toNeutral());
    EXPECT_EQ(action().zhao1, "招1") << "the neutral after the cool-down opens it";
    noScriptErrors();
}

TEST_F(ShieldFighterTest, TheEnergyChargeGivesSeventeenQiAndOpensItsFollowUp) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(chargeFromNoQi(1759));
    // The charge starts from no qi, so the total is the gain itself; the tiny tolerance only
    // absorbs floating-point rounding.
    EXPECT_NEAR(me()->qi, 17, 1e-9);
    EXPECT_EQ(action().zhao2, "Grim_Energy");
    noScriptErrors();
}

TEST_F(ShieldFighterTest, ASecondDefenceBuffWithinItsTimeDoesNotAddUp) {
    ASSERT_NO_FATAL_FAILURE(fight());
    // Read before the first use and kept for both. If the buffs added up, the second pass would
    // find this rate plus 1.0.
    const double rate = me()->defenseRate;
    for (int i = 0; i < 2; ++i) {
        play("招1");
        ASSERT_TRUE(until(1644));
        EXPECT_DOUBLE_EQ(me()->defenseRate, rate + 0.5) << "use " << i + 1;
        ASSERT_TRUE(backInNeutral(60));
    }
    noScriptErrors();
}

TEST_F(ShieldFighterTest, TheTurningStrikeTurnsTheOpponentsClipOnItsSideAndBack) {
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    // Looked up at each call instead of being kept, since a timeline child can be replaced by a
    // new instance when its parent's playhead moves.
    auto theirs = [this] { return opponent()->mc()->get("mc").as<rt::MovieClip>(); };
    ASSERT_TRUE(startAction("砍技11"));
    ASSERT_TRUE(until(1297));
    EXPECT_DOUBLE_EQ(theirs()->rotation, -90);
    ASSERT_TRUE(until(1313));
    EXPECT_DOUBLE_EQ(theirs()->rotation, 0);
    noScriptErrors();
}

}  // namespace

namespace {

// Built on the plain movie rig because its fight call also takes an extra roster entry, needed
// here for the marked opponent.
class ShieldMorvakTest : public testsupport::MovieRig {};

TEST_F(ShieldMorvakTest, AgainstAClipMarkedMorvakEveryReturnToNeutralPlaysItsIntroAndStillResets) {
    ASSERT_NO_FATAL_FAILURE(
        fight("shieldFighter", "", {{"morvak_fighter", "assets/test/fighter/morvak_fighter.movie", 1}}, "morvak_fighter"));
    int intros = 0;
    for (const char* move : {"MISS2", "MISS4"}) {
        play(move);
        // The usual wait for the standing label would not do here, because the return to neutral
        // jumps straight on to this intro.
        ASSERT_TRUE(waitFor([this] { return label() == "Intro_Vs_Morvak"; }, 60)) << move << ": " << label();
        ++intros;
        EXPECT_EQ(me()->getCtrler()->speed(), 8) << "the reset goes on after the jump";
        EXPECT_EQ(machine().getAction()->bishaQi, 5);
        // Its end returns to neutral, which plays it again from its start.
        ASSERT_TRUE(waitFor([this] { return frame() > 3690; }, 80));
        // The label is the same before and after the restart, so only the playhead can show it:
        // beyond 3690 first, then back below 3680.
        ASSERT_TRUE(waitFor([this] { return frame() < 3680; }, 40)) << label() << " " << frame();
        EXPECT_EQ(label(), "Intro_Vs_Morvak");
    }
    EXPECT_EQ(intros, 2);
    noScriptErrors();
}

}  // namespace
