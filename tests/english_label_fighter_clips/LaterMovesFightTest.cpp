// The English-label fighter's later moves in real fights against the plain fighter: the
// skill-2 chain's throws on each press in time, the cool-downs that lock the chain (and
// "Shadow_Dash" with it) and "招1", the catch that takes the opponent and steps to its far
// side (the near side by a stage edge) or whiffs from afar, the travelling blast's flight
// and burst, the wall-impact request that holds the opponent only after "k2", and the long
// "I_AM_ZENITH" that keeps the camera on the fighter until it gives it back while the round
// clock runs.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "data/GameRunDataVO.h"
#include "data/TeamVO.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "map/MapMain.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/MovieClip.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "support/MovieRig.h"

namespace {

class LaterMovesFightTest : public testsupport::MovieRig {
protected:
    void enter() {
        ASSERT_NO_FATAL_FAILURE(fight("englishLabelFighter", "", {}, "plainFighter"));
        runtime.stage()->addChild(gameRoot);  // on show, as in the game: what is laid on it plays
    }
    // The fighter at `x` facing right, the opponent `gap` ahead facing it.
    void placeAt(double x, double gap) {
        me()->x(x);
        me()->direct(1);
        opponent()->x(x + gap);
        opponent()->direct(-1);
        frames(1);
    }
    std::shared_ptr<qarn::FighterAttacker> attackClip(const std::string& name) const {
        return qarn::GameCtrl::I()->getAttacker(name, me()->team()->id);
    }
    static rt::MovieClipPtr clipOf(const std::shared_ptr<qarn::FighterAttacker>& a) {
        return a ? std::dynamic_pointer_cast<rt::MovieClip>(a->mc()) : nullptr;
    }
    // The clip launched as `instance` put on the character clip at (x, 0) and launched as a
    // frame script launches it, on the opponent when `onTarget`.
    std::shared_ptr<qarn::FighterAttacker> launch(const std::string& instance, bool onTarget, double x = 0) {
        rt::MovieClip::DeferFirstFrames asAScriptDoes;
        auto cls = clip()->movie()->space()->find("englishLabelFighter::linked::" + instance);
        if (!cls) return nullptr;
        auto made = cls->newInstanceAs<rt::MovieClip>();
        made->name = instance;
        made->x = x;
        clip()->addChild(made);
        auto how = rt::make<rt::Object>();
        how->set("applyG", false);
        if (onTarget) {
            for (const char* axis : {"x", "y"}) {
                auto at = rt::make<rt::Object>();
                at->set("moveToTarget", true);
                at->set("offset", 0);
                how->set(axis, rt::Value(at));
            }
        }
        machine().addAttacker(instance, rt::Value(how));
        return attackClip(instance);
    }
    // Launches the wall-impact request and runs it past its frame 53; whether the opponent
    // then has no gravity.
    bool opponentFloatsAfterTheRequest(bool onTarget) {
        auto request = launch("Spring", onTarget);
        EXPECT_TRUE(request);
        if (!request) return false;
        EXPECT_TRUE(waitFor([&] { return !attackClip("Spring") || clipOf(request)->currentFrame() >= 54; }, 800));
        EXPECT_TRUE(attackClip("Spring")) << "still in the fight";
        frames(1);
        return !opponent()->isApplyG;
    }
    // A dash step and back to neutral.
    void stepAndStand() {
        press({"dash"});
        ASSERT_TRUE(waitFor([&] { return label() == "瞬步"; }, 10));
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 100));
    }
    double rightEnd() const { return ctrl()->gameState->getMap()->right; }
    void noScriptErrors() const {
        for (const auto& line : scriptErrors()) ADD_FAILURE() << line;
    }
};

// Up and attack (skill 2) from each throw's follow-up frame on throws the next at once; after
// the fifth the skill-2 cool-down keeps the chain from starting again for 56 ticks, and the
// next return to neutral after them opens it again.
TEST_F(LaterMovesFightTest, TheSkillTwoChainThrowsOnEachPressInTimeAndTheCoolDownLocksItAfterTheFifth) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(150, 600);
    press({"up", "attack"});
    ASSERT_TRUE(waitFor([&] { return label() == "砍技2"; }, 10));
    const std::pair<int, const char*> links[] = {{2259, "砍技21"}, {2281, "砍技22"}, {2303, "砍技23"}, {2325, "砍技24"}};
    for (const auto& [followUp, next] : links) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(until(followUp + 1, 200));
        press({"up", "attack"});
        ASSERT_TRUE(waitFor([&] { return label() == next; }, 6)) << "at once";
    }
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    frames(20);
    press({"up", "attack"});
    frames(4);
    EXPECT_EQ(label(), "站立") << "locked by the cool-down";
    frames(120);
    ASSERT_NO_FATAL_FAILURE(stepAndStand());
    press({"up", "attack"});
    EXPECT_TRUE(waitFor([&] { return label() == "砍技2"; }, 10));
    noScriptErrors();
}

// "招1" (skill) locks itself for 266 ticks once its cool-down is launched; the next return
// to neutral after them opens it again.
TEST_F(LaterMovesFightTest, ZhaoOneCannotStartAgainUntilItsCoolDownEnds) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(150, 600);
    press({"skill"});
    ASSERT_TRUE(waitFor([&] { return label() == "招1"; }, 10));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    frames(380);
    press({"skill"});
    frames(4);
    EXPECT_EQ(label(), "站立") << "still locked 190 ticks on";
    frames(200);
    ASSERT_NO_FATAL_FAILURE(stepAndStand());
    press({"skill"});
    EXPECT_TRUE(waitFor([&] { return label() == "招1"; }, 10));
    noScriptErrors();
}

// "砍3" that lands opens "Shadow_Dash" on skill 2, except while the skill-2 cool-down runs.
TEST_F(LaterMovesFightTest, TheSkillTwoCoolDownKeepsShadowDashClosed) {
    ASSERT_NO_FATAL_FAILURE(enter());
    for (const bool coolingDown : {false, true}) {
        SCOPED_TRACE(coolingDown ? "cooling down" : "free");
        ASSERT_TRUE(waitFor([this] { return opponent()->actionState == 0 && !opponent()->isInAir; }, 2000));
        if (coolingDown) {
            placeAt(300, 600);
            ASSERT_TRUE(startAction("砍技24"));
            ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 100));
        }
        placeAt(400, 70);
        ASSERT_TRUE(startAction("砍3"));
        ASSERT_TRUE(until(1926, 200));
        press({"up", "attack"}, 1);
        frames(1);
        EXPECT_EQ(label() == "Shadow_Dash", !coolingDown) << label();
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 400));
    }
    noScriptErrors();
}

TEST_F(LaterMovesFightTest, TheCatchTakesANearOpponentAndStepsToItsFarSide) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(300, 70);
    ASSERT_TRUE(startAction("摔1"));
    ASSERT_TRUE(waitFor([&] { return label() == "Shadow_Step" || label() == "MISS"; }, 200));
    EXPECT_EQ(label(), "Shadow_Step");
    ASSERT_TRUE(until(2407, 400));
    EXPECT_GT(me()->x(), opponent()->x()) << "beyond it";
    EXPECT_NEAR(me()->x(), opponent()->x() + 30, 8) << "about 30 px (bodies push apart)";
    EXPECT_EQ(me()->direct(), -1) << "turned to face it";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 600));
    noScriptErrors();
}

TEST_F(LaterMovesFightTest, ByTheStageEdgeTheCatchStepsToTheNearSide) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(rightEnd() - 90, 70);
    ASSERT_TRUE(startAction("摔1"));
    ASSERT_TRUE(waitFor([&] { return label() == "Shadow_Step" || label() == "MISS"; }, 200));
    ASSERT_EQ(label(), "Shadow_Step");
    ASSERT_TRUE(until(2407, 400));
    EXPECT_LT(me()->x(), opponent()->x()) << "no room beyond it";
    noScriptErrors();
}

TEST_F(LaterMovesFightTest, ACatchFromAfarWhiffs) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(150, 500);
    ASSERT_TRUE(startAction("摔1"));
    ASSERT_TRUE(waitFor([&] { return label() == "Shadow_Step" || label() == "MISS"; }, 200));
    EXPECT_EQ(label(), "MISS");
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 40));
    noScriptErrors();
}

TEST_F(LaterMovesFightTest, TheTravellingBlastLeavesOnFrame25WithoutContact) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(100, 700);
    opponent()->x(rightEnd() - 20);
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return attackClip("Stellar") != nullptr; }, 30));
    auto shown = clipOf(attackClip("Stellar"));
    ASSERT_TRUE(waitFor([&] { return attackClip("Stellar") == nullptr; }, 200));
    EXPECT_EQ(shown->currentFrame(), 25) << "it left on its frame 25";
    noScriptErrors();
}

TEST_F(LaterMovesFightTest, TheTravellingBlastThatMeetsTheOpponentBurstsInPlaceUntilFrame185) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(300, 150);
    ASSERT_TRUE(startAction("招1"));
    ASSERT_TRUE(waitFor([&] { return attackClip("Stellar") != nullptr; }, 30));
    auto blast = attackClip("Stellar");
    ASSERT_TRUE(waitFor([&] { return clipOf(blast)->currentFrame() >= 30 || !attackClip("Stellar"); }, 120));
    ASSERT_TRUE(attackClip("Stellar")) << "it met the opponent before frame 25";
    const double x = blast->x();
    frames(20);
    EXPECT_NEAR(blast->x(), x, 2) << "it stands";
    auto shown = clipOf(blast);
    ASSERT_TRUE(waitFor([&] { return attackClip("Stellar") == nullptr; }, 800));
    EXPECT_EQ(shown->currentFrame(), 185);
    noScriptErrors();
}

// The wall-impact request on the opponent: its catch and blows end on the pull-back "k2",
// so frame 53 starts the wall watch (the opponent floats without gravity); launched far
// from the opponent it hurts nothing and frame 53 does nothing.
TEST_F(LaterMovesFightTest, TheWallRequestOnTheOpponentStartsTheWallWatch) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(150, 500);
    ASSERT_TRUE(opponentFloatsAfterTheRequest(true));
    noScriptErrors();
}

TEST_F(LaterMovesFightTest, TheWallRequestThatHurtNothingDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(150, 500);
    ASSERT_FALSE(opponentFloatsAfterTheRequest(false));
    noScriptErrors();
}

TEST_F(LaterMovesFightTest, IAmZenithKeepsTheCameraOnTheFighterUntilFrame4856) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(300, 80);
    ASSERT_TRUE(startAction("Highest"));
    ASSERT_TRUE(waitFor([&] { return label() == "I_AM_ZENITH" || label() == "MISS4"; }, 80));
    ASSERT_EQ(label(), "I_AM_ZENITH") << "sh21 landed";
    ASSERT_TRUE(until(3600, 200));
    EXPECT_DOUBLE_EQ(ctrl()->gameState->camera->getZoom(), 3);
    ASSERT_TRUE(until(4850, 4000));
    EXPECT_DOUBLE_EQ(ctrl()->gameState->camera->getZoom(), 3) << "for the whole scene";
    ASSERT_TRUE(until(4860, 40));
    EXPECT_NE(ctrl()->gameState->camera->getZoom(), 3) << "given back to both fighters";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 60));
    noScriptErrors();
}

// In a fight with a round clock (the opponent a second player who does nothing).
class ZenithClockTest : public LaterMovesFightTest {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_PEOPLE; }
};

TEST_F(ZenithClockTest, TheRoundClockRunsThroughIAmZenith) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(300, 80);
    ASSERT_TRUE(startAction("Highest"));
    ASSERT_TRUE(waitFor([&] { return label() == "I_AM_ZENITH" || label() == "MISS4"; }, 80));
    ASSERT_EQ(label(), "I_AM_ZENITH");
    const int before = ctrl()->gameRunData->gameTime;
    ASSERT_TRUE(until(4850, 4000));
    EXPECT_LE(ctrl()->gameRunData->gameTime, before - 40) << "about 43 seconds of the scene";
    noScriptErrors();
}

}  // namespace
