// The cinematic fighter's basic moves, chains and skills, and its get-up, intro and
// closing, played through the engine from its roster entry.
#include <gtest/gtest.h>

#include <string>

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

// The third blow opens the fourth only when its "k2" landed; a missed one still opens the
// supers but not "砍4".
TEST_F(CinematicMovesTest, TheThirdBlowChainsOnlyWhenItsSecondCutLanded) {
    ASSERT_NO_FATAL_FAILURE(fight());
    opponent()->x(1400);
    ASSERT_TRUE(startAction("砍3"));
    ASSERT_TRUE(until(254, 60));
    EXPECT_NE(action().attack, std::optional<std::string>("砍4"));
    noScriptErrors();
}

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
    // Kept out of the opponent's reach while it lands beside it.
    ASSERT_TRUE(waitFor(
        [this] {
            me()->isAllowBeHit = false;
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

// A walk started while the counter stands at one (a tap before) turns into the run.
TEST_F(CinematicMovesTest, AWalkAfterATapTurnsIntoTheRun) {
    ASSERT_NO_FATAL_FAILURE(fight());
    root()->set("run", 1);
    ASSERT_TRUE(startAction("走"));
    ASSERT_TRUE(waitFor([this] { return label() == "跑" || label() == "跑loop"; }, 20));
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
