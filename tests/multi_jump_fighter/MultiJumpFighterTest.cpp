// The multi-jump fighter through the engine, from its roster entry: its statistics and
// attack table as the fight reads them, the jump count it raises to seven and keeps, the
// air dive that ends on the floor, the carries that take the opponent from afar and strip
// its armour, the chain that keeps the opponent held, the gauge move, the supers' windows
// and the touch check that waits for the end of the dimming.
#include <vector>

#include "fighter/models/FighterHitModel.h"
#include "support/MovieRig.h"

namespace {

// Runs each test in a fresh fight against an idle opponent. The helpers poll the running fight
// with a limit instead of counting frames, so a state that never comes fails the test rather than
// hanging it.
class MultiJumpFighterTest : public testsupport::MovieRig {
protected:
    void SetUp() override {
        MovieRig::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it is checked
        // here before a fight is started on a broken rig.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(fight("multiJumpFighter", "", {}, "dodgeFighter"));
        // The opponent stands still: nothing plays it.
        opponent()->setActionCtrl(nullptr);
    }
    // The fixture opponent lacks the knock-down labels; only this movie's failures count.
    void TearDown() override {
        noScriptErrors("test.fighter::");
        MovieRig::TearDown();
    }
    // A carry shows as a move target on the machine; neutral clears it.
    bool carrying() const { return machine().getMoveTargetParam() != nullptr; }
    // The machine's remaining budget. The fighter's own jumpTimes is the count this budget is
    // refilled from, and the two differ until the next return to standing.
    int jumpsLeft() const { return machine().getAction()->jumpTimes; }
    bool standing() { return waitFor([&] { return label() == "站立"; }, 600); }
    // The spring-up move played to its end: the fighter stands with seven jumps.
    void springUp() {
        ASSERT_TRUE(startAction("砍技1"));
        ASSERT_TRUE(standing());
    }
    // Presses jump once the machine takes one (the jump slot or the quick air jump open)
    // and runs until the jump has risen or a few frames have passed; notes a landing.
    void jumpOnce() {
        // Held by reference, so the polling below sees the slots change.
        const auto& act = *machine().getAction();
        ASSERT_TRUE(waitFor([&] {
            landed = landed || !me()->isInAir;
            return act.jump || act.jumpQuick;
        }, 120));
        // The wait's result is ignored on purpose: a refused jump leaves the count as it was, and
        // the wait then simply runs out.
        const int before = jumpsLeft();
        press({"jump"}, 1);
        waitFor([&] { return jumpsLeft() != before; }, 8);
    }
    bool landed = false;
};

TEST_F(MultiJumpFighterTest, TheRosterEntrySetsFourStatisticsAndTheTableAsTheFightReadsIt) {
    auto& ctrler = *me()->getCtrler();
    EXPECT_EQ(ctrler.speed(), 10);
    EXPECT_EQ(ctrler.jumpPower(), 13.5);
    EXPECT_EQ(ctrler.heavy(), 4);
    EXPECT_EQ(ctrler.defenseType(), 1);
    EXPECT_EQ(me()->hpMax, 1000);
    EXPECT_EQ(me()->energyMax, 100);
    const auto& model = *ctrler.hitModel;
    EXPECT_EQ(model.getHitVO("jia9atm")->power, 20) << "the second registration holds";
    EXPECT_EQ(model.getHitVO("jia9atm")->hurtTime, 400);
    EXPECT_EQ(model.getHitVO("k2")->power, 8);
    EXPECT_EQ(model.getHitVO("k2")->hurtTime, 2000);
    EXPECT_EQ(model.getHitVO("kj1")->hurtTime, 0);
    for (const char* id : {"nbsiatm", "nbsi1atm", "nbsi2atm", "nbsi3atm", "nbsi5atm", "nbsi6atm", "cbs"})
        EXPECT_TRUE(model.getHitVO(id)->isBisha()) << id;
    // The counter-case: without it, a model that called every attack a super would pass the loop
    // above.
    EXPECT_FALSE(model.getHitVO("sb3atm")->isBisha());
    for (const char* id : {"sj122", "at1atm", "sh1", "sh2"}) EXPECT_TRUE(model.getHitVO(id)->isCatch()) << id;
}

TEST_F(MultiJumpFighterTest, TwoJumpsUntilTheSpringUpThenSevenBetweenTwoLandingsAndTheEighthRefused) {
    EXPECT_EQ(me()->jumpTimes, 2);
    EXPECT_EQ(jumpsLeft(), 2);
    ASSERT_TRUE(startAction("砍技1"));
    // One frame past 117, so that frame's script has run when the count is read.
    ASSERT_TRUE(until(118));
    EXPECT_EQ(me()->jumpTimes, 7) << "frame 117 raises the fighter's own count";
    EXPECT_EQ(jumpsLeft(), 2) << "the budget follows at the next return to standing";
    ASSERT_TRUE(until(133));
    EXPECT_EQ(me()->getCtrler()->hitModel->getHitVO("k2")->power, 8) << "frame 132 registers nothing";
    ASSERT_TRUE(standing());
    EXPECT_EQ(jumpsLeft(), 7);

    std::vector<int> left;
    // One press more than the budget: the first takes it from 7 to 6, the seventh from 1 to 0, and
    // the eighth finds nothing to take.
    for (int i = 0; i < 8; ++i) {
        ASSERT_NO_FATAL_FAILURE(jumpOnce());
        left.push_back(jumpsLeft());
        // The first press starts on the floor, which jumpOnce notes as a landing. The flag is
        // cleared once the fighter is airborne, so from then on it can only mean a real landing
        // between presses.
        if (i == 0) {
            ASSERT_TRUE(waitFor([&] { return me()->isInAir; }, 10));
            landed = false;
        }
    }
    EXPECT_FALSE(landed) << "all eight presses came between two landings";
    EXPECT_EQ(left, (std::vector<int>{6, 5, 4, 3, 2, 1, 0, 0})) << "the eighth jump is refused";
    ASSERT_TRUE(waitFor([&] { return !me()->isInAir; }, 600));
    ASSERT_TRUE(standing());
    EXPECT_EQ(jumpsLeft(), 7) << "the landing refills seven";
    EXPECT_EQ(me()->jumpTimes, 7) << "the count is kept";
}

TEST_F(MultiJumpFighterTest, TheAirDiveCannotBeHitUntilItLandsAndEndsOnTheFloor) {
    ASSERT_NO_FATAL_FAILURE(jumpOnce());
    ASSERT_TRUE(waitFor([&] { return me()->isInAir; }, 10));
    press({"skill"}, 1);
    ASSERT_TRUE(waitFor([&] { return frame() == 162; }, 30)) << label() << " " << frame();
    EXPECT_FALSE(me()->isAllowBeHit);
    // Speed times facing is positive for forward flight whichever way the fighter faces.
    EXPECT_GT(me()->getVecX() * me()->direct(), 20) << "flies forward";
    ASSERT_TRUE(waitFor([&] { return label() == "跳招3"; }, 300)) << "the landing plays 跳招3";
    EXPECT_FALSE(me()->isInAir);
    ASSERT_TRUE(standing());
    EXPECT_TRUE(me()->isAllowBeHit);
}

TEST_F(MultiJumpFighterTest, TheAirCarryTakesTheOpponentFromAnywhereAndLeavesTheFighterFacingLeft) {
    // Run from both sides, since the fighter must end up facing left even when the opponent began
    // on its right.
    for (auto [mine, theirs] : {std::pair{150.0, 750.0}, {750.0, 150.0}}) {
        ASSERT_TRUE(standing());
        me()->x(mine);
        opponent()->x(theirs);
        frames(1);
        ASSERT_TRUE(startAction("砍技22"));
        ASSERT_TRUE(until(453)) << label() << " " << frame();
        // Noted on 453, before the take: by 455 the carry has already moved the opponent to about
        // 70 in front of the fighter, which for a left-facing one is x - 70.
        const double spot = opponent()->x();
        ASSERT_TRUE(until(455)) << label() << " " << frame();
        EXPECT_TRUE(carrying()) << mine;
        EXPECT_NEAR(me()->x(), spot, 30) << "put on the opponent's spot";
        EXPECT_EQ(me()->direct(), -1) << mine;
        EXPECT_NEAR(opponent()->x(), me()->x() - 70, 25) << "held at move_mc";
        ASSERT_TRUE(standing());
        EXPECT_FALSE(carrying()) << "neutral ends the carry";
    }
}

TEST_F(MultiJumpFighterTest, TheGrabTakesAnOpponentAnywhereAheadStripsItsArmourAndLaunchesItsBurstEitherWay) {
    // The distance is signed from the fighter at 300, facing right: -200 puts the opponent at 100,
    // behind it, while 500 and 60 put it at 800 and 360, both ahead.
    struct Case {
        double ahead;
        bool taken;
    } cases[] = {{-200, false}, {500, true}, {60, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(standing());
        frames(60);  // the last burst out of the fight
        me()->x(300);
        opponent()->x(800);
        frames(1);
        // Counted anew for each case, because the burst is launched whether or not the grab takes
        // hold; the check is for exactly one more.
        const int bursts = attackersNamed("sbzj");
        ASSERT_TRUE(startAction("摔1")) << c.ahead;
        // Placed once the move runs, which keeps the fighter's facing.
        me()->direct(1);
        opponent()->x(300 + c.ahead);
        opponent()->isSteelBody = opponent()->isSuperSteelBody = true;
        ASSERT_TRUE(until(565)) << label() << " " << frame();
        EXPECT_EQ(carrying(), c.taken) << c.ahead;
        EXPECT_EQ(opponent()->isSteelBody, !c.taken) << c.ahead;
        EXPECT_EQ(opponent()->isSuperSteelBody, !c.taken) << c.ahead;
        EXPECT_EQ(attackersNamed("sbzj"), bursts + 1) << c.ahead;
        ASSERT_TRUE(standing());
        EXPECT_FALSE(carrying());
        // A missed grab leaves the armour on, so it is cleared here to keep it out of the next
        // case.
        opponent()->isSteelBody = opponent()->isSuperSteelBody = false;
    }
}

TEST_F(MultiJumpFighterTest, TheChainStripsArmourOutOfReachAndKeepsANearOpponentHeldThroughEveryFollowUp) {
    // 400 apart, the opponent is too far for the carry on 606 but not for the armour strip on 605,
    // which tells the two steps apart.
    me()->x(300);
    opponent()->x(700);
    opponent()->isSteelBody = true;
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(until(607));
    EXPECT_FALSE(opponent()->isSteelBody) << "frame 605 needs no reach";
    EXPECT_FALSE(carrying()) << "frame 606 does";
    ASSERT_TRUE(standing());

    // The second run puts the opponent 60 ahead on whichever side the fighter now faces, within
    // the carry's reach.
    opponent()->x(me()->x() + 60 * me()->direct());
    frames(1);
    ASSERT_TRUE(startAction("招3"));
    ASSERT_TRUE(until(617));
    EXPECT_TRUE(carrying());
    for (const char* next : {"招31", "招32", "招33"}) {
        press({"up", "skill"}, 1);
        ASSERT_TRUE(waitFor([&] { return label() == next; }, 30)) << next << " after " << label();
        frames(2);
        EXPECT_TRUE(carrying()) << next;
        // "招33" ends the chain, so there is no further window to wait for.
        if (std::string(next) != "招33") {
            // The frame on which this link takes the next press; waiting one frame longer lets its
            // script run before up and skill are pressed again.
            const int opens = std::string(next) == "招31" ? 631 : 660;
            ASSERT_TRUE(until(opens + 1)) << next;
        }
    }
    ASSERT_TRUE(standing());
    EXPECT_FALSE(carrying());
}

TEST_F(MultiJumpFighterTest, TheGaugeMovePlayedToItsEndAddsTwentyFive) {
    me()->qi = 0;
    ASSERT_TRUE(startAction("胜利"));
    ASSERT_TRUE(until(752));
    // The gain comes in two parts: 15 by this frame and 10 more by the return to standing. A move
    // cut short in between would keep only the first.
    EXPECT_EQ(me()->qi, 15);
    ASSERT_TRUE(standing());
    EXPECT_EQ(me()->qi, 25);
}

TEST_F(MultiJumpFighterTest, SupersOpenFromTheDashOnlyUntilItsStop) {
    me()->qi = 300;
    press({"dash"}, 1);
    ASSERT_TRUE(waitFor([&] { return frame() == 95; }, 30)) << label();
    const auto& act = *machine().getAction();
    // All three slots must be open here, while after the stop a single one left open fails the
    // check.
    EXPECT_TRUE(act.bisha && act.bishaUP && act.bishaSUPER);
    ASSERT_TRUE(until(101));
    EXPECT_FALSE(act.bisha || act.bishaUP || act.bishaSUPER) << "the dash's stop closes every slot";
}

TEST_F(MultiJumpFighterTest, TheTouchCheckPlaysSbOnlyOnceTheDimmingIsOver) {
    me()->qi = 300;
    me()->x(300);
    // Placed within touch from the start, so only the dimming can delay the change to "sb".
    opponent()->x(300 + 70 * me()->direct());
    frames(1);
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(800));
    EXPECT_TRUE(superScreenOpen());
    EXPECT_TRUE(faceShown()) << "洛普顿1 is registered";
    ASSERT_TRUE(until(828));
    EXPECT_EQ(label(), "必杀") << "the opponent stands on i0atm, but the dimming holds the check";
    ASSERT_TRUE(waitFor([&] { return label() == "sb"; }, 10)) << "touched from frame 829 on: " << frame();
    EXPECT_FALSE(superScreenOpen());
}

TEST_F(MultiJumpFighterTest, TheRisingSuperClimbsUntilItsDimmingAndThenFallsBack) {
    me()->qi = 300;
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(until(1040));
    const double rising = me()->y();
    ASSERT_TRUE(until(1050));
    // y grows downward, so climbing lowers it. Ten frames at 8 make about 80, and the bound of 40
    // leaves half of that as margin.
    EXPECT_LT(me()->y(), rising - 40) << "8 a frame upward";
    ASSERT_TRUE(until(1072));
    EXPECT_FALSE(superScreenOpen());
    // Taken once the dimming is over; a larger y twenty frames later means the fighter is falling.
    const double stopped = me()->y();
    frames(20);
    EXPECT_GT(me()->y(), stopped) << "the rise has stopped and gravity pulls";
    ASSERT_TRUE(waitFor([&] { return !me()->isInAir; }, 400)) << "down on the floor";
}

}  // namespace
