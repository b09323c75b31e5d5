// The cinematic fighter's basic moves, chains and skills, and its get-up, intro and
// closing, played through the engine from its roster entry.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "CinematicRig.h"
#include "ctrl/game_ctrls/GameCtrl.h"
#include "map/MapMain.h"
#include "state/GameState.h"

namespace {

class CinematicMovesTest : public cinematic::CinematicRig {
protected:
    bool shown(const char* overlay) const {
        auto o = clip()->get(overlay).as<rt::DisplayObject>();
        return o && o->parent();
    }
    bool stageVisible() const { return ctrl()->gameState->getMap()->mapLayer->visible; }
};

// The dash opens both teleport attacks only with more than 50 qi.
class CinematicDashTest : public CinematicMovesTest, public testing::WithParamInterface<double> {};

TEST_P(CinematicDashTest, OpensTheTeleportAttacksAboveFiftyQi) {
    const double qi = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = qi;
    ASSERT_TRUE(startAction("瞬步"));
    ASSERT_TRUE(until(54, 20));
    EXPECT_EQ(action().attack == std::optional<std::string>("瞬步击飞1"), qi > 50);
    EXPECT_EQ(action().zhao1 == std::optional<std::string>("瞬步击飞2"), qi > 50);
    ASSERT_TRUE(until(59, 20));
    EXPECT_FALSE(action().attack) << "the dash's stop closes the window";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Qi, CinematicDashTest, testing::Values(50.0, 51.0));

// The hidden chains count their middle steps: at two, both special slots lead to the
// finisher of the chain in progress; below, the other chain's next step is offered.
struct ChainCase {
    const char* move;
    int frame;
    double before;
    const char* second;
    const char* third;
};

class CinematicChainTest : public CinematicMovesTest, public testing::WithParamInterface<ChainCase> {};

TEST_P(CinematicChainTest, OffersTheFinisherOnBothSlotsAtACountOfTwo) {
    const ChainCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    clip()->set("countHidden", c.before);
    ASSERT_TRUE(startAction(c.move));
    ASSERT_TRUE(until(c.frame, 40));
    EXPECT_EQ(clipField("countHidden"), c.before + 1);
    EXPECT_EQ(action().zhao2, std::optional<std::string>(c.second));
    EXPECT_EQ(action().zhao3, std::optional<std::string>(c.third));
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 200));
    EXPECT_EQ(clipField("countHidden"), 0) << "the move's end clears the count";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Counts, CinematicChainTest,
                         testing::Values(ChainCase{"hid_wu2", 353, 0, "hid_su2", "hid_wu3"}, ChainCase{"hid_wu2", 353, 1, "hid_wu3", "hid_wu3"},
                                         ChainCase{"hid_su2", 410, 0, "hid_su3", "hid_wu1"}, ChainCase{"hid_su2", 410, 1, "hid_su3", "hid_su3"}));

// The third blow opens the fourth only when its "k2" landed, the fourth the fifth only
// when its "k3" landed; a missed one still opens its supers.
struct BlowCase {
    const char* move;
    int frame;
    const char* next;
    qarn::FighterAction::Input super;
};

class CinematicBlowTest : public CinematicMovesTest, public testing::WithParamInterface<BlowCase> {};

TEST_P(CinematicBlowTest, ChainsOnlyWhenItsCutLanded) {
    const BlowCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 1000 * me()->direct());
    ASSERT_TRUE(startAction(c.move));
    ASSERT_TRUE(until(c.frame, 60));
    EXPECT_NE(action().attack, std::optional<std::string>(c.next));
    EXPECT_TRUE(action().slot(c.super));
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Blows, CinematicBlowTest,
                         testing::Values(BlowCase{"砍3", 254, "砍4", qarn::FighterAction::Input::bisha},
                                         BlowCase{"砍4", 272, "砍5", qarn::FighterAction::Input::bishaAIR}));

// The first teleport attack lands at the opponent's height; against one above it the
// follow-up is the air attack, against one on the ground the first blow.
class CinematicTeleportTest : public CinematicMovesTest, public testing::WithParamInterface<bool> {};

TEST_P(CinematicTeleportTest, FollowsUpByTheOpponentsHeight) {
    const bool above = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight("dodgeFighter"));
    me()->qi = 100;
    opponent()->x(400);
    if (above) {
        opponent()->getCtrler()->getMcCtrl()->isApplyG(false);
        opponent()->y(me()->y() - 120);
    }
    ASSERT_TRUE(startAction("瞬步击飞1"));
    // Kept out of the opponent's reach while it lands beside it, and its cut kept from
    // landing, so that no hit adds to the qi it pays.
    ASSERT_TRUE(waitFor(
        [this] {
            me()->isAllowBeHit = false;
            opponent()->isAllowBeHit = false;
            return frame() >= 458;
        },
        40))
        << label() << " " << frame();
    EXPECT_EQ(clipField("isOnAir"), above ? 1 : 0);
    EXPECT_EQ(action().attack, std::optional<std::string>(above ? "跳砍" : "砍1"));
    EXPECT_EQ(me()->qi, 50) << "it costs 50 qi";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Heights, CinematicTeleportTest, testing::Bool());

// A walk turns into the run at its frame 11 when the walk counter already stands at one
// (a tap let go before the walk's frame 13) or at two (a dash's end); standing clears
// neither. A walk with no tap before stays a walk.
struct WalkCase {
    const char* before;
    bool runs;
};

class CinematicWalkTest : public CinematicMovesTest, public testing::WithParamInterface<WalkCase> {
protected:
    const char* forward() const { return me()->direct() > 0 ? "right" : "left"; }
};

TEST_P(CinematicWalkTest, TurnsIntoTheRunAfterATapOrADash) {
    const WalkCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 1000 * me()->direct());
    const std::string before = c.before;
    if (before == "tap") {
        press({forward()}, 2);
        EXPECT_EQ(root()->get("run").toNumber(), 1);
    } else if (before == "dash") {
        ASSERT_TRUE(startAction("瞬步"));
    }
    ASSERT_TRUE(standing(100));
    frames(30);
    hold({forward()});
    bool ran = false;
    ASSERT_TRUE(waitFor(
        [&] {
            ran = ran || label() == "跑" || label() == "跑loop";
            return ran || frame() > 20;
        },
        40));
    release();
    EXPECT_EQ(ran, c.runs);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Before, CinematicWalkTest,
                         testing::Values(WalkCase{"nothing", false}, WalkCase{"tap", true}, WalkCase{"dash", true}));

// A dash towards the side the fighter did not face plays the back-step at speed 10, and
// the back-step turns the fighter back to the side it faced.
TEST_F(CinematicMovesTest, ADashTheOtherWayBacksOffFacingTheFormerSide) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const int facing = me()->direct();
    press({facing > 0 ? "left" : "right", "dash"}, 1);
    ASSERT_TRUE(waitFor([this] { return label() == "后撤步"; }, 10)) << label();
    EXPECT_EQ(me()->speed, 10);
    ASSERT_TRUE(until(71, 20));
    EXPECT_EQ(me()->direct(), facing);
    ASSERT_TRUE(waitFor([this] { return label() == "站立"; }, 60));
    EXPECT_EQ(me()->direct(), facing);
    noScriptErrors();
}

// The first blows stop after their short lunge, whether or not they reach the opponent.
class CinematicLungeTest : public CinematicMovesTest, public testing::WithParamInterface<std::tuple<const char*, double>> {};

TEST_P(CinematicLungeTest, StopsAfterTheLunge) {
    const auto [move, distance] = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    opponent()->x(me()->x() + distance * me()->direct());
    ASSERT_TRUE(startAction(move));
    const int stop = std::string(move) == "砍1" ? 204 : 222;
    bool hurt = false;
    const auto watch = [&](int f) {
        return waitFor([&] {
            hurt = hurt || opponent()->actionState == 21;
            return frame() >= f;
        }, 20);
    };
    ASSERT_TRUE(watch(stop - 1));
    EXPECT_NE(me()->getVecX(), 0) << "lunging";
    ASSERT_TRUE(watch(stop));
    EXPECT_EQ(me()->getVecX(), 0);
    ASSERT_TRUE(watch(stop + 4));
    EXPECT_EQ(me()->getVecX(), 0);
    EXPECT_EQ(hurt, distance < 200);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Blows, CinematicLungeTest,
                         testing::Combine(testing::Values("砍1", "砍2"), testing::Values(110.0, 500.0)));

// The first skill rises when it starts on the ground and flies level when it starts in
// the air (the jump's `isOnAir`).
class CinematicFirstSkillTest : public CinematicMovesTest, public testing::WithParamInterface<bool> {};

TEST_P(CinematicFirstSkillTest, RisesFromTheGroundAndFliesLevelInTheAir) {
    const bool air = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 1000 * me()->direct());
    ASSERT_TRUE(startAction("砍技1"));
    if (air) clip()->set("isOnAir", 1);
    ASSERT_TRUE(until(488, 20));
    EXPECT_EQ(me()->getVecX() * me()->direct(), 20);
    if (air)
        EXPECT_EQ(me()->getVecY(), 0);
    else
        EXPECT_LT(me()->getVecY(), -5);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Start, CinematicFirstSkillTest, testing::Bool());

// The leaping flame burst's own -5 has no floor: below 5 qi the gauge stands under none
// for the rest of the script, so its -10 spends nothing (the fight puts a gauge under none
// back to none at the frame's end); from 15 qi up both are paid.
TEST_F(CinematicMovesTest, TheLeapingFlameBurstSpendsItsTenOnlyWhenTheFiveLeavesIt) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(me()->x() + 1000 * me()->direct());
    struct Case {
        double qi;
        double left;
    };
    for (const Case c : {Case{3, 0}, Case{12, 7}, Case{15, 0}, Case{30, 15}}) {
        SCOPED_TRACE(c.qi);
        ASSERT_TRUE(standing(100));
        me()->qi = c.qi;
        ASSERT_TRUE(startAction("砍技24"));
        ASSERT_TRUE(until(641, 40));
        EXPECT_DOUBLE_EQ(me()->qi, c.left);
    }
    noScriptErrors();
}

// At 30 % HP or less the knock-down's get-up goes on to the second get-up; above it, the
// get-up ends in neutral. The own attack clips are swept from the fight meanwhile.
class CinematicGetUpTest : public CinematicMovesTest, public testing::WithParamInterface<double> {};

TEST_P(CinematicGetUpTest, GoesOnToTheSecondAtThirtyPercentAndSweepsTheOwnClips) {
    const double hp = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->hp = hp;
    ASSERT_NO_FATAL_FAILURE(launch("coolDownBishaUP", "CooldownBishaUP"));
    frames(2);
    ASSERT_TRUE(machine().getAttacker("CooldownBishaUP"));
    ASSERT_TRUE(startAction("起身"));
    ASSERT_TRUE(until(2121, 60));
    EXPECT_FALSE(machine().getAttacker("CooldownBishaUP")) << "swept from the fight";
    bool second = false;
    ASSERT_TRUE(waitFor(
        [&] {
            second = second || label() == "起身2";
            return label() == "站立";
        },
        200));
    EXPECT_EQ(second, hp <= 600);
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Hp, CinematicGetUpTest, testing::Values(600.0, 601.0));

// The intro hides the stage, shows its cut-ins and shows the stage again at its end:
// against a wall fighter it closes with its special part and the other line.
class CinematicIntroTest : public CinematicMovesTest, public testing::WithParamInterface<bool> {};

TEST_P(CinematicIntroTest, ClosesInItsSpecialPartOnlyAgainstAWallFighter) {
    const bool wall = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight(wall ? "wallbouncer_fighter" : ""));
    ASSERT_TRUE(startAction("开场"));
    ASSERT_TRUE(until(2200, 40));
    EXPECT_FALSE(stageVisible());
    EXPECT_TRUE(shown("intro1"));
    bool special = false, ordinary = false;
    ASSERT_TRUE(waitFor(
        [&] {
            special = special || shown("intro4");
            ordinary = ordinary || shown("intro3");
            return label() == "站立";
        },
        2000));
    EXPECT_EQ(special, wall);
    EXPECT_EQ(ordinary, !wall);
    EXPECT_TRUE(stageVisible());
    EXPECT_FALSE(shown("intro3") || shown("intro4") || shown("speedline1"));
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Opponents, CinematicIntroTest, testing::Bool());

// The engine's skip of the intro sends the fighter to neutral: the standing frame's
// clean-up takes the cut-ins and speed lines away and shows the stage again.
TEST_F(CinematicMovesTest, AnIntroCutShortLeavesNoCutInBehind) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("开场"));
    ASSERT_TRUE(until(2280, 200));
    ASSERT_TRUE(shown("intro2") && shown("speedline1"));
    ASSERT_FALSE(stageVisible());
    machine().idle();
    frames(2);
    for (const char* overlay : {"intro1", "intro2", "intro3", "intro4", "speedline1"}) EXPECT_FALSE(shown(overlay)) << overlay;
    EXPECT_TRUE(stageVisible());
    noScriptErrors();
}

// Armed by a clone rush, the wall watch hands one wall impact to the fight when the
// opponent meets a side, however long it stays there.
TEST_F(CinematicMovesTest, TheClonesWallWatchMakesOneImpactPerArming) {
    ASSERT_NO_FATAL_FAILURE(fight("dodgeFighter"));
    const double side = ctrl()->gameState->getMap()->right;
    opponent()->x(side + 100);
    play("1348");
    ASSERT_TRUE(waitFor(
        [&] {
            opponent()->x(side + 100);
            return frame() >= 1360;
        },
        60));
    EXPECT_EQ(attackersNamed("wallImpact"), 1);
    EXPECT_EQ(clipField("countWallHitBisha"), 1);
    noScriptErrors();
}

// The closing pose switches the fight's actions off and holds its last frame.
TEST_F(CinematicMovesTest, TheClosingPoseSwitchesActionsOffAndHoldsItsLastFrame) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ctrl()->actionEnable = true;
    ASSERT_TRUE(startAction("胜利"));
    frames(2);
    EXPECT_FALSE(ctrl()->actionEnable);
    ASSERT_TRUE(until(3005, 400));
    frames(20);
    EXPECT_EQ(frame(), 3005);
    noScriptErrors();
}

}  // namespace
