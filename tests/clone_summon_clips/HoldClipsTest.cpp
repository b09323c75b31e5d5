// The summoning fighter's holds: the forest hold and the guard counter pull the opponent
// into themselves from across the stage and pin it on every logic tick until they leave;
// the carrying super pins, drains and sets the poison gas on; the gas slows and drains.
#include <gtest/gtest.h>

#include "fighter/ctrler/FighterBuffCtrler.h"
#include "SummonClipRig.h"

namespace {

using summonclips::SummonClipRig;

// The helpers compare the opponent with a clip's child and find the clips that a launched one sets
// free, which join the fight as sprites of their own.
class HoldClipsTest : public SummonClipRig {
protected:
    // The opponent stands where the child "mc" of the launched clip is.
    ::testing::AssertionResult heldAtMc(const qarn::GameSpritePtr& sp) const {
        // Compared exactly, without a tolerance: a held opponent must stand on the child's very
        // position in both axes.
        if (opponent()->x() == childX(sp, "mc") && opponent()->y() == childY(sp, "mc")) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "opponent at " << opponent()->x() << "," << opponent()->y() << ", mc at "
                                             << childX(sp, "mc") << "," << childY(sp, "mc");
    }
    // Looks a sprite up by its display's name and gives the first match, or null when none is in
    // the fight.
    qarn::GameSpritePtr released(const std::string& name) const {
        for (const auto& sp : ctrl()->gameState->getGameSprites())
            if (auto d = sp->getDisplay(); d && d->name == name) return sp;
        return nullptr;
    }
};

TEST_F(HoldClipsTest, BothHoldsPullTheOpponentFromAcrossTheStageAndPinItEveryLogicTick) {
    ASSERT_NO_FATAL_FAILURE(enter());
    for (const char* name : {"lhys1", "gdwi"}) {
        SCOPED_TRACE(name);
        // Set again for each hold, so the second one also has to pull from a distance and not from
        // where the first left the opponent.
        opponent()->x(750);
        opponent()->getCtrler()->getMcCtrl()->idle();
        // The forest hold where the fighter stands; the counter at the opponent, 5 px up.
        auto hold = std::string(name) == "lhys1" ? launch(name, options(false)) : launch(name, options(false, atTarget(0), atTarget(-5)));
        ASSERT_TRUE(hold);
        frames(1);
        EXPECT_TRUE(heldAtMc(hold)) << "on the fight frame after its frame 1";
        // Each push of 40 px has to be undone within 12 frames; the wait is needed because a fight
        // frame need not bring a logic tick.
        for (int i = 0; i < 4; ++i) {
            opponent()->x(opponent()->x() + 40);  // it cannot step away: put back on the next logic tick
            EXPECT_TRUE(waitFor([&] { return bool(heldAtMc(hold)); }, 12)) << heldAtMc(hold);
        }
        ASSERT_TRUE(waitFor([&] { return !inFight(hold); }, 400));
        const double x = opponent()->x();
        // Pushed once more after the clip has left: a hold still at work would put the opponent
        // back by 40 px, far outside the tolerance of 5.
        opponent()->x(x + 40);
        frames(2);
        EXPECT_NEAR(opponent()->x(), x + 40, 5) << "free once the clip has left";
    }
    noScriptErrors();
}

TEST_F(HoldClipsTest, TheForestHoldSetsItsTopFreeToTheRightWhateverTheFacingAndLetsGoOnItsFrame78) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Facing left tells a fixed offset from a mirrored one: mirrored, "top" would stand at -20 px
    // and not at +20.
    me()->direct(-1);
    me()->x(600);
    auto hold = launch("lhys1", options(false));
    ASSERT_TRUE(untilClipFrame(hold, 12));
    auto top = released("top");
    ASSERT_TRUE(top) << "top is an attack clip of its own";
    EXPECT_EQ(top->direct(), -1);
    EXPECT_EQ(top->x(), hold->x() + 20) << "20 px to the right on screen";
    EXPECT_EQ(top->y(), hold->y() - 20);
    ASSERT_TRUE(untilClipFrame(hold, 77));
    // Three frames from 77 carry the clip past its frame 78.
    frames(3);
    EXPECT_FALSE(inFight(hold)) << "it removes itself on 78";
    EXPECT_TRUE(inFight(top)) << "top lives on";
    const double x = opponent()->x();
    opponent()->x(x + 30);
    frames(2);
    EXPECT_NEAR(opponent()->x(), x + 30, 5) << "not put back";
    noScriptErrors();
}

TEST_F(HoldClipsTest, TheCarryingSuperDrainsTheHeldOpponentGivesQiAndSetsThePoisonOn) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Starts from empty, so the gauge at the end shows just what was gained during the carry.
    me()->qi = 0;
    const double hp = opponent()->hp;
    auto carry = launch("hzj", options(false));
    ASSERT_TRUE(carry);
    frames(1);
    EXPECT_TRUE(heldAtMc(carry));
    ASSERT_TRUE(untilClipFrame(carry, 11));
    frames(2);
    auto flower = released("flower");
    ASSERT_TRUE(flower) << "the flower is set free on 11";
    EXPECT_EQ(flower->x(), carry->x());
    ASSERT_TRUE(untilClipFrame(carry, 54));
    auto poison = released("poison");
    ASSERT_TRUE(poison) << "the held opponent touches the area on 53";
    EXPECT_EQ(poison->x(), opponent()->x());
    EXPECT_EQ(poison->y(), opponent()->y() - 8);
    // Damage and qi are read only after the clip has left, when all its drain frames have run.
    ASSERT_TRUE(waitFor([&] { return !inFight(carry); }, 400));
    const double drained = hp - opponent()->hp;
    // 73 drain frames of 1 HP; the boxes' hits and the poison take more.
    EXPECT_GE(drained, 73);
    // 73 drain frames at 0.5 give 36.5; a lower bound, so qi gained in other ways does not fail
    // it.
    EXPECT_GE(me()->qi, 36.5) << "0.5 qi for each drain frame";
    noScriptErrors();
}

TEST_F(HoldClipsTest, ThePoisonGasSlowsOnceAndDrainsHalfAnHpPerTickAfterTheDefence) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // Read once before any gas, so a slow left over from one case and added to the next would show
    // as more than 5.
    const double speed = opponent()->getCtrler()->speed();
    struct Case {
        int gases;
        double defenseRate;
        double perTick;
    };
    // The defence rate scales the drain by 2 minus the rate: 1 leaves 0.5 whole, 1.9 leaves a
    // tenth, 0.05. Two gases drain twice as much but slow no further.
    for (const Case& c : {Case{1, 1, 0.5}, Case{2, 1, 1.0}, Case{1, 1.9, 0.05}}) {
        SCOPED_TRACE(c.gases);
        opponent()->hp = 1000;
        opponent()->defenseRate = c.defenseRate;
        std::vector<qarn::GameSpritePtr> gas;
        // Launched with no frame between them, so two gases run in step and gas[0] can time both.
        for (int i = 0; i < c.gases; ++i) gas.push_back(launch("PoisonGasClip", options(false, atTarget(0, true), atTarget(-8, true))));
        ASSERT_TRUE(untilClipFrame(gas[0], 7));
        EXPECT_EQ(opponent()->getCtrler()->speed(), speed - 5) << "slowed by 5, not more";
        const double at7 = opponent()->hp;
        ASSERT_TRUE(untilClipFrame(gas[0], 17));
        // Frame 7 has already drained when at7 is read, so frames 8 to 17 count: 10 ticks, 5 HP
        // for a single gas at rate 1.
        EXPECT_NEAR(at7 - opponent()->hp, 10 * c.perTick, 1e-9);
        ASSERT_TRUE(waitFor([&] { return !inFight(gas[0]); }, 400));
        // Both ends count, 157 - 7 + 1 = 151 ticks: 75.5 HP for the first case, 151 for two gases,
        // 7.55 for the third.
        EXPECT_NEAR(1000 - opponent()->hp, 151 * c.perTick, 1e-6) << "frames 7 to 157";
        opponent()->defenseRate = 1;
    }
    noScriptErrors();
}

TEST_F(HoldClipsTest, ThePoisonGasLeavesAnOpponentAtZeroStandingAndIgnoresAFlatDefence) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // At half an HP per tick 30 HP last 60 ticks, so the gas goes on draining at 0 and must not
    // take the HP below it.
    opponent()->hp = 30;
    auto gas = launch("PoisonGasClip", options(false, atTarget(0, true), atTarget(-8, true)));
    ASSERT_TRUE(waitFor([&] { return !inFight(gas); }, 400));
    EXPECT_EQ(opponent()->hp, 0);
    EXPECT_TRUE(opponent()->isAlive) << "the drain knocks out nobody by itself";
    opponent()->hp = 30;
    // As large as the drain of one tick, so 0.5 - 0.5 leaves nothing to take.
    opponent()->defense = 0.5;
    gas = launch("PoisonGasClip", options(false, atTarget(0, true), atTarget(-8, true)));
    ASSERT_TRUE(waitFor([&] { return !inFight(gas); }, 400));
    EXPECT_EQ(opponent()->hp, 30) << "a flat defence of 0.5 stops it";
    noScriptErrors();
}

}  // namespace
