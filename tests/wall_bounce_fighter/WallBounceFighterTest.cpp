// The wall-bounce fighter through the engine, from its roster entry: its table and marker,
// the skill lock on its own super gauge, the wall bounce at both sides of the stage and its
// give-up, the speed lines and the HUD of its supers, and the intro and win variants it
// plays against the cinematic fighter, against itself and against an unmarked fighter
// (and the cinematic fighter's own reaction to it).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "fighter/FighterAction.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterCtrler.h"
#include "fighter/ctrler/FighterMcCtrler.h"
#include "fighter/models/FighterHitModel.h"
#include "fighter/models/HitVO.h"
#include "map/MapMain.h"
#include "state/GameState.h"
#include "support/MovieRig.h"
#include "ui/GameUI.h"
#include "ui/IGameUI.h"

namespace {

class WallBounceFighterTest : public testsupport::MovieRig {
protected:
    void fight(const std::string& opponentId = "dodgeFighter", const std::string& id = "wallBounceFighter") {
        ASSERT_NO_FATAL_FAILURE(MovieRig::fight(id, "", {}, opponentId));
        // The opponent stands still: no blow of its own cuts a long move short.
        opponent()->setActionCtrl(nullptr);
        frames(2);
    }
    bool standing() const { return label() == "站立"; }
    bool stageVisible() const { return ctrl()->gameState->getMap()->mapLayer->visible; }
    bool hudVisible() const { return ctrl()->gameState->gameUI->getUI()->getUI()->visible; }
    bool speedLinesUp() const {
        auto o = clip()->get("spdLi").as<rt::DisplayObject>();
        return o && o->parent();
    }
    // The opponent as the fighter's knock-away leaves it: hurt by `id`, flying.
    void knockedAwayBy(const std::string& id, int state = 22) {
        opponent()->hurtHit = model().getHitVO(id);
        opponent()->actionState = state;
    }
};

TEST_F(WallBounceFighterTest, TheSetUpRegistersTheTableTheFacesAndTheMarker) {
    ASSERT_NO_FATAL_FAILURE(fight());
    noKitProblems();
    EXPECT_TRUE(clip()->get("IS_WALLBOUNCER").toBool());
    EXPECT_FALSE(root()->get("IS_WALLBOUNCER").toBool()) << "the root carries no marker";
    EXPECT_EQ(me()->getCtrler()->speed(), 10);
    EXPECT_EQ(me()->getCtrler()->jumpPower(), 16);
    EXPECT_FALSE(model().getHitVO("sbs2")->checkDirect);
    EXPECT_TRUE(model().getHitVO("sbs")->checkDirect);
    for (const char* id : {"sh1", "sh2", "kbs5"}) EXPECT_TRUE(model().getHitVO(id)->isCatch()) << id;
    for (const char* id : {"kj1", "kj2"}) EXPECT_FALSE(model().getHitVO(id)->isCatch()) << id;
    for (const char* id : {"bs1", "sbs2", "kbs6", "cbs"}) EXPECT_TRUE(model().getHitVO(id)->isBisha()) << id;
    EXPECT_FALSE(model().getHitVO("sh22")->isBisha());
    noScriptErrors();
}

// The up + attack skill stays closed while the fighter's own gauge is 20 or less, however
// often neutral opens it again; above 20 neutral's opening stands.
class WallBounceLockTest : public WallBounceFighterTest, public testing::WithParamInterface<double> {};

TEST_P(WallBounceLockTest, ClosesTheUpSkillAtTwentyGaugeOrLess) {
    const double qi = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    me()->qi = qi;
    machine().idle();
    frames(3);
    ASSERT_TRUE(standing());
    if (qi <= 20)
        EXPECT_FALSE(action().skill2) << qi;
    else
        EXPECT_EQ(action().skill2.value_or(""), "砍技2") << qi;
    // A move's own opening is closed again on the next displayed frame.
    action().skill2 = "砍技2";
    frames(1);
    EXPECT_EQ(action().skill2.has_value(), qi > 20) << qi;
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Gauge, WallBounceLockTest, testing::Values(0.0, 20.0, 21.0));

// The knock-away that connects, sent to a side: sparks land on the opponent and, as it
// touches the side still flying, a crash stands on it; none of this after a guarded hit.
class WallBounceSideTest : public WallBounceFighterTest, public testing::WithParamInterface<bool> {};

TEST_P(WallBounceSideTest, AKnockAwayIntoEitherSideCrashesIntoTheWall) {
    const bool right = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto map = ctrl()->gameState->getMap();
    // The opponent already at the side it was knocked to; the bounce begins on the rush's frame.
    opponent()->x(right ? map->right - 5 : map->left + 5);
    me()->x(right ? map->right - 200 : map->left + 200);
    frames(3);
    ASSERT_TRUE(opponent()->getIsTouchSide());
    knockedAwayBy("sh22");
    machine().gotoAndPlay(rt::Value(840));
    frames(12);
    EXPECT_EQ(attackersNamed("wall"), 1);
    EXPECT_EQ(attackersNamed("xiao"), 0) << "the crash on the first frame leaves no spark to come";
    EXPECT_TRUE(opponent()->isApplyG) << "the crash gives the opponent its gravity back";
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Sides, WallBounceSideTest, testing::Bool());

TEST_F(WallBounceFighterTest, AGuardedKnockAwayStartsNoWallBounce) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto map = ctrl()->gameState->getMap();
    opponent()->x(map->right - 5);
    me()->x(map->right - 200);
    frames(3);
    opponent()->hurtHit = nullptr;
    machine().gotoAndPlay(rt::Value(1208));
    frames(12);
    EXPECT_EQ(attackersNamed("wall"), 0);
    EXPECT_EQ(attackersNamed("xiao"), 0);
    noScriptErrors();
}

// An opponent at a side but no longer hurt gets no crash: after the eleventh displayed
// frame its gravity is on again, and no crash comes later.
TEST_F(WallBounceFighterTest, AnOpponentNoLongerHurtFallsAgainAfterTheWindow) {
    ASSERT_NO_FATAL_FAILURE(fight());
    const auto map = ctrl()->gameState->getMap();
    opponent()->x(map->left + 5);
    me()->x(map->left + 200);
    frames(3);
    knockedAwayBy("cbs2", 0);
    machine().gotoAndPlay(rt::Value(1844));
    frames(5);
    EXPECT_FALSE(opponent()->isApplyG) << "the window holds the opponent's gravity off";
    frames(8);
    EXPECT_TRUE(opponent()->isApplyG);
    EXPECT_EQ(attackersNamed("wall"), 0);
    EXPECT_GE(attackersNamed("xiao"), 1) << "sparks land on the opponent while the window is open";
    frames(10);
    EXPECT_EQ(attackersNamed("wall"), 0);
    noScriptErrors();
}

// The great super puts the speed lines up over the fight screen; the return to neutral
// takes them off and shows the stage again.
TEST_F(WallBounceFighterTest, TheSpeedLinesComeOffWithTheReturnToNeutral) {
    ASSERT_NO_FATAL_FAILURE(fight());
    play("超必杀");
    frames(4);
    ASSERT_TRUE(speedLinesUp());
    machine().idle();
    frames(2);
    EXPECT_FALSE(speedLinesUp());
    EXPECT_TRUE(stageVisible());
    noScriptErrors();
}

// The falling super spins on in the air, looping, and goes on with its landing blow where
// it lands.
TEST_F(WallBounceFighterTest, TheFallingSuperLoopsInTheAirAndGoesOnWhereItLands) {
    ASSERT_NO_FATAL_FAILURE(fight());
    ASSERT_TRUE(startAction("上必杀"));
    ASSERT_TRUE(until(1893, 100));
    EXPECT_TRUE(me()->isInAir) << "lifted at once";
    // Higher up, the spin has time to loop before the landing.
    me()->y(me()->y() - 300);
    int loops = 0, last = frame();
    ASSERT_TRUE(waitFor(
        [&] {
            if (frame() < last && label() == "回旋星镖1") ++loops;
            last = frame();
            return label() == "超必杀2";
        },
        600));
    EXPECT_GE(loops, 1);
    EXPECT_FALSE(me()->isInAir);
    noScriptErrors();
}

// While the great super's rush runs, an opponent shown hurt is hittable again on the next
// displayed frame, also while the fight logic is paused (the listener runs on the frames).
TEST_F(WallBounceFighterTest, TheRushKeepsAHurtOpponentHittable) {
    // An opponent whose hurt shows on the engine's label (the dodge fighter's has its own).
    ASSERT_NO_FATAL_FAILURE(fight("plainFighter"));
    me()->x(opponent()->x() - 100);
    me()->direct(1);
    play("超必杀");
    ASSERT_TRUE(until(1724, 400));
    ASSERT_EQ(std::dynamic_pointer_cast<rt::MovieClip>(opponent()->mc())->get("mc").as<rt::MovieClip>()->currentLabel(), "被打");
    ctrl()->pause();
    opponent()->isAllowBeHit = false;
    frames(1);
    EXPECT_TRUE(opponent()->isAllowBeHit);
    ctrl()->resume();
    noScriptErrors();
}

// The quake of the three-part super hides the HUD and the stage and shows both again at
// its end; a missed second part returns to neutral with both in view.
TEST_F(WallBounceFighterTest, TheQuakeHidesTheHudAndTheStageAndShowsThemAgain) {
    ASSERT_NO_FATAL_FAILURE(fight());
    play("lodis");
    ASSERT_TRUE(until(1100, 200));
    EXPECT_FALSE(hudVisible());
    EXPECT_FALSE(stageVisible());
    ASSERT_TRUE(until(1204, 400));
    EXPECT_TRUE(hudVisible());
    EXPECT_TRUE(stageVisible());
    ASSERT_TRUE(waitFor([this] { return standing(); }, 100));
    machine().gotoAndPlay(rt::Value(1057));
    frames(3);
    EXPECT_TRUE(standing()) << "no landed second part: back to neutral";
    EXPECT_TRUE(hudVisible());
    noScriptErrors();
}

// The intro's variants by the opponent's marker: the mirror form against another
// wall-bounce fighter, its own form against the cinematic fighter, neither otherwise.
struct IntroCase {
    const char* opponent;
    const char* variant;  // nullptr: none
};

void PrintTo(const IntroCase& c, std::ostream* out) { *out << c.opponent; }

class WallBounceIntroTest : public WallBounceFighterTest, public testing::WithParamInterface<IntroCase> {};

TEST_P(WallBounceIntroTest, TheIntroTurnsByTheOpponentsMarker) {
    const IntroCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(fight(c.opponent));
    ASSERT_TRUE(startAction("开场"));
    bool mirror = false, cinematic = false;
    ASSERT_TRUE(waitFor(
        [&] {
            mirror = mirror || label() == "2wb";
            cinematic = cinematic || label() == "goat";
            return standing();
        },
        1200));
    EXPECT_EQ(mirror, c.variant && std::string(c.variant) == "2wb");
    EXPECT_EQ(cinematic, c.variant && std::string(c.variant) == "goat");
    EXPECT_TRUE(stageVisible());
    noScriptErrors();
}

INSTANTIATE_TEST_SUITE_P(Opponents, WallBounceIntroTest,
                         testing::Values(IntroCase{"dodgeFighter", nullptr}, IntroCase{"wallBounceFighter", "2wb"},
                                         IntroCase{"cinematicFighter", "goat"}),
                         [](const testing::TestParamInfo<IntroCase>& i) { return std::string(i.param.opponent); });

// The win always ends in its own pose against the cinematic fighter; otherwise it draws
// one of two poses and keeps the draw.
TEST_F(WallBounceFighterTest, TheWinEndsInItsOwnPoseAgainstTheCinematicFighter) {
    ASSERT_NO_FATAL_FAILURE(fight("cinematicFighter"));
    for (int round = 0; round < 4; ++round) {
        machine().gotoAndPlay(rt::Value("胜利"));
        ASSERT_TRUE(waitFor([this] { return frame() == 2767; }, 200)) << round;
        EXPECT_EQ(label(), "goat2");
        const double drawn = clip()->get("stand").toNumber();
        EXPECT_TRUE(drawn == 1 || drawn == 2) << drawn;
    }
    noScriptErrors();
}

TEST_F(WallBounceFighterTest, TheWinDrawsOneOfTwoPosesAgainstAnUnmarkedFighter) {
    ASSERT_NO_FATAL_FAILURE(fight());
    bool first = false, second = false;
    for (int round = 0; round < 40 && !(first && second); ++round) {
        machine().gotoAndPlay(rt::Value("胜利"));
        frames(3);
        const bool drawnFirst = clip()->get("stand").toNumber() == 1;
        EXPECT_EQ(label(), drawnFirst ? "胜利2" : "胜利");
        (drawnFirst ? first : second) = true;
    }
    EXPECT_TRUE(first && second);
    noScriptErrors();
}

// The cinematic fighter's intro closes in its special part against this fighter.
TEST_F(WallBounceFighterTest, TheCinematicFighterMeetsItWithItsSpecialIntro) {
    ASSERT_NO_FATAL_FAILURE(fight("wallBounceFighter", "cinematicFighter"));
    ASSERT_TRUE(startAction("开场"));
    bool special = false;
    ASSERT_TRUE(waitFor(
        [&] {
            special = special || label() == "specialIntro";
            return standing();
        },
        2400));
    EXPECT_TRUE(special);
    noScriptErrors();
}

}  // namespace
