// The English-label fighter's later moves in real fights against the plain fighter: the
// skill-2 chain's throws on each press in time, the cool-downs that lock the chain and
// "招1" and keep the follow-ups of their slots closed, the catch that takes the opponent
// and steps to its far side (the near side by a stage edge) or whiffs from afar, a guarded
// key hit counting as a miss, "Cherry_Blossom" at the first test after "cc2", the
// travelling blast's flight and burst, the wall-impact request that holds the opponent
// only after "k2", the time stop that leaves the fighter free while the opponent is held,
// the four supers that hold the fight behind their portrait and give it back, the maidens
// landing without a gap under hits-up, "BlackFlames" that steps beyond the opponent (the
// near side by a stage edge) and crashes it into a side, and the long "I_AM_ZENITH" that
// keeps the camera on the fighter until it gives it back while the round clock runs; a
// super or finisher cut short is ended by the next standing frame.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "ctrl/game_ctrls/GameCtrl.h"
#include "data/GameMode.h"
#include "data/GameRunDataVO.h"
#include "data/TeamVO.h"
#include "fighter/FighterActionState.h"
#include "fighter/FighterAttacker.h"
#include "fighter/FighterMain.h"
#include "fighter/ctrler/FighterKeyCtrl.h"
#include "input/GameInputType.h"
#include "input/GameInputer.h"
#include "map/MapMain.h"
#include "rt/ClassSpace.h"
#include "rt/Movie.h"
#include "rt/MovieClip.h"
#include "state/GameCamera.h"
#include "state/GameState.h"
#include "support/HeldKeys.h"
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
    bool timeHalted() const { return root()->get("timeHalted").toBool(); }
    bool hurtBy(const char* id) const { return opponent()->hurtHit && opponent()->hurtHit->id == id; }
    // Waits until the opponent stands again after what the last move did to it.
    void opponentStands() {
        ASSERT_TRUE(waitFor([this] { return opponent()->actionState == 0 && !opponent()->isInAir; }, 2000));
    }
    // Starts `move` and runs it into its follow-up `into` (its key hit landed), up to the
    // frame after the follow-up has placed the fighter.
    void stepInto(const char* move, const char* into, int placedBy) {
        ASSERT_TRUE(startAction(move));
        ASSERT_TRUE(waitFor([&] { return label() != move; }, 400));
        ASSERT_EQ(label(), into) << "the key hit landed";
        ASSERT_TRUE(until(placedBy, 400));
    }
    // The fighter stands `px` beyond the opponent, turned to it (bodies push apart a little).
    void expectBeyond(double px) const {
        EXPECT_GT(me()->x(), opponent()->x()) << "beyond it";
        EXPECT_NEAR(me()->x(), opponent()->x() + px, 8);
        EXPECT_EQ(me()->direct(), -1) << "turned to face it";
    }
    // "Highest" close to the opponent: "sh21" lands and "I_AM_ZENITH" starts.
    void intoZenith() {
        placeAt(300, 80);
        ASSERT_TRUE(startAction("Highest"));
        ASSERT_TRUE(waitFor([&] { return label() == "I_AM_ZENITH" || label() == "MISS4"; }, 80));
        ASSERT_EQ(label(), "I_AM_ZENITH") << "sh21 landed";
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

// A follow-up that a landed hit opens starts on its input, except while the cool-down of
// its slot runs: skill 2's keeps "Shadow_Dash" (after "砍3") and "Shadow_Dash_EX" closed,
// zhao 1's keeps "Fate" (after "砍技11") closed.
TEST_F(LaterMovesFightTest, TheCoolDownsKeepTheFollowUpsOfTheirSlotsClosed) {
    ASSERT_NO_FATAL_FAILURE(enter());
    struct Case {
        const char* coolDown;  // the move that launches it
        int ticks;             // how long it closes its slot
        const char* from;
        int testFrame;
        std::set<std::string> keys;
        const char* next;
    };
    for (const auto& [coolDown, ticks, from, testFrame, pressed, next] :
         {Case{"砍技24", 56, "砍3", 1926, {"up", "attack"}, "Shadow_Dash"},
          Case{"砍技24", 56, "Shadow_Dash", 2675, {"up", "attack"}, "Shadow_Dash_EX"}, Case{"招1", 266, "砍技11", 2169, {"skill"}, "Fate"}}) {
        for (const bool coolingDown : {false, true}) {
            SCOPED_TRACE(std::string(next) + (coolingDown ? ", cooling down" : ", free"));
            ASSERT_NO_FATAL_FAILURE(opponentStands());
            if (coolingDown) {
                placeAt(300, 600);
                ASSERT_TRUE(startAction(coolDown));
                ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 100));
            }
            placeAt(400, 70);
            ASSERT_TRUE(startAction(from));
            ASSERT_TRUE(until(testFrame, 200));
            press(pressed, 1);
            frames(1);
            EXPECT_EQ(label() == next, !coolingDown) << label();
            ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 600));
            if (!coolingDown) continue;
            frames(2 * ticks);  // the cool-down over, and the next neutral opens its slot
            ASSERT_NO_FATAL_FAILURE(stepAndStand());
        }
    }
    noScriptErrors();
}

TEST_F(LaterMovesFightTest, TheCatchTakesANearOpponentAndStepsToItsFarSide) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(300, 70);
    ASSERT_NO_FATAL_FAILURE(stepInto("摔1", "Shadow_Step", 2407));
    expectBeyond(30);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 600));
    noScriptErrors();
}

// Next to a stage edge "Shadow_Step" and "BlackFlames" land on the near side, facing it.
TEST_F(LaterMovesFightTest, ByTheStageEdgeTheStepsBeyondTheOpponentLandOnTheNearSide) {
    ASSERT_NO_FATAL_FAILURE(enter());
    struct Case {
        const char* move;
        const char* into;
        int placedBy;
        double fromTheEdge;
        double gap;
    };
    for (const auto& [move, into, placedBy, fromTheEdge, gap] :
         {Case{"摔1", "Shadow_Step", 2407, 90, 70}, Case{"上必杀", "BlackFlames", 3449, 60, 60}}) {
        SCOPED_TRACE(move);
        ASSERT_NO_FATAL_FAILURE(opponentStands());
        placeAt(rightEnd() - fromTheEdge, gap);
        ASSERT_NO_FATAL_FAILURE(stepInto(move, into, placedBy));
        EXPECT_LT(me()->x(), opponent()->x()) << "no room beyond it";
        EXPECT_EQ(me()->direct(), 1) << "facing it";
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 800));
    }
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

// The opponent played by player 2's keys, so that it can guard (down held).
class GuardedTest : public LaterMovesFightTest {
protected:
    void TearDown() override {
        qarn::GameInputer::setInput(qarn::GameInputType::P2, {});
        LaterMovesFightTest::TearDown();
    }
    void guarding() {
        qarn::GameInputer::setInput(qarn::GameInputType::P2, {opponentKeys});
        auto player = rt::make<qarn::FighterKeyCtrl>();
        player->inputType = qarn::GameInputType::P2;
        opponent()->setActionCtrl(player);
        opponentKeys->held = {"down"};
    }
    std::shared_ptr<testsupport::HeldKeys> opponentKeys = std::make_shared<testsupport::HeldKeys>();
};

// A guarded "cc2", "kj2" or "sh21" counts as a miss; the catch "cc" goes through the guard.
TEST_F(GuardedTest, AGuardedKeyHitIsAMissAndTheCatchGoesThroughTheGuard) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(guarding());
    struct Case {
        const char* move;
        const char* then;
        const char* hit;  // guarded, or for the catch its hurt
    };
    for (const auto& [move, then, hit] : {Case{"摔1", "Shadow_Step", "cc"}, Case{"招2", "MISS2", "cc2"},
                                          Case{"Gravitational_Stomp", "MISS3", "kj2"}, Case{"Highest", "MISS4", "sh21"}}) {
        SCOPED_TRACE(move);
        placeAt(300, 80);
        ASSERT_TRUE(waitFor([this] { return opponent()->actionState == qarn::FighterActionState::DEFENCE_ING && !opponent()->isInAir; }, 2000))
            << "it guards";
        ASSERT_TRUE(startAction(move));
        ASSERT_TRUE(waitFor([&] { return label() == then || label() == "站立"; }, 2000)) << label();
        EXPECT_EQ(label(), then);
        const auto& met = std::string(then) == "Shadow_Step" ? opponent()->hurtHit : opponent()->defenseHit;
        EXPECT_TRUE(met && met->id == hit) << "it met " << hit;
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 2000));
        frames(30);
    }
    noScriptErrors();
}

// The slow advance reaches the opponent; the first 4-frame test after "cc2" has landed
// starts "Cherry_Blossom", at most four frames late.
TEST_F(LaterMovesFightTest, CherryBlossomStartsAtTheFirstTestAfterCc2Lands) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(300, 160);
    ASSERT_TRUE(startAction("招2"));
    ASSERT_TRUE(waitFor([&] { return hurtBy("cc2"); }, 400)) << "the advance reaches it";
    const int landed = frame();
    int lastOfTheAdvance = landed;
    ASSERT_TRUE(waitFor([&] {
        if (label() == "招2") lastOfTheAdvance = frame();
        return label() != "招2";
    }, 40));
    EXPECT_EQ(label(), "Cherry_Blossom");
    // The test's jump lands at once, so its own frame is never shown.
    const int test = lastOfTheAdvance + 1;
    EXPECT_EQ((test - 2497) % 4, 0) << "jumped on a test frame, " << test;
    EXPECT_LE(test - landed, 4);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 600));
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

// The time stop's move is back in neutral 17 ticks after the launch, while the opponent
// is still held; the fighter then moves freely, and the stop lets go later on its own.
TEST_F(LaterMovesFightTest, AfterTheTimeStopTheFighterActsWhileTheOpponentIsStillHeld) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(300, 200);
    ASSERT_TRUE(startAction("Pause_Walker"));
    ASSERT_TRUE(waitFor([this] { return timeHalted(); }, 40));
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 60));
    EXPECT_TRUE(timeHalted());
    EXPECT_EQ(opponent()->actionState, qarn::FighterActionState::BISHA_SUPER_ING) << "held";
    EXPECT_EQ(attackersNamed("Strings"), 1) << "on the opponent";
    ASSERT_TRUE(startAction("砍1")) << "free to act";
    EXPECT_TRUE(timeHalted());
    EXPECT_TRUE(waitFor([this] { return !timeHalted(); }, 200)) << "released";
    frames(4);
    EXPECT_NE(opponent()->actionState, qarn::FighterActionState::BISHA_SUPER_ING);
    noScriptErrors();
}

// Each super holds the fight for the fighter behind its portrait from its dimming frame to
// its end, and gives it back there; one cut short is ended by the next standing frame.
TEST_F(LaterMovesFightTest, EachSuperHoldsTheFightBehindItsPortraitAndGivesItBack) {
    ASSERT_NO_FATAL_FAILURE(enter());
    struct Case {
        const char* label;
        int dims;
        int ends;
    };
    for (const auto& [super, dims, ends] :
         {Case{"必杀", 2849, 2891}, Case{"Shadow_Slash", 3126, 3157}, Case{"超必杀", 3179, 3249}, Case{"上必杀", 3373, 3421}}) {
        SCOPED_TRACE(super);
        ASSERT_NO_FATAL_FAILURE(opponentStands());
        placeAt(200, 700);
        opponent()->hp = opponent()->hpMax;
        ASSERT_TRUE(startAction(super));
        ASSERT_TRUE(until(dims + 1, 60));
        EXPECT_TRUE(superScreenOpen());
        EXPECT_TRUE(faceShown());
        ASSERT_TRUE(until(ends - 1, 200));
        EXPECT_TRUE(superScreenOpen()) << "for the whole dimming";
        ASSERT_TRUE(until(ends + 1, 10));
        EXPECT_FALSE(superScreenOpen()) << "given back";
        ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 1000));
        frames(20);
    }
    ASSERT_NO_FATAL_FAILURE(opponentStands());
    placeAt(200, 700);
    ASSERT_TRUE(startAction("必杀"));
    ASSERT_TRUE(until(2860, 60));
    ASSERT_TRUE(superScreenOpen());
    machine().idle();
    frames(2);
    EXPECT_EQ(label(), "站立");
    EXPECT_FALSE(superScreenOpen()) << "the standing frame ends a dimming cut short";
    noScriptErrors();
}

// While the maidens super's hits-up runs, "Maidens" lands on every frame the opponent shows
// "被打"; the same clip launched alone lands only after each gap of immunity.
TEST_F(LaterMovesFightTest, TheMaidensLandWithoutTheGapBetweenHitsOnlyUnderHitsUp) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const auto hpLostOver = [this](const rt::MovieClipPtr& maidens, int toFrame) {
        const double before = opponent()->hp;
        EXPECT_TRUE(waitFor([&] { return maidens->currentFrame() >= toFrame; }, 1000));
        return before - opponent()->hp;
    };
    placeAt(300, 200);
    auto alone = launch("Maidens", true);
    ASSERT_TRUE(alone);
    const double lostAlone = hpLostOver(clipOf(alone), 40);
    ASSERT_TRUE(waitFor([&] { return !attackClip("Maidens"); }, 1000));
    ASSERT_NO_FATAL_FAILURE(opponentStands());
    opponent()->hp = opponent()->hpMax;
    placeAt(300, 200);
    ASSERT_TRUE(startAction("超必杀"));
    ASSERT_TRUE(waitFor([&] { return attackClip("Maidens") != nullptr; }, 400));
    const double lostUnderHitsUp = hpLostOver(clipOf(attackClip("Maidens")), 40);
    EXPECT_GE(lostUnderHitsUp, 30 * 8) << "about a hit a frame";
    EXPECT_GT(lostUnderHitsUp, 2 * lostAlone);
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 1000));
    EXPECT_GT(opponent()->hp, 0) << "from full health the super leaves it standing";
    noScriptErrors();
}

// "BlackFlames" after a landed "bsk" steps 50 px beyond the opponent and turns to it; its
// "zh32" drives the opponent into the side behind it, where the movie's wall crashes it.
TEST_F(LaterMovesFightTest, BlackFlamesStepsBeyondTheOpponentAndCrashesItIntoTheSide) {
    ASSERT_NO_FATAL_FAILURE(enter());
    placeAt(400, 80);
    ASSERT_NO_FATAL_FAILURE(stepInto("上必杀", "BlackFlames", 3449));
    expectBeyond(50);
    ASSERT_TRUE(waitFor([&] { return attackersNamed("wall") > 0 || label() == "站立"; }, 400));
    EXPECT_EQ(attackersNamed("wall"), 1) << "crashed into the side";
    EXPECT_TRUE(opponent()->isApplyG) << "its gravity back";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 200));
    noScriptErrors();
}

TEST_F(LaterMovesFightTest, IAmZenithKeepsTheCameraOnTheFighterUntilFrame4856) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(intoZenith());
    ASSERT_TRUE(until(3600, 200));
    EXPECT_DOUBLE_EQ(ctrl()->gameState->camera->getZoom(), 3);
    ASSERT_TRUE(until(4850, 4000));
    EXPECT_DOUBLE_EQ(ctrl()->gameState->camera->getZoom(), 3) << "for the whole scene";
    ASSERT_TRUE(until(4860, 40));
    EXPECT_NE(ctrl()->gameState->camera->getZoom(), 3) << "given back to both fighters";
    ASSERT_TRUE(waitFor([&] { return label() == "站立"; }, 60));
    noScriptErrors();
}

// "I_AM_ZENITH" cut short before it gives the camera back: the next standing frame does.
TEST_F(LaterMovesFightTest, AnInterruptedIAmZenithGetsTheCameraBackAtTheNextStand) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(intoZenith());
    ASSERT_TRUE(until(3600, 200));
    ASSERT_DOUBLE_EQ(ctrl()->gameState->camera->getZoom(), 3);
    machine().idle();
    frames(2);
    EXPECT_EQ(label(), "站立");
    EXPECT_NE(ctrl()->gameState->camera->getZoom(), 3);
    noScriptErrors();
}

// In a fight with a round clock (the opponent a second player who does nothing).
class ZenithClockTest : public LaterMovesFightTest {
protected:
    int mode() const override { return qarn::GameMode::SINGLE_VS_PEOPLE; }
};

TEST_F(ZenithClockTest, TheRoundClockRunsThroughIAmZenith) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(intoZenith());
    const int before = ctrl()->gameRunData->gameTime;
    ASSERT_TRUE(until(4850, 4000));
    EXPECT_LE(ctrl()->gameRunData->gameTime, before - 40) << "about 43 seconds of the scene";
    noScriptErrors();
}

}  // namespace
